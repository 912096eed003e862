#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace krandel {

// The per-user store of text values: application "Krandel", one section of it ("Settings" holds
// the window's place), kept in the file "Krandel/Krandel.conf" below the user's config home. The
// store reads and writes only its own
// keys' lines: whatever else the file holds, even bytes that are no text at all, stays as it was.
// A file it cannot read or write is left alone and the game plays on; what was saved is then
// remembered until the program ends.
class SettingsStore {
public:
    explicit SettingsStore(QByteArray section = QByteArrayLiteral("Settings"));
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString GetSetting(const QString& key, const QString& fallback) const;
    // Kept until the next Flush, which the store also runs when it goes away.
    void SaveSetting(const QString& key, const QString& value);
    // Writes what was saved into the file, unless the file already holds it.
    void Flush();
    // The file's text with what was saved in it, for the caller to write, after which the store
    // has nothing left to write itself; nothing when the file already holds it or cannot be read.
    std::optional<QByteArray> TakeUpdatedText();

    const QByteArray& FileName() const { return fileName_; }

private:
    const std::optional<QByteArray>& FileText() const;
    std::optional<QByteArray> UpdatedText() const;

    QByteArray fileName_; // in the file system's own bytes
    // The file as it was when the first value was asked for: the table reads its placement in
    // one go at start-up, and from then on every value it asks for is one it saved.
    mutable std::optional<std::optional<QByteArray>> fileText_;
    QByteArray section_;
    std::vector<std::pair<QString, QString>> saved_; // in the order first saved
};

} // namespace krandel
