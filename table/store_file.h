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
// A link is followed to its file and stays a link.
void ReplaceStoreFile(const QByteArray& fileName, const QByteArray& text);

// Makes the folder and every missing folder above it; false when one of them cannot be made.
bool MakeFolders(const QByteArray& folder);

} // namespace krandel
