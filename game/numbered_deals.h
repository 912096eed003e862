#pragma once

#include "deal_number.h"
#include "random_source.h"
#include "split_mix64.h"

#include <optional>
#include <random>

namespace krandel {

// Deals by number: each deal's values come from SplitMix64 started at the deal's number and from
// nothing else, so a number plays its deal again, here or on any other machine. Tests that script
// a deal's values derive from it, so that their deals are numbered, asked for and counted as
// practice as the program's are.
class NumberedDeals : public RandomSource {
public:
    NumberedDeals();

    // The next deal plays this number, from kFirstDealNumber to kLastDealNumber, instead of one
    // drawn at random: a replay or a number the player chose. Only the next deal; the one after
    // is drawn again.
    void PlayNext(DealNumber number);

    // Starts a deal: the number asked for if there is one, or else the next number drawn from a
    // generator seeded from the clock. The deal's values start over from that number.
    void SeedFromClock() override;
    double Next() override;

    // The number of the deal in play; 0 before the first deal.
    DealNumber Current() const { return current_; }
    // Whether the deal in play was asked for by number rather than drawn: its hands are practice.
    bool CurrentWasAsked() const { return currentWasAsked_; }

private:
    DealNumber DrawNumber();

    // Seeded once: clocks that tick in milliseconds would give deals dealt in the same tick the
    // same number if every deal seeded anew.
    std::mt19937_64 numbers_;
    std::optional<DealNumber> asked_;
    SplitMix64 values_{0};
    DealNumber current_ = 0;
    bool currentWasAsked_ = false;
};

} // namespace krandel
