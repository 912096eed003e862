#pragma once

#include "hand_outcome.h"

namespace krandel {

// The counts behind the Statistics window, for one run or for all time. Every played hand is won,
// lost or drawn; an abandoned hand, left before its result, is not played.
struct HandStatistics {
    int played = 0;
    int won = 0;
    int lost = 0;
    int drawn = 0;
    int twoCardTwentyOnes = 0;
    int busts = 0;
    int abandoned = 0;
    int currentStreak = 0; // wins in a row above zero, losses in a row below; a draw ends either
    int longestWinningStreak = 0;
    int longestLosingStreak = 0;

    bool operator==(const HandStatistics&) const = default;
};

void CountHand(HandStatistics& statistics, Ending ending);
void CountAbandoned(HandStatistics& statistics);

// The nearest counts that hands could have produced: what was read back from a file may have been
// damaged or edited by hand.
HandStatistics Repaired(HandStatistics statistics);

} // namespace krandel
