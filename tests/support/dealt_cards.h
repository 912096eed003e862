#pragma once

#include "game_state.h"

#include <string>
#include <vector>

// A card as a player writes it, rank then suit: "AS", "10D", "QH".
inline std::string CardName(int rank, int suit) {
    static const char* const kRanks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K"};
    static const char kSuits[] = {'S', 'D', 'C', 'H'};
    return std::string(kRanks[rank - 1]) + kSuits[suit - 1];
}

// The cards of the sixteen slots, from slot 0 on.
inline std::vector<std::string> DealtCards(const krandel::GameState& state) {
    std::vector<std::string> cards;
    for (int slot = 0; slot < krandel::kSlotCount; ++slot) {
        cards.push_back(CardName(state.CardRank[slot], state.CardSuit[slot]));
    }
    return cards;
}
