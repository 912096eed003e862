#include "hand_statistics.h"

#include <algorithm>

namespace krandel {

namespace {

// Far more hands than anyone plays, and far enough below the int limit that counting on from a
// repaired value cannot overflow.
constexpr int kMostHands = 1'000'000'000;

// A win or a loss carries on a streak of its kind and ends the other; a draw ends both.
void AddToStreaks(HandStatistics& statistics, Result result) {
    switch (result) {
    case Result::Won:
        statistics.currentStreak = std::max(statistics.currentStreak, 0) + 1;
        break;
    case Result::Lost:
        statistics.currentStreak = std::min(statistics.currentStreak, 0) - 1;
        break;
    case Result::Drawn:
        statistics.currentStreak = 0;
        break;
    }
    statistics.longestWinningStreak =
        std::max(statistics.longestWinningStreak, statistics.currentStreak);
    statistics.longestLosingStreak =
        std::max(statistics.longestLosingStreak, -statistics.currentStreak);
}

} // namespace

void CountHand(HandStatistics& statistics, Ending ending) {
    ++statistics.played;
    const Result result = ResultOf(ending);
    switch (result) {
    case Result::Won:
        ++statistics.won;
        break;
    case Result::Lost:
        ++statistics.lost;
        break;
    case Result::Drawn:
        ++statistics.drawn;
        break;
    }
    if (ending == Ending::TwoCardTwentyOne) {
        ++statistics.twoCardTwentyOnes;
    }
    if (ending == Ending::PlayerBust) {
        ++statistics.busts;
    }
    AddToStreaks(statistics, result);
}

void CountAbandoned(HandStatistics& statistics) {
    ++statistics.abandoned;
    AddToStreaks(statistics, Result::Lost);
}

int HandsPlayed(const HandStatistics& statistics) {
    return statistics.played + statistics.abandoned;
}

int HandsLost(const HandStatistics& statistics) {
    return statistics.lost + statistics.abandoned;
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
    s.longestLosingStreak = clamp(s.longestLosingStreak, HandsLost(s));
    s.currentStreak = std::clamp(s.currentStreak, -s.longestLosingStreak, s.longestWinningStreak);
    return s;
}

} // namespace krandel
