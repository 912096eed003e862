#include "turns.h"

namespace krandel {

namespace {

constexpr std::int16_t kDealerStandsOn = 15;

bool IsTwoCardTwentyOne(const GameState& state) {
    return state.CardIndex == 1 && state.PlayerTotal == kTwentyOne;
}

void RevealHoleCard(TableSurface& table) {
    table.SetCoverVisible(false);
    table.SetSlotVisible(kHoleSlot, true);
}

// Softening a two-card hand only ever turns two aces from 22 into 12, so it cannot change the
// draw test that follows; doing it here keeps a bust line from showing the dealer over 21.
void CountDealerOpeningCards(GameState& state) {
    state.CardIndex = kDealerUpSlot;
    AddCard(state, Hand::Dealer, kDealerUpSlot);
    state.CardIndex = kHoleSlot;
    AddCard(state, Hand::Dealer, kHoleSlot);
    SoftenAces(state, Hand::Dealer);
}

// The dealer draws while under 15 and stands on 15 or more, a soft 15 included; an ace softened
// after a draw can bring the total back under 15 and the dealer draws again.
void DealerDraws(GameState& state, TableSurface& table) {
    for (int slot = kFirstDealerDrawSlot; slot <= kLastSlot; ++slot) {
        if (state.DealerTotal < kDealerStandsOn) {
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
    if (state.PlayerTotal > kTwentyOne) {
        table.WriteLine({"Dealer: ", state.DealerTotal, ". Dealer Wins."});
        return;
    }
    DealerDraws(state, table);
    WriteResult(state, table);
    table.DisablePlayButtons();
}

} // namespace krandel
