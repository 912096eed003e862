#pragma once

#include "hand_statistics.h"

#include <ostream>

namespace krandel {

// Statistics as a failing test shows them.
inline void PrintTo(const HandStatistics& s, std::ostream* out) {
    *out << "{played " << s.played << ", won " << s.won << ", lost " << s.lost << ", drawn "
         << s.drawn << ", two-card 21s " << s.twoCardTwentyOnes << ", busts " << s.busts
         << ", abandoned " << s.abandoned << ", streak " << s.currentStreak << ", longest won "
         << s.longestWinningStreak << ", longest lost " << s.longestLosingStreak << "}";
}

} // namespace krandel
