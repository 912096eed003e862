#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace krandel {

// One piece of a result line: a text, or a number such as a hand's total.
using LineItem = std::variant<std::string, std::int16_t>;

// The text of a result line. A number gets a blank on each side, so "Dealer Total: ", 17, "."
// reads "Dealer Total:  17 .".
std::string FormatLine(const std::vector<LineItem>& items);

} // namespace krandel
