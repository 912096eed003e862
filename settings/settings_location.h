#pragma once

#include <QByteArray>

namespace krandel {

// The settings file's name in the file system's own bytes, which need not be UTF-8: below the
// user's config home by the XDG Base Directory rules. A config home that is not an absolute path
// is ignored, as those rules ask; without HOME the user's home comes from the password database.
// Empty when the user has no home at all.
QByteArray SettingsFileName();

} // namespace krandel
