#pragma once

#include "hand_outcome.h"

namespace krandel {

// The counts behind the Statistics window, for one run or for all time, as the settings file keeps
// them: every hand whose result was written is played, and won, lost or drawn; a hand left before
// its result is abandoned, and counted apart. An abandoned hand still counts as lost, as card games
// count a game given up: in the streaks here, and in the hands played and lost that the player is
// shown (HandsPlayed, HandsLost), from which the win rate comes.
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

// The hands played and lost, the abandoned ones among them.
int HandsPlayed(const HandStatistics& statistics);
int HandsLost(const HandStatistics& statistics);

// The nearest counts that hands could have produced: what was read back from a file may have been
// damaged or edited by hand.
HandStatistics Repaired(HandStatistics statistics);

} // namespace krandel
