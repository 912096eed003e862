/*
 * Declares the POSIX file lookup, where any regular file counts as ordinary.
 */
#pragma once

#include "file_lookup.h"

namespace krandel {

class PosixFileLookup final : public FileLookup {
public:
    bool IsNormalFile(const std::string& path) override;
};

} // namespace krandel
