#pragma once

#include "game/game_state.h"
#include "game/random_source.h"
#include "game/table_surface.h"

namespace krandel {

// Deals all sixteen slots face down and gives each slot its face picture.
void ShuffleSlots(GameState& state, TableSurface& table, RandomSource& random);

} // namespace krandel
