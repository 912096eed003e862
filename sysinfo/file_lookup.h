#pragma once

#include <string>

namespace krandel {

class FileLookup {
public:
    virtual ~FileLookup() = default;

    // An ordinary file at exactly this path: not a folder, nor a hidden or system file. No
    // wildcards are expanded.
    virtual bool IsNormalFile(const std::string& path) = 0;
};

} // namespace krandel
