#include "player_language.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

using krandel::PlayerLanguage;
using krandel::ShippedLanguages;
using krandel::Translation;

QString Translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

TEST(PlayerLanguage, IsTheFirstOfThePlayersLanguagesThatKrandelSpeaks) {
    const QStringList shipped = {"de", "es", "fr"};
    const struct {
        QStringList uiLanguages;
        const char* chosen;
    } cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"fr"}, "fr"},
        {{"fr-CA", "fr"}, "fr"},
        {{"es-419", "es"}, "es"},
        {{"de_AT"}, "de"},
        {{"ja-JP", "ja", "es-ES", "es"}, "es"},
        {{"en-US", "en", "de-DE", "de"}, "en"},
        {{"en-GB"}, "en"},
        {{"pt-BR", "pt"}, "en"},
        {{"C"}, "en"},
        {{}, "en"},
    };
    for (const auto& [uiLanguages, chosen] : cases) {
        EXPECT_EQ(PlayerLanguage(uiLanguages, shipped), chosen)
            << uiLanguages.join(' ').toStdString();
    }
}

// The list is named when building; the files are what the program really holds.
TEST(ShippedLanguages, AreTheTranslationsBuiltIntoTheProgram) {
    EXPECT_EQ(ShippedLanguages(), QStringList({"de", "es", "fr"}));
    QStringList built;
    for (const QString& file :
         QDir(QStringLiteral(":/i18n"))
             .entryList({QStringLiteral("krandel_*.qm")}, QDir::Files, QDir::Name)) {
        built.append(file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0));
    }
    EXPECT_EQ(built, ShippedLanguages());
}

// Krandel's texts and Qt's own, such as the Cancel of a message box, change together and only
// while the translation lives.
TEST(Translation, PutsKrandelsAndQtsTextsIntoTheLanguageWhileItLives) {
    for (const QString& language : ShippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        {
            const Translation translation(language);
            EXPECT_NE(Translated("krandel::frmMain", "Hit Me"), "Hit Me");
            EXPECT_NE(Translated("QPlatformTheme", "Cancel"), "Cancel");
        }
        EXPECT_EQ(Translated("krandel::frmMain", "Hit Me"), "Hit Me");
        EXPECT_EQ(Translated("QPlatformTheme", "Cancel"), "Cancel");
    }
    const Translation english("en");
    EXPECT_EQ(Translated("krandel::frmMain", "Hit Me"), "Hit Me");
    EXPECT_EQ(Translated("QPlatformTheme", "Cancel"), "Cancel");
}

} // namespace
