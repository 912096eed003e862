#include "posix_file_lookup.h"

#include <sys/stat.h>

namespace krandel {

// POSIX has no hidden or system attribute, so any regular file is an ordinary one.
bool PosixFileLookup::IsNormalFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace krandel
