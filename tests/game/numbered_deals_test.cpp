#include "dealt_cards.h"
#include "numbered_deals.h"
#include "recording_surface.h"
#include "turns.h"

#include <gtest/gtest.h>
#include <set>

using krandel::DealNumber;
using krandel::GameState;
using krandel::NumberedDeals;

namespace {

// Plays one opening deal as the table's load does, and gives its sixteen cards.
std::vector<std::string> Deal(NumberedDeals& deals) {
    GameState state;
    RecordingSurface table;
    krandel::OpeningDeal(state, table, deals);
    return DealtCards(state);
}

} // namespace

// Worked out once, apart from this program, from the definition of a numbered deal: SplitMix64
// from the deal's number, each value its top 53 bits over 2^53, and slot i taking the
// floor(r x (52 - i))-th free card. Never regenerate these from the code: they are what makes
// a number mean the same deal in every version.
TEST(NumberedDeals, EveryNumberDealsItsOwnCardsTheSameOnEveryMachine) {
    struct Golden {
        DealNumber number;
        std::vector<std::string> cards;
    };
    const Golden golden[] = {
        {1,
         {"4C", "AH", "QH", "9D", "10D", "KC", "7H", "KD", "KS", "3H", "5D", "5C", "8D", "AC", "6D",
          "7S"}},
        {2,
         {"5C", "AH", "4C", "2H", "2D", "5D", "QC", "KC", "QS", "JC", "4D", "9D", "2C", "6D", "JH",
          "8S"}},
        {3,
         {"6S", "JC", "6C", "4S", "KS", "8C", "9S", "8H", "KD", "9H", "QC", "KC", "JD", "5D", "AH",
          "4H"}},
        {42,
         {"KC", "9S", "2D", "6D", "2S", "7H", "KS", "4H", "7D", "7C", "JS", "2C", "3C", "4C", "JC",
          "10S"}},
        {1000,
         {"KS", "4H", "AH", "4D", "9C", "6H", "4S", "7C", "AC", "10D", "QC", "5H", "QS", "JH", "9D",
          "JD"}},
        {65536,
         {"2S", "8C", "KD", "9D", "10H", "JS", "KS", "3H", "6H", "7C", "QS", "4H", "JD", "3D", "JC",
          "7S"}},
        {1234567890,
         {"2D", "2C", "5S", "8S", "7D", "QD", "KD", "KS", "5C", "7H", "8D", "5D", "5H", "KH", "9D",
          "JS"}},
        {2147483646,
         {"9D", "5C", "2H", "7S", "9H", "JS", "2D", "4S", "2S", "4C", "6C", "8H", "6H", "KH", "4D",
          "JH"}},
        {2147483647,
         {"7D", "2S", "9D", "7H", "QC", "4D", "10H", "QS", "5D", "8H", "KS", "9H", "KH", "9S", "7C",
          "JS"}},
    };
    NumberedDeals deals;
    for (const Golden& deal : golden) {
        deals.PlayNext(deal.number);
        EXPECT_EQ(Deal(deals), deal.cards) << "deal " << deal.number;
        EXPECT_EQ(deals.Current(), deal.number);
        EXPECT_TRUE(deals.CurrentWasAsked());
    }
}

TEST(NumberedDeals, AReplayDealsTheSameCardsAndOnlyOnce) {
    NumberedDeals deals;
    EXPECT_EQ(deals.Current(), 0) << "no deal yet";

    const std::vector<std::string> drawn = Deal(deals);
    const DealNumber number = deals.Current();
    EXPECT_FALSE(deals.CurrentWasAsked());

    deals.PlayNext(number);
    EXPECT_EQ(deals.Current(), number) << "asking changes nothing until the next deal";
    EXPECT_EQ(Deal(deals), drawn);
    EXPECT_EQ(deals.Current(), number);
    EXPECT_TRUE(deals.CurrentWasAsked());

    Deal(deals);
    EXPECT_FALSE(deals.CurrentWasAsked()) << "the deal after a replay is drawn again";
    EXPECT_NE(deals.Current(), number);
}

// A 0 or a number past the last would be a deal nobody could ask for again.
TEST(NumberedDeals, DrawnNumbersAreDealNumbersAndSpreadOverTheirRange) {
    NumberedDeals deals;
    std::set<DealNumber> seen;
    int upperHalf = 0;
    constexpr int kDeals = 10000;
    for (int deal = 0; deal < kDeals; ++deal) {
        deals.SeedFromClock();
        const DealNumber number = deals.Current();
        ASSERT_GE(number, krandel::kFirstDealNumber);
        ASSERT_LE(number, krandel::kLastDealNumber);
        seen.insert(number);
        upperHalf += number > krandel::kLastDealNumber / 2 ? 1 : 0;
    }
    EXPECT_GT(seen.size(), kDeals - 10u) << "numbers repeat far more often than chance";
    EXPECT_NEAR(upperHalf, kDeals / 2, 500); // 10 standard errors
}
