#include "recording_surface.h"
#include "scripted_random.h"
#include "seeded_random.h"
#include "shuffle.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

using krandel::GameState;
using krandel::kSlotCount;

namespace {

// Scripts the first slots' draws; the remaining slots all draw the Ace of spades, which sends
// them through the repeat walk as well.
GameState ShuffleWith(std::deque<double> firstDraws, RecordingSurface& table) {
    while (firstDraws.size() < 2 * kSlotCount) {
        firstDraws.push_back(0.0);
    }
    ScriptedRandom random(std::move(firstDraws));
    GameState state;
    krandel::ShuffleSlots(state, table, random);
    return state;
}

GameState ShuffleWith(std::deque<double> firstDraws) {
    RecordingSurface table;
    return ShuffleWith(std::move(firstDraws), table);
}

int ExpectedValue(int rank) {
    return rank == 1 ? 11 : (rank > 10 ? 10 : rank);
}

void ExpectAWellFormedDeal(const GameState& state) {
    std::set<std::pair<int, int>> cards;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int rank = state.CardRank[slot];
        ASSERT_GE(rank, 1);
        ASSERT_LE(rank, 13);
        ASSERT_GE(state.CardSuit[slot], 1);
        ASSERT_LE(state.CardSuit[slot], 4);
        ASSERT_EQ(state.CardValue[slot], ExpectedValue(rank)) << "rank " << rank;
        cards.insert({rank, state.CardSuit[slot]});
    }
    ASSERT_EQ(cards.size(), static_cast<size_t>(kSlotCount)) << "two slots hold the same card";
}

} // namespace

TEST(Shuffle, DrawsRoundToNearestWithHalvesToEven) {
    struct Case {
        double rankDraw, suitDraw;
        int rank, suit;
    };
    const Case cases[] = {
        {0.0, 0.0, 1, 1},        {0.125, 0.5, 2, 2}, // 2.5 and 2.5 both go down to the even 2
        {0.375, 0.125, 6, 1},                        // 5.5 goes up to 6; 1.375 to 1
        {0.625, 0.25, 8, 2},                         // 8.5 goes down to 8; 1.75 to 2
        {0.9999, 0.9999, 13, 4},
    };
    for (const Case& c : cases) {
        const GameState state = ShuffleWith({c.rankDraw, c.suitDraw});
        EXPECT_EQ(state.CardRank[0], c.rank) << "rank draw " << c.rankDraw;
        EXPECT_EQ(state.CardSuit[0], c.suit) << "suit draw " << c.suitDraw;
    }
}

TEST(Shuffle, ARepeatMovesTwoRanksUpAndOneSuitOnWrappingAtOnce) {
    // The Queen of hearts twice: the second becomes (14, 5), wrapped on the same pass.
    const GameState state = ShuffleWith(DrawsFor({{12, 4}, {12, 4}}));
    EXPECT_EQ(state.CardRank[0], 12);
    EXPECT_EQ(state.CardSuit[0], 4);
    EXPECT_EQ(state.CardRank[1], 1);
    EXPECT_EQ(state.CardSuit[1], 1);
}

TEST(Shuffle, AMovedCardIsCheckedAgainFromTheNearestEarlierSlot) {
    // King of spades repeats slot 0 and moves to the 2 of diamonds, which repeats slot 1 and
    // moves on to the 4 of clubs. Earlier slots keep their cards.
    const GameState state = ShuffleWith(DrawsFor({{13, 1}, {2, 2}, {13, 1}}));
    EXPECT_EQ(state.CardRank[0], 13);
    EXPECT_EQ(state.CardSuit[0], 1);
    EXPECT_EQ(state.CardRank[1], 2);
    EXPECT_EQ(state.CardSuit[1], 2);
    EXPECT_EQ(state.CardRank[2], 4);
    EXPECT_EQ(state.CardSuit[2], 3);
}

TEST(Shuffle, EverySlotGetsItsFaceRightAfterItsCardIsFixed) {
    RecordingSurface table;
    const GameState state = ShuffleWith(DrawsFor({{12, 4}, {12, 4}}), table);
    ASSERT_EQ(table.calls.size(), static_cast<size_t>(kSlotCount));
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(table.calls[slot], "face " + std::to_string(slot) + " " +
                                         std::to_string(state.CardRank[slot]) + " " +
                                         std::to_string(state.CardSuit[slot]));
    }
    ExpectAWellFormedDeal(state);
}

TEST(Shuffle, EveryDealHoldsSixteenDistinctCardsWithTheirValues) {
    // The worst case for the repeat walk, every draw the same card, and many ordinary deals.
    ExpectAWellFormedDeal(ShuffleWith({}));

    for (unsigned seed = 0; seed < 2000; ++seed) {
        SeededRandom random(seed);
        RecordingSurface table;
        GameState state;
        krandel::ShuffleSlots(state, table, random);
        ExpectAWellFormedDeal(state);
        if (HasFatalFailure()) {
            FAIL() << "seed " << seed;
        }
    }
}
