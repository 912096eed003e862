#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace krandel {

// The number that stands for a whole deal: the same number deals the same sixteen cards on every
// machine.
using DealNumber = std::int32_t;

inline constexpr DealNumber kFirstDealNumber = 1;
inline constexpr DealNumber kLastDealNumber = 2147483647;

// Why a text is not a deal number.
enum class DealNumberFault {
    Empty,
    NotAWholeNumber, // anything but the digits 0 to 9: a sign, a blank, a point, a letter
    OutOfRange,      // digits only, but 0 or above kLastDealNumber
};

using ParsedDealNumber = std::variant<DealNumber, DealNumberFault>;

// Reads a deal number as a player types it: decimal digits and nothing else. Leading zeros are
// taken, so 007 is deal 7: they do not change the number, and refusing them would only puzzle.
ParsedDealNumber ParseDealNumber(std::string_view text);

// The deal number that 64 random bits stand for. Their top 31 bits give 0 to 2147483647, each
// equally often; 0 is no deal number and gives nothing, so that a caller who draws again lands
// on every number from 1 to 2147483647 alike.
std::optional<DealNumber> DealNumberFromBits(std::uint64_t bits);

} // namespace krandel
