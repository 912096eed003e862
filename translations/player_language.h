#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace krandel {

// The languages Krandel is translated into, as built into the program: "de", "es", ..., "pt_BR",
// "ru", "zh_CN".
QStringList ShippedLanguages();

// The first of the player's languages, most wanted first (as QLocale::uiLanguages() gives them,
// "de-DE" or "fr"), that Krandel speaks: one of the shipped ones, or "en", the language it is
// written in. A shipped translation speaks for its whole language in its script, so "pt-PT" gets
// "pt_BR" and "zh" gets "zh_CN", while "zh-TW", in Traditional characters, does not. A player who
// puts English before a shipped language gets English.
QString PlayerLanguage(const QStringList& uiLanguages, const QStringList& shipped);

// The player's language from the system's settings: LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in
// that order.
QString SystemLanguage();

// Krandel's own texts and Qt's (message box buttons, key names) in one language, for as long as
// it lives. English installs nothing, so every text stays as it is written.
class Translation {
public:
    explicit Translation(const QString& language);
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

private:
    QTranslator krandel_;
    QTranslator qt_;
};

} // namespace krandel
