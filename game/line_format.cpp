#include "game/line_format.h"

namespace krandel {

namespace {

std::string ItemText(const LineItem& item) {
    if (const auto* number = std::get_if<std::int16_t>(&item)) {
        return " " + std::to_string(*number) + " ";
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
