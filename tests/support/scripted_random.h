#pragma once

#include "game_state.h"
#include "random_source.h"

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

// Hands out a fixed list of values; running dry is a test fault, not a silent zero.
class ScriptedRandom : public krandel::RandomSource {
public:
    explicit ScriptedRandom(std::deque<double> values) : values_(std::move(values)) {}

    void SeedFromClock() override { ++seeds; }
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
};

// The two draws that make the shuffle produce this card before any repeat is moved.
inline std::deque<double> DrawsFor(const std::vector<Card>& cards) {
    std::deque<double> draws;
    for (const Card& card : cards) {
        draws.push_back((card.rank - 1) / 12.0);
        draws.push_back((card.suit - 1) / 3.0);
    }
    return draws;
}

// The draws of a whole deal whose first cards are given. The other slots get fives and up of
// clubs and hearts, which the given cards must not repeat for no card to move.
inline std::deque<double> DealStartingWith(std::vector<Card> cards) {
    for (int rank = 5; cards.size() < krandel::kSlotCount; ++rank) {
        cards.push_back({rank, 3});
        cards.push_back({rank, 4});
    }
    cards.resize(krandel::kSlotCount);
    return DrawsFor(cards);
}
