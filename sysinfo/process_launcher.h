#pragma once

#include <string>

namespace krandel {

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    // Starts the file itself as a program, with no arguments, no shell and no splitting of its
    // name, shows its window normally and returns without waiting for it. False when it could
    // not be started.
    virtual bool Launch(const std::string& program) = 0;
};

} // namespace krandel
