#include "line_format.h"

namespace krandel {

namespace {

std::string ItemText(const LineItem& item) {
    if (const auto* number = std::get_if<std::int16_t>(&item)) {
        // Built up in place: g++ 12 at -O3 takes " " + std::string for an overlapping copy and
        // fails the Release build with a false -Wrestrict.
        std::string text(1, ' ');
        text += std::to_string(*number);
        text += ' ';
        return text;
    }
    return std::get<std::string>(item);
}

} // namespace

std::string FormatLine(const std::vector<LineItem>& items) {
    std::string line;
    for (const LineItem& item : items) {
        line += ItemText(item);
    }
    return line;
}

} // namespace krandel
