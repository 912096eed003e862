#include "hand_outcome.h"

namespace krandel {

std::optional<Ending> HandEnding(const GameState& state) {
    const std::int16_t player = state.PlayerTotal;
    const std::int16_t dealer = state.DealerTotal;
    // The opening two cards made 21: the dealer never plays, so CardIndex stays on slot 1.
    if (state.CardIndex == 1 && player == kTwentyOne) {
        return Ending::TwoCardTwentyOne;
    }
    // Only the dealer's turn moves CardIndex onto the hole card.
    if (state.CardIndex != kHoleSlot) {
        return std::nullopt;
    }
    if (player > kTwentyOne) {
        return Ending::PlayerBust;
    }
    if (player == kTwentyOne &&
        state.CardValue[kDealerUpSlot] + state.CardValue[kHoleSlot] == kTwentyOne) {
        return Ending::TwentyOneTie;
    }
    if (dealer > kTwentyOne) {
        return Ending::DealerBust;
    }
    if (dealer > player) {
        return Ending::DealerWins;
    }
    if (player > dealer) {
        return Ending::PlayerWins;
    }
    return Ending::Draw;
}

Result ResultOf(Ending ending) {
    switch (ending) {
    case Ending::TwoCardTwentyOne:
    case Ending::DealerBust:
    case Ending::PlayerWins:
        return Result::Won;
    case Ending::PlayerBust:
    case Ending::DealerWins:
        return Result::Lost;
    case Ending::TwentyOneTie:
    case Ending::Draw:
        break;
    }
    return Result::Drawn;
}

} // namespace krandel
