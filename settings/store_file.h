#pragma once

#include <QByteArray>
#include <optional>

namespace krandel {

// The settings file, named in the file system's own bytes.

// The file's bytes, empty when there is no file yet; nothing when something stands there that
// cannot be read as a file: a folder, a named pipe, a link that leads nowhere it can end.
std::optional<QByteArray> ReadStoreFile(const QByteArray& fileName);

// Puts the text in the file's place whole, or changes nothing: the text is
// written beside the old file, every byte checked and on the disk, before it is renamed over it.
// A link is followed to its file and stays a link; a link into a folder that is not there changes
// nothing. Called under the lock, whose holder alone writes a temporary beside the file.
void ReplaceStoreFile(const QByteArray& fileName, const QByteArray& text);

// Removes the temporaries a save left beside the file when it was killed before it could rename
// or remove its own. Called under the lock: a temporary is there while the lock is held only if
// its save died, as every save removes or renames its own before it lets the lock go.
void RemoveLeftTemporaries(const QByteArray& fileName);

// Makes the folder and every missing folder above it; false when one of them cannot be made.
bool MakeFolders(const QByteArray& folder);

// Held while it lives: the lock every change of the file is made under, so that copies of the game
// running at once, and the threads of one copy, never write over each other's changes. It is a lock
// on the file's folder: it leaves nothing behind there, and the system lets go of it when its
// holder dies, so a copy that crashed never blocks another. Where the folder cannot be made or
// opened there is no lock, and the change goes ahead without one.
class StoreLock {
public:
    explicit StoreLock(const QByteArray& fileName);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool Held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

} // namespace krandel
