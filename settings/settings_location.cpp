/*
 * Builds the settings file's name below the config home. The config home is XDG_CONFIG_HOME when
 * that holds an absolute path, otherwise the home folder plus "/.config". The home folder is HOME,
 * or the password database entry of the real user id when HOME is unset or not absolute. An empty
 * result at any step carries through to an empty name.
 */
#include "settings_location.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace krandel {

namespace {

QByteArray AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? QByteArray(value) : QByteArray();
}

QByteArray HomeFolder() {
    const QByteArray home = AbsolutePathIn("HOME");
    if (!home.isEmpty()) {
        return home;
    }
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // getpwuid_r returns ERANGE when the buffer is too small, so the buffer doubles until the
    // entry fits: with no size from sysconf that is 1024, then 2048, then 4096.
    while ((error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    if (error != 0 || found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') {
        return {};
    }
    return found->pw_dir;
}

QByteArray ConfigHome() {
    const QByteArray configHome = AbsolutePathIn("XDG_CONFIG_HOME");
    if (!configHome.isEmpty()) {
        return configHome;
    }
    const QByteArray home = HomeFolder();
    return home.isEmpty() ? QByteArray() : home + "/.config";
}

} // namespace

QByteArray SettingsFileName() {
    const QByteArray configHome = ConfigHome();
    return configHome.isEmpty() ? QByteArray() : configHome + "/Krandel/Krandel.conf";
}

} // namespace krandel
