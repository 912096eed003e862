#pragma once

#include "game_state.h"
#include "numbered_deals.h"

#include <algorithm>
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

struct Card {
    int rank;
    int suit;

    bool operator==(const Card&) const = default;
};

// The values that make the shuffle deal these cards into slots 0, 1, 2, ... Each value aims at
// the middle of its card's share of [0, 1), so no rounding can reach a neighbouring card.
inline std::deque<double> DrawsFor(const std::vector<Card>& cards) {
    std::vector<Card> free;
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            free.push_back({rank, suit});
        }
    }
    std::deque<double> draws;
    for (const Card& card : cards) {
        const auto it = std::ranges::find(free, card);
        if (it == free.end()) {
            throw std::logic_error("a scripted deal holds a card twice or no card at all");
        }
        const auto place = static_cast<double>(it - free.begin());
        draws.push_back((place + 0.5) / static_cast<double>(free.size()));
        free.erase(it);
    }
    return draws;
}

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
