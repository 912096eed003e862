#pragma once

#include "game_state.h"
#include "numbered_deals.h"
#include "random_source.h"
#include "seen_cards.h"

#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

// Hands out a fixed list of values; running dry is a test fault, not a silent zero. Its deals are
// numbered as the program's are, but a number asked for again does not bring its cards back.
class ScriptedRandom : public krandel::NumberedDeals {
public:
    explicit ScriptedRandom(std::deque<double> values) : values_(std::move(values)) {}

    void SeedFromClock() override {
        NumberedDeals::SeedFromClock();
        ++seeds;
    }
    double Next() override {
        if (values_.empty()) {
            throw std::logic_error("scripted random values used up");
        }
        const double value = values_.front();
        values_.pop_front();
        return value;
    }

    int seeds = 0;

private:
    std::deque<double> values_;
};

using Card = krandel::Card;

// The cards the shuffle can still take, spades Ace to King, then diamonds, clubs and hearts, and
// the value that makes it take one of them. Each value aims at the middle of its card's share of
// [0, 1), so no rounding can reach a neighbouring card.
class FreeCards {
public:
    double DrawFor(const Card& card) {
        const int place = (card.suit - 1) * 13 + card.rank - 1;
        const std::uint64_t bit = std::uint64_t{1} << (place & 63);
        if (card.rank < 1 || card.rank > 13 || card.suit < 1 || card.suit > 4 || (taken_ & bit)) {
            throw std::logic_error("a scripted deal holds a card twice or no card at all");
        }
        const int freeBefore = place - std::popcount(taken_ & (bit - 1));
        const int freeCount = 52 - std::popcount(taken_);
        taken_ |= bit;
        return (freeBefore + 0.5) / freeCount;
    }

private:
    std::uint64_t taken_ = 0;
};

// The values that make the shuffle deal these cards into slots 0, 1, 2, ...
inline std::deque<double> DrawsFor(const std::vector<Card>& cards) {
    FreeCards free;
    std::deque<double> draws;
    for (const Card& card : cards) {
        draws.push_back(free.DrawFor(card));
    }
    return draws;
}

// Deals the sixteen cards given, slot by slot, as ScriptedRandom does with their draws, but
// without building a list for every deal: for tests that deal millions of games.
class DealingRandom : public krandel::RandomSource {
public:
    void Deal(const std::array<Card, krandel::kSlotCount>& cards) {
        FreeCards free;
        for (int slot = 0; slot < krandel::kSlotCount; ++slot) {
            draws_[slot] = free.DrawFor(cards[slot]);
        }
    }

    // Each deal seeds anew, and starts the cards over.
    void SeedFromClock() override { next_ = 0; }
    double Next() override {
        if (next_ == draws_.size()) {
            throw std::logic_error("more draws than a deal has");
        }
        return draws_[next_++];
    }

private:
    std::array<double, krandel::kSlotCount> draws_{};
    std::size_t next_ = 0;
};

// The draws of a whole deal whose first cards are given. The other slots get fives and up of
// clubs and hearts, which the given cards must not hold.
inline std::deque<double> DealStartingWith(std::vector<Card> cards) {
    for (int rank = 5; cards.size() < krandel::kSlotCount; ++rank) {
        cards.push_back({rank, 3});
        cards.push_back({rank, 4});
    }
    cards.resize(krandel::kSlotCount);
    return DrawsFor(cards);
}
