#include "player_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace krandel {

namespace {

const QString kTranslationFolder = QStringLiteral(":/i18n");
const QString kEnglish = QStringLiteral("en");

// A translation serves every variety of its language written in the same script: "pt_BR" serves
// "pt-PT" and "pt", "zh_CN" serves "zh" and "zh-SG" but not "zh-TW", which is written in
// Traditional characters. "de-DE", "de_AT" and "de" are all German; "C" is no language at all.
bool Serves(const QLocale& translation, const QLocale& wanted) {
    return translation.language() == wanted.language() && translation.script() == wanted.script();
}

} // namespace

QStringList ShippedLanguages() {
    return QStringLiteral(KRANDEL_SHIPPED_LANGUAGES).split(QLatin1Char(','));
}

QString PlayerLanguage(const QStringList& uiLanguages, const QStringList& shipped) {
    for (const QString& uiLanguage : uiLanguages) {
        const QLocale wanted(uiLanguage);
        if (wanted.language() == QLocale::English) {
            return kEnglish;
        }
        for (const QString& language : shipped) {
            if (Serves(QLocale(language), wanted)) {
                return language;
            }
        }
    }
    return kEnglish;
}

QString SystemLanguage() {
    return PlayerLanguage(QLocale::system().uiLanguages(), ShippedLanguages());
}

Translation::Translation(const QString& language) {
    if (language == kEnglish) {
        return;
    }
    if (krandel_.load(QStringLiteral("krandel_") + language, kTranslationFolder)) {
        QCoreApplication::installTranslator(&krandel_);
    }
    // Qt's own translations come with the system; without them its few texts stay English.
    if (qt_.load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
}

} // namespace krandel
