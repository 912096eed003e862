/*
 * Checks SpokenCardName, which turns a rank of 1 to 13 and a suit of 1 to 4 into words such as
 * "Queen of diamonds". Any pair outside those ranges gives an empty string.
 */
#include "spoken_card_name.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

using krandel::SpokenCardName;

TEST(SpokenCardName, SaysRankWordsAndSuitForEveryCard) {
    const std::vector<QString> spades = {
        "Ace of spades",  "2 of spades",     "3 of spades",   "4 of spades", "5 of spades",
        "6 of spades",    "7 of spades",     "8 of spades",   "9 of spades", "10 of spades",
        "Jack of spades", "Queen of spades", "King of spades"};
    // Ranks 1, 11, 12 and 13 are said as words, and the rest as digits.
    for (int rank = 1; rank <= 13; ++rank) {
        EXPECT_EQ(SpokenCardName(rank, 1), spades[rank - 1]);
    }
    // These three cases fix the other suit numbers: 4 is hearts, 3 clubs and 2 diamonds.
    EXPECT_EQ(SpokenCardName(10, 4), "10 of hearts");
    EXPECT_EQ(SpokenCardName(13, 3), "King of clubs");
    EXPECT_EQ(SpokenCardName(12, 2), "Queen of diamonds");
}

TEST(SpokenCardName, PairThatIsNoCardHasNoName) {
    // Each pair has one value just outside its range, or farther out, on either side.
    const std::vector<std::pair<int, int>> strays = {{0, 1}, {14, 1}, {1, 0}, {1, 5}, {1, 11}};
    for (const auto& [rank, suit] : strays) {
        EXPECT_TRUE(SpokenCardName(rank, suit).isEmpty()) << "rank " << rank << ", suit " << suit;
    }
}
