#pragma once

#include "seen_cards.h"

namespace krandel {

// The chances of a hand's result, as the result lines have it.
struct Chances {
    double win = 0;
    double draw = 0;
    double lose = 0;
};

enum class Move { Stay, Hit };

// The chances behind each move, counted from what the player can see: every card not on the
// table is equally likely to be any of the unseen cards, drawn without replacement.
struct Odds {
    Chances stay; // the player stays now and the dealer plays
    // The player takes one card, then always makes the better move: the larger chance of a win
    // less the chance of a loss, Stay when they are level. With eight cards out Hit takes
    // nothing, and these are Stay's chances.
    Chances hit;
    double nextCardBusts = 0; // the next card takes the player's total over 21
    Move best = Move::Stay;   // Hit only when it is better than Stay
};

// The odds of a hand the player can still play: two to eight distinct cards whose count has not
// ended the player's turn, and an up card that is none of them.
Odds OddsOf(const SeenCards& seen);

} // namespace krandel
