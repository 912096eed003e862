/*
 * Searches a colon-separated folder list for the first runnable file among several names,
 * preferring earlier names over earlier folders.
 */
#include "path_search.h"

#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace krandel {

namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> SplitFolders(const std::string& folders) {
    std::vector<std::string> parts;
    std::istringstream stream(folders);
    // A list such as "::/bin" yields only "/bin".
    for (std::string folder; std::getline(stream, folder, ':');) {
        if (!folder.empty()) {
            parts.push_back(folder);
        }
    }
    return parts;
}

} // namespace

std::optional<std::string> FindFirstOnPath(const std::vector<std::string>& names,
                                           const std::string& folders) {
    const std::vector<std::string> parts = SplitFolders(folders);
    // Names form the outer loop: with names {a, b}, b in the first folder and a only in the
    // second, the second folder's a is returned.
    for (const std::string& name : names) {
        for (const std::string& folder : parts) {
            const std::string candidate = folder + '/' + name;
            if (IsExecutableFile(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

} // namespace krandel
