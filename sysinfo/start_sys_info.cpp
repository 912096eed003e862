#include "start_sys_info.h"

#include "get_key_value.h"

namespace krandel {

namespace {

// The registry names either the tool's full file name or the folder it lies in.
std::optional<std::string> FindSysInfoTool(const SysInfoEnvironment& environment) {
    std::string KeyVal;
    if (GetKeyValue(environment.registry, kHkeyLocalMachine,
                    "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", KeyVal)) {
        return KeyVal;
    }
    if (GetKeyValue(environment.registry, kHkeyLocalMachine,
                    "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", KeyVal)) {
        const std::string program = KeyVal + "\\MSINFO32.EXE";
        if (environment.files.IsNormalFile(program)) {
            return program;
        }
        return std::nullopt;
    }
    if (environment.findOtherViewer) {
        return environment.findOtherViewer();
    }
    return std::nullopt;
}

} // namespace

bool StartSysInfo(const SysInfoEnvironment& environment) {
    // Whatever goes wrong on the way, the user only learns that the tool is unavailable.
    try {
        const std::optional<std::string> program = FindSysInfoTool(environment);
        return program && environment.launcher.Launch(*program);
    } catch (...) {
        return false;
    }
}

} // namespace krandel
