#include "hand_statistics.h"

#include <algorithm>

namespace krandel {

namespace {

// Far more hands than anyone plays, and far enough below the int limit that counting on from a
// repaired value cannot overflow.
constexpr int kMostHands = 1'000'000'000;

} // namespace

void CountHand(HandStatistics& statistics, Ending ending) {
    ++statistics.played;
    switch (ResultOf(ending)) {
    case Result::Won:
        ++statistics.won;
        statistics.currentStreak = std::max(statistics.currentStreak, 0) + 1;
        break;
    case Result::Lost:
        ++statistics.lost;
        statistics.currentStreak = std::min(statistics.currentStreak, 0) - 1;
        break;
    case Result::Drawn:
        ++statistics.drawn;
        statistics.currentStreak = 0;
        break;
    }
    if (ending == Ending::TwoCardTwentyOne) {
        ++statistics.twoCardTwentyOnes;
    }
    if (ending == Ending::PlayerBust) {
        ++statistics.busts;
    }
    statistics.longestWinningStreak =
        std::max(statistics.longestWinningStreak, statistics.currentStreak);
    statistics.longestLosingStreak =
        std::max(statistics.longestLosingStreak, -statistics.currentStreak);
}

void CountAbandoned(HandStatistics& statistics) {
    ++statistics.abandoned;
}

HandStatistics Repaired(HandStatistics s) {
    auto clamp = [](int value, int most) { return std::clamp(value, 0, most); };
    s.played = clamp(s.played, kMostHands);
    s.won = clamp(s.won, s.played);
    s.lost = clamp(s.lost, s.played - s.won);
    s.drawn = clamp(s.drawn, s.played - s.won - s.lost);
    // A played hand that is none of the three cannot be told apart from one never played.
    s.played = s.won + s.lost + s.drawn;
    s.twoCardTwentyOnes = clamp(s.twoCardTwentyOnes, s.won);
    s.busts = clamp(s.busts, s.lost);
    s.abandoned = clamp(s.abandoned, kMostHands);
    s.longestWinningStreak = clamp(s.longestWinningStreak, s.won);
    s.longestLosingStreak = clamp(s.longestLosingStreak, s.lost);
    s.currentStreak = std::clamp(s.currentStreak, -s.longestLosingStreak, s.longestWinningStreak);
    return s;
}

} // namespace krandel
