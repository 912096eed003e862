#pragma once

#include "game_state.h"
#include "random_source.h"
#include "table_surface.h"

namespace krandel {

// Deals all sixteen slots face down and gives each slot its face picture.
void ShuffleSlots(GameState& state, TableSurface& table, RandomSource& random);

} // namespace krandel
