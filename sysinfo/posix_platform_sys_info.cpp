#include "no_registry.h"
#include "path_search.h"
#include "platform_sys_info.h"
#include "posix_file_lookup.h"
#include "posix_process_launcher.h"

#include <cstdlib>

namespace krandel {

namespace {

// Desktop system information viewers in order of preference: hardinfo's successor, hardinfo,
// then KDE's info centre.
std::optional<std::string> FindViewerOnPath() {
    const char* path = std::getenv("PATH");
    return FindFirstOnPath({"hardinfo2", "hardinfo", "kinfocenter"}, path ? path : "");
}

} // namespace

SysInfoEnvironment PlatformSysInfoEnvironment() {
    static NoRegistry registry;
    static PosixFileLookup files;
    static PosixProcessLauncher launcher;
    return {registry, files, launcher, FindViewerOnPath};
}

} // namespace krandel
