/*
 * Tests how each hand's ending is tallied into HandStatistics: the results, two-card 21s, busts
 * and abandoned hands, a signed current streak (positive for wins, negative for losses) and the
 * longest streaks. It also checks HandsPlayed and HandsLost, which take abandoned hands in. A
 * table of damaged records is then run through Repaired, which must clamp each one to counts that
 * real hands could have made.
 */
#include "hand_statistics.h"
#include "statistics_printer.h"

#include <gtest/gtest.h>

using krandel::Ending;
using krandel::HandStatistics;

namespace {

// Three wins make the winning streak 3. The draws break the streaks, so only the closing
// DealerWins and the abandoned hand make up the final -2.
TEST(HandStatistics, CountsEachEndingWithItsResultAndStreaks) {
    HandStatistics statistics;
    for (Ending ending : {Ending::TwoCardTwentyOne, Ending::DealerBust, Ending::PlayerWins,
                          Ending::PlayerBust, Ending::DealerWins, Ending::TwentyOneTie,
                          Ending::PlayerBust, Ending::Draw, Ending::DealerWins}) {
        krandel::CountHand(statistics, ending);
    }
    krandel::CountAbandoned(statistics);

    // The abandoned hand is kept apart from the hands with a result, yet it carries on the losing
    // streak and is shown among the hands played and lost.
    EXPECT_EQ(statistics, (HandStatistics{.played = 9,
                                          .won = 3,
                                          .lost = 4,
                                          .drawn = 2,
                                          .twoCardTwentyOnes = 1,
                                          .busts = 2,
                                          .abandoned = 1,
                                          .currentStreak = -2,
                                          .longestWinningStreak = 3,
                                          .longestLosingStreak = 2}));
    // Nine hands with a result plus one abandoned make 10, and four losses plus that abandoned
    // hand make 5.
    EXPECT_EQ(krandel::HandsPlayed(statistics), 10);
    EXPECT_EQ(krandel::HandsLost(statistics), 5);
}

// Abandoning a hand does not extend a winning streak: it turns +2 into -1. After that it lengthens
// losses as a loss would, going -2 and then -3.
TEST(HandStatistics, AnAbandonedHandEndsAWinningStreakAndLengthensALosingOne) {
    HandStatistics statistics;
    krandel::CountHand(statistics, Ending::PlayerWins);
    krandel::CountHand(statistics, Ending::DealerBust);
    krandel::CountAbandoned(statistics);
    EXPECT_EQ(statistics.currentStreak, -1);
    EXPECT_EQ(statistics.longestWinningStreak, 2);
    krandel::CountHand(statistics, Ending::DealerWins);
    krandel::CountAbandoned(statistics);
    EXPECT_EQ(statistics.currentStreak, -3);
    EXPECT_EQ(statistics.longestLosingStreak, 3);
}

// The sign flips on the first win, so the streak restarts at 1 instead of adding to -3; the
// longest losing streak keeps its 3.
TEST(HandStatistics, AWinAfterLossesStartsANewStreak) {
    HandStatistics statistics;
    for (Ending ending : {Ending::DealerWins, Ending::DealerWins, Ending::DealerWins,
                          Ending::PlayerWins, Ending::PlayerWins}) {
        krandel::CountHand(statistics, ending);
    }
    EXPECT_EQ(statistics.currentStreak, 2);
    EXPECT_EQ(statistics.longestWinningStreak, 2);
    EXPECT_EQ(statistics.longestLosingStreak, 3);
}

// Both records list their fields in HandStatistics declaration order, from played through
// longestLosingStreak.
struct Damage {
    const char* name;
    HandStatistics read;
    HandStatistics repaired;
};

// For example, 8 played with only 2 won and 1 lost shrinks to 3 played. A losing streak is capped
// at losses plus abandoned hands, 1 + 3 = 4, so -9 becomes -4.
const Damage kDamage[] = {
    {"counts that hands make stay",
     {10, 5, 3, 2, 1, 2, 4, -2, 3, 2},
     {10, 5, 3, 2, 1, 2, 4, -2, 3, 2}},
    {"negative counts are none", {-3, -1, -1, -1, -1, -1, -7, 0, -1, -1}, {}},
    {"more wins than hands", {4, 9, 0, 0, 0, 0, 0, 0, 0, 0}, {4, 4, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"more results than hands", {5, 3, 3, 3, 0, 0, 0, 0, 0, 0}, {5, 3, 2, 0, 0, 0, 0, 0, 0, 0}},
    {"fewer results than hands", {8, 2, 1, 0, 0, 0, 0, 0, 0, 0}, {3, 2, 1, 0, 0, 0, 0, 0, 0, 0}},
    {"more two-card 21s than wins and busts than losses",
     {6, 2, 4, 0, 5, 9, 0, 0, 0, 0},
     {6, 2, 4, 0, 2, 4, 0, 0, 0, 0}},
    {"streaks longer than the wins and losses",
     {6, 2, 4, 0, 0, 0, 0, 0, 7, 9},
     {6, 2, 4, 0, 0, 0, 0, 0, 2, 4}},
    {"a losing streak may run through abandoned hands",
     {4, 1, 1, 2, 0, 0, 3, -4, 1, 4},
     {4, 1, 1, 2, 0, 0, 3, -4, 1, 4}},
    {"a losing streak longer than the losses and abandoned hands",
     {4, 1, 1, 2, 0, 0, 3, -9, 1, 9},
     {4, 1, 1, 2, 0, 0, 3, -4, 1, 4}},
    {"a current streak longer than the longest",
     {6, 3, 3, 0, 0, 0, 0, -5, 2, 2},
     {6, 3, 3, 0, 0, 0, 0, -2, 2, 2}},
    {"counts near the int limit leave room to count on",
     {2147483647, 2147483647, 0, 0, 0, 0, 2147483647, 0, 0, 0},
     {1000000000, 1000000000, 0, 0, 0, 0, 1000000000, 0, 0, 0}},
};

class Repaired : public testing::TestWithParam<Damage> {};

TEST_P(Repaired, ClampsToWhatHandsCouldHaveMade) {
    EXPECT_EQ(krandel::Repaired(GetParam().read), GetParam().repaired);
}

// Test names may hold only letters, digits and underscores, so "more two-card 21s…" becomes
// "more_two_card_21s…".
INSTANTIATE_TEST_SUITE_P(DamagedCounts, Repaired, testing::ValuesIn(kDamage), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        // isalnum is undefined for negative char values, hence the cast to unsigned char.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
});

} // namespace
