/*
 * Declares the Windows launcher, overriding ProcessLauncher's Launch for one program.
 */
#pragma once

#include "process_launcher.h"

namespace krandel {

class WindowsProcessLauncher final : public ProcessLauncher {
public:
    bool Launch(const std::string& program) override;
};

} // namespace krandel
