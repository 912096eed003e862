#pragma once

#include "game_state.h"

namespace krandel {

// The rules of a turn that the game plays and the odds count by, each in one place so that
// both follow it.

// The player's row has a slot left to reveal and count.
bool PlayerMayHit(const GameState& state);

// Counts the card in the player's current slot, an ace becoming 1 where the hand needs it.
void CountPlayerCard(GameState& state);

// 21 or more ends the player's turn without a click.
bool PlayerTurnEnds(const GameState& state);

// The player's total is over 21: the dealer wins before drawing.
bool PlayerBust(const GameState& state);

// The up card, then the hole card, as the dealer's current slot moves onto them.
void CountDealerOpeningCards(GameState& state);

// The dealer draws under 15 and stands on 15 or more, a soft 15 included.
bool DealerDraws(const GameState& state);

} // namespace krandel
