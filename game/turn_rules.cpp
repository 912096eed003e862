#include "turn_rules.h"

namespace krandel {

namespace {

constexpr std::int16_t kDealerStandsOn = 15;

} // namespace

bool PlayerMayHit(const GameState& state) {
    return state.CardIndex < kPlayerSlotCount;
}

void CountPlayerCard(GameState& state) {
    AddCard(state, Hand::Player, state.CardIndex);
    SoftenAces(state, Hand::Player);
}

bool PlayerTurnEnds(const GameState& state) {
    return state.PlayerTotal >= kTwentyOne;
}

bool PlayerBust(const GameState& state) {
    return state.PlayerTotal > kTwentyOne;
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

bool DealerDraws(const GameState& state) {
    return state.DealerTotal < kDealerStandsOn;
}

} // namespace krandel
