#include "turn_rules.h"
#include "turns.h"

namespace krandel {

namespace {

bool IsTwoCardTwentyOne(const GameState& state) {
    return state.CardIndex == 1 && state.PlayerTotal == kTwentyOne;
}

void RevealHoleCard(TableSurface& table) {
    table.SetCoverVisible(false);
    table.SetSlotVisible(kHoleSlot, true);
}

// An ace softened after a draw can bring the total back under 15, and the dealer draws again.
void PlayDealerHand(GameState& state, TableSurface& table) {
    for (int slot = kFirstDealerDrawSlot; slot <= kLastSlot; ++slot) {
        if (DealerDraws(state)) {
            table.SetSlotVisible(slot, true);
            AddCard(state, Hand::Dealer, slot);
        }
        SoftenAces(state, Hand::Dealer);
    }
}

void WriteResult(const GameState& state, TableSurface& table) {
    const std::int16_t player = state.PlayerTotal;
    const std::int16_t dealer = state.DealerTotal;
    table.WriteLine({"Dealer Total: ", dealer, "."});
    if (dealer > player && dealer <= kTwentyOne) {
        table.WriteLine({"Dealer wins."});
    }
    if (player > dealer || dealer > kTwentyOne) {
        table.WriteLine({"You win!"});
    }
    if (dealer == player) {
        table.WriteLine({"Draw."});
    }
}

} // namespace

void Stay(GameState& state, TableSurface& table) {
    // House rule: a 21 with the first two cards wins outright, whatever the dealer holds.
    if (IsTwoCardTwentyOne(state)) {
        table.WriteLine({"21! You Win!"});
        return;
    }
    RevealHoleCard(table);
    CountDealerOpeningCards(state);
    if (state.PlayerTotal == kTwentyOne) {
        table.WriteLine({"21!"});
    }
    // A later 21 only ties a dealer whose first two cards make 21.
    if (state.PlayerTotal == kTwentyOne && state.DealerTotal == kTwentyOne) {
        table.WriteLine({"Sorry... it's a draw!"});
        return;
    }
    if (PlayerBust(state)) {
        table.WriteLine({"Dealer: ", state.DealerTotal, ". Dealer Wins."});
        return;
    }
    PlayDealerHand(state, table);
    WriteResult(state, table);
    table.DisablePlayButtons();
}

} // namespace krandel
