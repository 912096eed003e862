/*
 * Gives the system-information start the Windows registry, file lookup and launcher, each created
 * on the first call and kept for the run.
 */
#include "about/advapi_registry.h"
#include "about/platform_sys_info.h"
#include "about/windows_file_lookup.h"
#include "about/windows_process_launcher.h"

namespace krandel {

SysInfoEnvironment PlatformSysInfoEnvironment() {
    static AdvapiRegistry registry;
    static WindowsFileLookup files;
    static WindowsProcessLauncher launcher;
    return {registry, files, launcher, {}};
}

} // namespace krandel
