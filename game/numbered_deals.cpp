/*
 * Picks each deal's number, an asked-for one or one drawn from a clock-seeded generator, and draws
 * the deal's values from SplitMix64 started at that number.
 */
#include "numbered_deals.h"

#include <chrono>

namespace krandel {

namespace {

std::uint64_t ClockTicks() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

NumberedDeals::NumberedDeals() : numbers_(ClockTicks()) {}

void NumberedDeals::PlayNext(DealNumber number) {
    asked_ = number;
}

void NumberedDeals::SeedFromClock() {
    // Read before asked_ is reset below, which would otherwise make every deal look drawn.
    currentWasAsked_ = asked_.has_value();
    current_ = asked_ ? *asked_ : DrawNumber();
    asked_.reset();
    values_ = SplitMix64(static_cast<std::uint64_t>(current_));
}

double NumberedDeals::Next() {
    return UnitInterval(values_.NextBits());
}

DealNumber NumberedDeals::DrawNumber() {
    for (;;) {
        if (const std::optional<DealNumber> number = DealNumberFromBits(numbers_())) {
            return *number;
        }
    }
}

} // namespace krandel
