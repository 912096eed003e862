#include "game_state.h"

namespace krandel {

namespace {

struct HandCounters {
    std::int16_t& total;
    std::int16_t& aces;
};

HandCounters CountersOf(GameState& state, Hand hand) {
    if (hand == Hand::Player) {
        return {state.PlayerTotal, state.PlayerAces};
    }
    return {state.DealerTotal, state.DealerAces};
}

} // namespace

void ResetGame(GameState& state) {
    state = GameState{};
}

void AddCard(GameState& state, Hand hand, int slot) {
    const std::int16_t value = state.CardValue[slot];
    HandCounters counters = CountersOf(state, hand);
    counters.total = static_cast<std::int16_t>(counters.total + value);
    // The ace is recognised by its value, the only thing the count keeps of a card.
    if (value == 11) {
        ++counters.aces;
    }
}

void SoftenAces(GameState& state, Hand hand) {
    HandCounters counters = CountersOf(state, hand);
    while (counters.aces > 0 && counters.total > kTwentyOne) {
        counters.total = static_cast<std::int16_t>(counters.total - 10);
        --counters.aces;
    }
}

} // namespace krandel
