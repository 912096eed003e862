/*
 * Converts between the game's slot arrays and the SeenCards view. SeenCardsOf reads the player's
 * dealt slots and the up slot while the player is to move. StateOf rebuilds a GameState by placing
 * each card and counting it as a hit does, so a situation given from outside starts from the same
 * totals as the game.
 */
#include "seen_cards.h"

#include "hand_outcome.h"
#include "turn_rules.h"

namespace krandel {

namespace {

void PlaceCard(GameState& state, int slot, const Card& card) {
    state.CardRank[slot] = static_cast<std::int16_t>(card.rank);
    state.CardSuit[slot] = static_cast<std::int16_t>(card.suit);
    // A rank with no value leaves the slot's value at 0.
    state.CardValue[slot] = ValueOfRank(card.rank).value_or(0);
}

Card CardIn(const GameState& state, int slot) {
    return {state.CardRank[slot], state.CardSuit[slot]};
}

} // namespace

std::optional<SeenCards> SeenCardsOf(const GameState& state) {
    // The opening deal counts two cards before the player can move.
    if (state.CardIndex < 2 || HandEnding(state)) {
        return std::nullopt;
    }
    SeenCards seen;
    for (int slot = 0; slot < state.CardIndex; ++slot) {
        seen.player.push_back(CardIn(state, slot));
    }
    seen.dealerUp = CardIn(state, kDealerUpSlot);
    return seen;
}

GameState StateOf(const SeenCards& seen) {
    GameState state;
    PlaceCard(state, kDealerUpSlot, seen.dealerUp);
    for (const Card& card : seen.player) {
        PlaceCard(state, state.CardIndex, card);
        CountPlayerCard(state);
        if (PlayerTurnEnds(state)) {
            break;
        }
        // CardIndex stays on a card that ends the turn, as Hit leaves it.
        ++state.CardIndex;
    }
    return state;
}

} // namespace krandel
