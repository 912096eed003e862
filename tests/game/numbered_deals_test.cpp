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
