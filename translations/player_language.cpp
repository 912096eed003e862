#include "player_language.h"

#include <QCoreApplication>
#include <QDir>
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
    QStringList languages;
    const QStringList files =
        QDir(kTranslationFolder)
            .entryList({QStringLiteral("krandel_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        languages.append(file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0));
    }
    return languages;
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
