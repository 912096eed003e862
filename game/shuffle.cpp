#include "shuffle.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace krandel {

namespace {

struct Card {
    std::int16_t rank;
    std::int16_t suit;
};

// Spades, diamonds, clubs, hearts; Ace to King within a suit.
std::vector<Card> FullDeck() {
    std::vector<Card> deck;
    for (std::int16_t suit = 1; suit <= 4; ++suit) {
        for (std::int16_t rank = 1; rank <= 13; ++rank) {
            deck.push_back({rank, suit});
        }
    }
    return deck;
}

// One value picks one of the cards still free, each with the same chance, and the card leaves
// the deck; so every ordered deal of sixteen cards is equally likely. The product stays in double
// precision: a deal number means the same cards only if every build rounds it alike.
Card TakeCard(std::vector<Card>& deck, RandomSource& random) {
    const double place = std::floor(random.Next() * static_cast<double>(deck.size()));
    const auto it = deck.begin() + static_cast<std::ptrdiff_t>(place);
    const Card card = *it;
    deck.erase(it);
    return card;
}

} // namespace

void ShuffleSlots(GameState& state, TableSurface& table, RandomSource& random) {
    std::vector<Card> deck = FullDeck();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Card card = TakeCard(deck, random);
        state.CardRank[slot] = card.rank;
        state.CardSuit[slot] = card.suit;
        table.SetSlotFace(slot, state.CardRank[slot], state.CardSuit[slot]);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // A rank that is no card leaves the slot's value as it was.
        state.CardValue[slot] = ValueOfRank(state.CardRank[slot]).value_or(state.CardValue[slot]);
    }
}

} // namespace krandel
