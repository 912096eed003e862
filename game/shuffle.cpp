#include "shuffle.h"

#include <cmath>

namespace krandel {

namespace {

// Halves go to the even neighbour. This rounding is part of the deal: it is why aces and kings
// come half as often as the other ranks, and spades and hearts half as often as the other suits.
std::int16_t RoundHalfToEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        rounded = below + 1.0;
    }
    return static_cast<std::int16_t>(rounded);
}

void DrawCard(GameState& state, int slot, RandomSource& random) {
    state.CardRank[slot] = RoundHalfToEven(12.0 * random.Next() + 1.0);
    state.CardSuit[slot] = RoundHalfToEven(3.0 * random.Next() + 1.0);
}

// A card that repeats an earlier slot's card moves two ranks up and one suit on, and the scan
// starts again from the nearest earlier slot. The moves walk through all 52 cards, so with at
// most fifteen earlier cards a free one is always reached. Earlier slots never move.
void MoveOffRepeats(GameState& state, int slot) {
    auto& rank = state.CardRank[slot];
    auto& suit = state.CardSuit[slot];
    for (int earlier = slot - 1; earlier >= 0; --earlier) {
        if (rank == state.CardRank[earlier] && suit == state.CardSuit[earlier]) {
            rank = static_cast<std::int16_t>(rank + 2);
            suit = static_cast<std::int16_t>(suit + 1);
            earlier = slot;
        }
        if (rank > 13) {
            rank = static_cast<std::int16_t>(rank - 13);
        }
        if (suit > 4) {
            suit = 1;
        }
    }
}

std::int16_t ValueOfRank(std::int16_t rank, std::int16_t previous) {
    if (rank == 1) {
        return 11;
    }
    if (rank >= 2 && rank <= 10) {
        return rank;
    }
    if (rank >= 11 && rank <= 13) {
        return 10;
    }
    return previous;
}

} // namespace

void ShuffleSlots(GameState& state, TableSurface& table, RandomSource& random) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        DrawCard(state, slot, random);
        MoveOffRepeats(state, slot);
        table.SetSlotFace(slot, state.CardRank[slot], state.CardSuit[slot]);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        state.CardValue[slot] = ValueOfRank(state.CardRank[slot], state.CardValue[slot]);
    }
}

} // namespace krandel
