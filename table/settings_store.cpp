#include "settings_store.h"

#include "ini_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <optional>
#include <utility>

namespace krandel {

namespace {

// Where QSettings keeps the application's settings. On Windows its own store is the registry,
// so there it is the file its INI form would use. Elsewhere the name is worked out here, as asking
// QSettings would have it open the file, and whatever stands there, a named pipe included.
QString StoreFileName() {
#ifdef Q_OS_WIN
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Krandel"),
                     QStringLiteral("Krandel"))
        .fileName();
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Krandel/Krandel.conf");
#endif
}

// The file's bytes, empty when there is no file yet; nothing when something is there that cannot
// be read as a file. A named pipe is never opened: that would wait for a writer forever.
std::optional<QByteArray> ReadStoreFile(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.exists()) {
        return QByteArray();
    }
    QFile file(fileName);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

void WriteStoreFile(const QString& fileName, const QByteArray& text) {
    QDir().mkpath(QFileInfo(fileName).path());
    // Written beside the old file and renamed over it, so that a failure midway loses nothing.
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size()) {
        file.commit();
    }
}

} // namespace

SettingsStore::SettingsStore(QByteArray section)
    : fileName_(StoreFileName()), section_(std::move(section)) {}

SettingsStore::~SettingsStore() {
    Flush();
}

QString SettingsStore::GetSetting(const QString& key, const QString& fallback) const {
    const auto saved = std::find_if(saved_.begin(), saved_.end(),
                                    [&key](const auto& entry) { return entry.first == key; });
    if (saved != saved_.end()) {
        return saved->second;
    }
    const std::optional<QByteArray> text = ReadStoreFile(fileName_);
    const std::optional<QByteArray> value =
        text ? IniValue(*text, section_, key.toUtf8()) : std::nullopt;
    return value ? QString::fromUtf8(*value) : fallback;
}

void SettingsStore::SaveSetting(const QString& key, const QString& value) {
    const auto saved = std::find_if(saved_.begin(), saved_.end(),
                                    [&key](const auto& entry) { return entry.first == key; });
    if (saved != saved_.end()) {
        saved->second = value;
    } else {
        saved_.emplace_back(key, value);
    }
}

// The file is read again first: it may have changed since the game started, and a file that
// cannot be read cannot be rewritten without losing what it holds.
void SettingsStore::Flush() {
    if (saved_.empty()) {
        return;
    }
    const std::optional<QByteArray> text = ReadStoreFile(fileName_);
    if (!text) {
        return;
    }
    QByteArray updated = *text;
    for (const auto& [key, value] : saved_) {
        updated = WithIniValue(updated, section_, key.toUtf8(), value.toUtf8());
    }
    if (updated != *text) {
        WriteStoreFile(fileName_, updated);
    }
}

} // namespace krandel
