/*
 * Plays OpeningDeal from scripted draws onto a recording table, then checks the exact sequence of
 * table calls and the player's state. DealStartingWith fixes the first cards of the deal. A
 * two-card 21 ends the hand at once.
 */
#include "recording_surface.h"
#include "scripted_random.h"
#include "turns.h"

#include <gtest/gtest.h>

using krandel::GameState;

TEST(OpeningDeal, HidesShufflesShowsTheUpCardCoversTheHoleAndHitsTwice) {
    ScriptedRandom random(DealStartingWith({{2, 1}, {3, 1}}));
    RecordingSurface table;
    GameState state;
    krandel::OpeningDeal(state, table, random);

    std::vector<std::string> expected;
    for (int slot = 0; slot < krandel::kSlotCount; ++slot) {
        expected.push_back("hide " + std::to_string(slot));
    }
    for (int slot = 0; slot < krandel::kSlotCount; ++slot) {
        expected.push_back("face " + std::to_string(slot) + " " +
                           std::to_string(state.CardRank[slot]) + " " +
                           std::to_string(state.CardSuit[slot]));
    }
    // Every slot is hidden and then given its face before anything is shown; slot 8, the back and
    // the cover come before the two player cards.
    expected.insert(expected.end(), {"show 8", "back", "show cover", "show 0", "show 1"});
    EXPECT_EQ(table.calls, expected);
    EXPECT_EQ(random.seeds, 1) << "every deal seeds anew";
    EXPECT_EQ(state.CardIndex, 2);
    // The two scripted cards give 2 + 3.
    EXPECT_EQ(state.PlayerTotal, 5);
}

TEST(OpeningDeal, TwoAcesSoftenToTwelveAndPlayOn) {
    ScriptedRandom random(DealStartingWith({{1, 1}, {1, 4}}));
    RecordingSurface table;
    GameState state;
    krandel::OpeningDeal(state, table, random);
    // At 11 each, two aces make 22, so one counts as 1, leaving 12.
    EXPECT_EQ(state.PlayerTotal, 12);
    EXPECT_EQ(state.PlayerAces, 1);
    EXPECT_EQ(state.CardIndex, 2);
    EXPECT_TRUE(table.Lines().empty());
}

TEST(OpeningDeal, TwoCardTwentyOneWinsAtOnceWithTheHoleCardStillCovered) {
    // The dealer holds 21 as well: the house rule still gives the game to the player.
    ScriptedRandom random(DealStartingWith(
        {{1, 1}, {13, 2}, {2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}, {1, 2}, {12, 1}}));
    RecordingSurface table;
    GameState state;
    krandel::OpeningDeal(state, table, random);

    // Only the last four calls are checked: no call between the win line and the player's cards
    // reveals the hole card.
    const std::vector<std::string> tail(table.calls.end() - 4, table.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"show 0", "show 1", "disable", "line 21! You Win!"}));
    EXPECT_EQ(state.CardIndex, 1);
    EXPECT_EQ(state.DealerTotal, 0) << "the dealer does not play";
}
