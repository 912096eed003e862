#include "player_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace krandel {

namespace {

const QString kTranslationFolder = QStringLiteral(":/i18n");
const QString kEnglish = QStringLiteral("en");

// "de-DE", "de_DE" and "de" all name German; "C" names no language at all.
QString LanguagePart(const QString& uiLanguage) {
    return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

QStringList ShippedLanguages() {
    return QStringLiteral(KRANDEL_SHIPPED_LANGUAGES).split(QLatin1Char(','));
}

QString PlayerLanguage(const QStringList& uiLanguages, const QStringList& shipped) {
    for (const QString& uiLanguage : uiLanguages) {
        const QString language = LanguagePart(uiLanguage);
        if (language == kEnglish || shipped.contains(language)) {
            return language;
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
