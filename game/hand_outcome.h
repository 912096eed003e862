#pragma once

#include "game_state.h"

#include <optional>

namespace krandel {

// How a hand ended, one kind for each way its result is written.
enum class Ending {
    TwoCardTwentyOne, // "21! You Win!"
    TwentyOneTie,     // a later 21 against the dealer's two-card 21: "Sorry... it's a draw!"
    PlayerBust,       // "Dealer: N . Dealer Wins."
    DealerBust,       // the dealer went over 21: "You win!"
    DealerWins,       // "Dealer wins."
    PlayerWins,       // the higher total: "You win!"
    Draw,             // equal totals: "Draw."
};

enum class Result { Won, Lost, Drawn };

// The ending of the game in progress once its result is written; nothing while the player may
// still hit or stay.
std::optional<Ending> HandEnding(const GameState& state);

Result ResultOf(Ending ending);

} // namespace krandel
