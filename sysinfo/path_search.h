#pragma once

#include <optional>
#include <string>
#include <vector>

namespace krandel {

// The first of names, in their order, found as an executable regular file in a folder of the
// colon-separated folder list. Empty entries are skipped rather than read as the current folder,
// so nothing is started from wherever the program happens to run.
std::optional<std::string> FindFirstOnPath(const std::vector<std::string>& names,
                                           const std::string& folders);

} // namespace krandel
