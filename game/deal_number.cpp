/*
 * Turns typed text or random bits into a deal number from kFirstDealNumber to kLastDealNumber,
 * reporting why typed text is refused.
 */
#include "deal_number.h"

#include <algorithm>

namespace krandel {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

ParsedDealNumber ParseDealNumber(std::string_view text) {
    if (text.empty()) {
        return DealNumberFault::Empty;
    }
    if (!std::ranges::all_of(text, IsDigit)) {
        return DealNumberFault::NotAWholeNumber;
    }
    std::int64_t number = 0;
    for (const char digit : text) {
        number = number * 10 + (digit - '0');
        // Checked on every digit, so that no length of text can overflow.
        if (number > kLastDealNumber) {
            return DealNumberFault::OutOfRange;
        }
    }
    // Only zero reaches this test, typed as 0 or as all zeros such as 000.
    if (number < kFirstDealNumber) {
        return DealNumberFault::OutOfRange;
    }
    return static_cast<DealNumber>(number);
}

std::optional<DealNumber> DealNumberFromBits(std::uint64_t bits) {
    // Shifting right by 33 keeps the top 31 bits, so the value always fits a DealNumber without
    // going negative.
    const auto number = static_cast<DealNumber>(bits >> 33);
    if (number < kFirstDealNumber) {
        return std::nullopt;
    }
    return number;
}

} // namespace krandel
