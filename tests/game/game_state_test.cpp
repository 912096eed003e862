/*
 * Checks the helpers on the shared GameState record. AddCard adds a slot's value to a hand's total
 * and counts a value of 11 as an ace. SoftenAces takes 10 off per counted ace for as long as the
 * total is over 21 and aces remain. ResetGame sets every field back to zero.
 */
#include "game_state.h"

#include <gtest/gtest.h>

using krandel::AddCard;
using krandel::GameState;
using krandel::Hand;
using krandel::SoftenAces;

TEST(GameState, TwoAcesCountTwentyTwoAndSoftenToTwelve) {
    GameState state;
    // Only the values are set, because AddCard reads nothing else from the slot.
    state.CardValue[0] = 11;
    state.CardValue[1] = 11;
    AddCard(state, Hand::Player, 0);
    AddCard(state, Hand::Player, 1);
    EXPECT_EQ(state.PlayerTotal, 22);
    EXPECT_EQ(state.PlayerAces, 2);

    // 22 is over 21, so one ace is softened: 22-10 is 12, leaving one ace.
    SoftenAces(state, Hand::Player);
    EXPECT_EQ(state.PlayerTotal, 12);
    EXPECT_EQ(state.PlayerAces, 1);
    EXPECT_EQ(state.DealerTotal, 0) << "the dealer's hand is untouched";
}

TEST(GameState, SoftenAcesRunsAsOftenAsNeededAndNoMore) {
    struct Case {
        std::int16_t total, aces, softenedTotal, acesLeft;
    };
    // For 25 with three aces, one pass gives 15 and the loop stops with two aces unused. For 26
    // with none, the bust stays.
    const Case cases[] = {
        {32, 2, 12, 0}, // two passes
        {26, 0, 26, 0}, // nothing to soften: the hand stays bust
        {21, 1, 21, 1}, // 21 is not over
        {25, 3, 15, 2}, // stops as soon as the hand is 21 or under
    };
    for (const Case& c : cases) {
        GameState state;
        state.DealerTotal = c.total;
        state.DealerAces = c.aces;
        SoftenAces(state, Hand::Dealer);
        EXPECT_EQ(state.DealerTotal, c.softenedTotal) << "from " << c.total;
        EXPECT_EQ(state.DealerAces, c.acesLeft) << "from " << c.total;
    }
}

TEST(GameState, ResetClearsEveryField) {
    GameState state;
    // Every slot is made non-zero so that a field the reset missed would show.
    for (int slot = 0; slot < krandel::kSlotCount; ++slot) {
        state.CardRank[slot] = 5;
        state.CardSuit[slot] = 2;
        state.CardValue[slot] = 5;
    }
    state.CardIndex = 9;
    state.PlayerTotal = 19;
    state.DealerTotal = 23;
    state.PlayerAces = 1;
    state.DealerAces = 1;

    krandel::ResetGame(state);

    for (int slot = 0; slot < krandel::kSlotCount; ++slot) {
        EXPECT_EQ(state.CardRank[slot], 0);
        EXPECT_EQ(state.CardSuit[slot], 0);
        EXPECT_EQ(state.CardValue[slot], 0);
    }
    EXPECT_EQ(state.CardIndex, 0);
    EXPECT_EQ(state.PlayerTotal, 0);
    EXPECT_EQ(state.DealerTotal, 0);
    EXPECT_EQ(state.PlayerAces, 0);
    EXPECT_EQ(state.DealerAces, 0);
}
