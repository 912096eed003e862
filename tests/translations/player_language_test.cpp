/*
 * Tests how the program picks its language and how a translation is installed. PlayerLanguage
 * takes the player's UI languages in order of preference and returns a shipped code or English.
 * ShippedLanguages has to match the .qm files built into the :/i18n resources. A Translation
 * object makes both the program's texts and Qt's own texts translated, and only for as long as it
 * lives.
 */
#include "player_language.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

using krandel::PlayerLanguage;
using krandel::ShippedLanguages;
using krandel::Translation;

// Returns the source text unchanged when no installed translation has the text in that context.
QString Translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

// The first listed language that is shipped wins, and region variants fold onto the base language;
// English anywhere before a shipped language stops the search, Traditional Chinese is never given
// zh_CN, and "C" or an empty list gives English.
TEST(PlayerLanguage, IsTheFirstOfThePlayersLanguagesThatKrandelSpeaks) {
    const QStringList shipped = {"de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "zh_CN"};
    const struct {
        QStringList uiLanguages;
        const char* chosen;
    } cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"fr"}, "fr"},
        {{"fr-CA", "fr"}, "fr"},
        {{"es-419", "es"}, "es"},
        {{"de_AT"}, "de"},
        {{"ko-KR", "ko", "es-ES", "es"}, "es"},
        {{"en-US", "en", "de-DE", "de"}, "en"},
        {{"en-GB"}, "en"},
        {{"ja-JP", "ja-Jpan-JP", "ja"}, "ja"},
        {{"ru-UA"}, "ru"},
        {{"nl-BE", "nl-Latn-BE"}, "nl"},
        {{"pl"}, "pl"},
        {{"it-CH"}, "it"},
        // Brazilian Portuguese for every Portuguese.
        {{"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
        {{"pt"}, "pt_BR"},
        {{"pt-PT", "pt-Latn-PT"}, "pt_BR"},
        // Simplified Chinese for Chinese written in Simplified characters only.
        {{"zh-CN", "zh-Hans-CN", "zh"}, "zh_CN"},
        {{"zh"}, "zh_CN"},
        {{"zh-SG", "zh-Hans-SG"}, "zh_CN"},
        {{"zh-TW", "zh-Hant-TW"}, "en"},
        {{"zh-HK", "zh-Hant-HK", "ja"}, "ja"},
        {{"zh-TW", "zh-Hant-TW", "zh-CN", "zh-Hans-CN", "zh"}, "zh_CN"},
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
    EXPECT_EQ(ShippedLanguages(),
              QStringList({"de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "zh_CN"}));
    QStringList built;
    for (const QString& file :
         QDir(QStringLiteral(":/i18n"))
             .entryList({QStringLiteral("krandel_*.qm")}, QDir::Files, QDir::Name)) {
        // The code is taken between the first underscore and the first dot: "krandel_pt_BR.qm"
        // becomes "pt_BR".
        built.append(file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0));
    }
    EXPECT_EQ(built, ShippedLanguages());
}

// Krandel's texts and Qt's own, such as the Cancel of a message box, change together and only
// while the translation lives.
TEST(Translation, PutsKrandelsAndQtsTextsIntoTheLanguageWhileItLives) {
    // The inner scope ends each translation, so the checks after it see the untranslated texts
    // again.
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
    // English has no translation of its own, so both texts stay in their source form.
    const Translation english("en");
    EXPECT_EQ(Translated("krandel::frmMain", "Hit Me"), "Hit Me");
    EXPECT_EQ(Translated("QPlatformTheme", "Cancel"), "Cancel");
}

} // namespace
