#pragma once

#include "game_state.h"
#include "random_source.h"
#include "table_surface.h"

namespace krandel {

// Deals a new game onto a fresh table: shuffles, shows the dealer's up card and the covered hole
// card, and hits twice for the player. Relies on a fresh or reset GameState.
void OpeningDeal(GameState& state, TableSurface& table, RandomSource& random);

// Reveals and counts the player's next card; at 21 or more the player's turn ends by itself.
void Hit(GameState& state, TableSurface& table);

// Ends the player's turn: the dealer plays and the result is written.
void Stay(GameState& state, TableSurface& table);

} // namespace krandel
