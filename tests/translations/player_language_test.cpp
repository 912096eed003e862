#include "player_language.h"

#include <QCoreApplication>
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

TEST(ShippedLanguages, AreTheTranslationsBuiltIntoTheProgram) {
    EXPECT_EQ(ShippedLanguages(), QStringList({"de", "es", "fr"}));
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
