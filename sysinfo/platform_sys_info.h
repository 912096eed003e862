#pragma once

#include "start_sys_info.h"

namespace krandel {

// The registry, file lookup and process launch of the system the program runs on.
SysInfoEnvironment PlatformSysInfoEnvironment();

} // namespace krandel
