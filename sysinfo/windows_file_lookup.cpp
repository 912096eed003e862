#include "windows_file_lookup.h"

#include <windows.h>

namespace krandel {

// GetFileAttributesA takes the path literally, so a folder name holding * or ? cannot match some
// other file.
bool WindowsFileLookup::IsNormalFile(const std::string& path) {
    constexpr DWORD kNotNormal =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kNotNormal) == 0;
}

} // namespace krandel
