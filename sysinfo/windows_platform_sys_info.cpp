/*
 * Hands StartSysInfo the Windows registry, file lookup and launcher, kept as function-local
 * statics so the returned references stay valid.
 */
#include "advapi_registry.h"
#include "platform_sys_info.h"
#include "windows_file_lookup.h"
#include "windows_process_launcher.h"

namespace krandel {

SysInfoEnvironment PlatformSysInfoEnvironment() {
    static AdvapiRegistry registry;
    static WindowsFileLookup files;
    static WindowsProcessLauncher launcher;
    return {registry, files, launcher, {}};
}

} // namespace krandel
