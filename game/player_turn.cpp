#include "shuffle.h"
#include "turn_rules.h"
#include "turns.h"

namespace krandel {

void OpeningDeal(GameState& state, TableSurface& table, RandomSource& random) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        table.SetSlotVisible(slot, false);
    }
    random.SeedFromClock();
    ShuffleSlots(state, table, random);
    table.SetSlotVisible(kDealerUpSlot, true);
    table.SetCoverBack();
    table.SetCoverVisible(true);
    state.CardIndex = 0;
    Hit(state, table);
    Hit(state, table);
}

void Hit(GameState& state, TableSurface& table) {
    // Once the eighth card is out and counted the player's row is full, and so is every row
    // after the player's turn: there is nothing left to reveal.
    if (!PlayerMayHit(state)) {
        return;
    }
    table.SetSlotVisible(state.CardIndex, true);
    CountPlayerCard(state);
    if (PlayerTurnEnds(state)) {
        table.DisablePlayButtons();
        // CardIndex stays on the card that made 21, which is how Stay tells a two-card 21.
        Stay(state, table);
        return;
    }
    ++state.CardIndex;
}

} // namespace krandel
