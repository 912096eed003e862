#pragma once

#include "game_state.h"

#include <optional>
#include <vector>

namespace krandel {

struct Card {
    int rank; // 1 Ace .. 13 King
    int suit; // 1 spades, 2 diamonds, 3 clubs, 4 hearts
    bool operator==(const Card&) const = default;
};

// What the player can see of a hand in progress: the player's cards in the order they were
// dealt, and the dealer's up card.
struct SeenCards {
    std::vector<Card> player;
    Card dealerUp{};
    bool operator==(const SeenCards&) const = default;
};

// The cards on the table while the player is to move; nothing before the deal or once the hand
// is over.
std::optional<SeenCards> SeenCardsOf(const GameState& state);

// The game as these cards leave it: the player's cards in their slots, counted one by one as
// the hits count them, and the up card in its slot. The count stops at a card that ends the
// player's turn. At most eight player cards.
GameState StateOf(const SeenCards& seen);

} // namespace krandel
