#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace krandel {

class StoreWriter;

// The per-user store of text values: application "Krandel", one section of it ("Settings" holds
// the window's place), kept in the file "Krandel/Krandel.conf" below the user's config home. The
// store reads and writes only its own
// keys' lines: whatever else the file holds, even bytes that are no text at all, stays as it was.
// A file it cannot read or write is left alone and the game plays on; what was saved is then
// remembered until the program ends.
//
// The file is read once, when the first value is asked for at start-up, and written on a thread of
// its own (StoreWriter): no call here waits on the disk but FinishWriting. What was saved and
// flushed reaches the file however the program ends, as long as it still runs code on its way out
// (exit() included, as when the display goes); the store going away finishes its writing too.
class SettingsStore {
public:
    explicit SettingsStore(QByteArray section = QByteArrayLiteral("Settings"));
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString GetSetting(const QString& key, const QString& fallback) const;
    // Kept until the next Flush, which the store also runs when it goes away.
    void SaveSetting(const QString& key, const QString& value);
    // Hands what was saved to the writer and returns at once; the file gets it unless it holds
    // it already.
    void Flush();
    // Returns once everything flushed is in the file, or cannot be.
    void FinishWriting();

    const QByteArray& FileName() const { return fileName_; }

private:
    // The section as the file held it when the first value was asked for: the table reads its
    // placement in one go at start-up, and from then on every value it asks for is one it saved.
    struct ReadSection {
        QByteArray text; // what the values point into
        QHash<QByteArrayView, QByteArrayView> values;
    };
    const ReadSection& Section() const;

    QByteArray fileName_; // in the file system's own bytes
    QByteArray section_;
    std::shared_ptr<StoreWriter> writer_; // none without a file name
    mutable std::optional<ReadSection> read_;
    std::vector<std::pair<QString, QString>> saved_; // in the order first saved
    bool unflushed_ = false;                         // a value saved since the last flush
};

} // namespace krandel
