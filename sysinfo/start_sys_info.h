#pragma once

#include "file_lookup.h"
#include "process_launcher.h"
#include "registry.h"

#include <functional>
#include <optional>
#include <string>

namespace krandel {

// What StartSysInfo works with: the platform's own pieces in the program, stand-ins in tests.
struct SysInfoEnvironment {
    Registry& registry;
    FileLookup& files;
    ProcessLauncher& launcher;
    // Where the registry is not the platform's own, this may name another system information
    // viewer to start when the registry names no tool. Left empty on Windows, where the tool is
    // registered or absent.
    std::function<std::optional<std::string>()> findOtherViewer;
};

// Finds the system information tool through the registry and starts it. False when it is not
// found or could not be started; the caller then tells the user it is unavailable.
[[nodiscard]] bool StartSysInfo(const SysInfoEnvironment& environment);

} // namespace krandel
