/*
 * Checks Hit and Stay directly on a GameState whose card values are filled in by hand, with no
 * shuffle. Dealt puts the player's values in slots from 0 and the dealer's from kDealerUpSlot.
 * Play sets CardIndex to 0, calls Hit twice to lay the player's opening pair, then the extra hits,
 * then Stay unless the table was already disabled. RecordingSurface keeps each call as text, and
 * the tests read from it the lines written, the dealer slots uncovered, and whether the game
 * finished.
 */
#include "recording_surface.h"
#include "turns.h"

#include <algorithm>
#include <gtest/gtest.h>

using krandel::GameState;

namespace {

struct Game {
    const char* name;
    std::vector<int> player; // ranks in slots 0 to 7
    std::vector<int> dealer; // ranks in slots 8 to 15
    int hits;                // Hit Me clicks after the opening deal; then Stay if still playing
    std::vector<std::string> lines;
    std::vector<std::string> dealerShown; // dealer slots revealed after the up card
};

std::int16_t ValueOf(int rank) {
    // An ace is 11, picture cards are 10, and other cards count their rank: 1 gives 11, 13 gives
    // 10, 7 gives 7.
    return static_cast<std::int16_t>(rank == 1 ? 11 : std::min(rank, 10));
}

// The state the shuffle would leave, with only the values that count filled in.
GameState Dealt(const Game& game) {
    GameState state;
    for (size_t i = 0; i < game.player.size(); ++i) {
        state.CardValue[i] = ValueOf(game.player[i]);
    }
    for (size_t i = 0; i < game.dealer.size(); ++i) {
        state.CardValue[krandel::kDealerUpSlot + i] = ValueOf(game.dealer[i]);
    }
    return state;
}

bool Finished(const RecordingSurface& table) {
    // A recorded "disable" is what marks the end of a game.
    return std::ranges::find(table.calls, "disable") != table.calls.end();
}

std::vector<std::string> DealerSlotsShown(const RecordingSurface& table) {
    std::vector<std::string> shown;
    for (const std::string& slot : table.Shown()) {
        // "cover" entries and slots before kHoleSlot are dropped, leaving the hole card and the
        // cards the dealer drew. Every other entry is read as a number.
        if (slot != "cover" && std::stoi(slot) >= krandel::kHoleSlot) {
            shown.push_back(slot);
        }
    }
    return shown;
}

void Play(const Game& game, GameState& state, RecordingSurface& table) {
    state.CardIndex = 0;
    // The two Hits lay the player's opening pair. Nothing here deals the dealer, whose values are
    // already in the state.
    krandel::Hit(state, table);
    krandel::Hit(state, table);
    for (int i = 0; i < game.hits; ++i) {
        krandel::Hit(state, table);
    }
    if (!Finished(table)) {
        krandel::Stay(state, table);
    }
}

const std::vector<std::string> kNone;
// Used where the dealer stands on its first two cards, so only the hole card is uncovered.
const std::vector<std::string> kHoleOnly{"9"};

// Examples: the softened ace is 10+4+11 = 25, less 10, giving 15; eight 2s stop at 16 because no
// dealer slot is left; in the last case 2*4+3*3+4 = 21 on the eighth card.
const Game kGames[] = {
    {"two-card 21 beats the dealer's 21", {1, 13}, {13, 1}, 0, {"21! You Win!"}, kNone},
    {"later 21 ties the dealer's two-card 21",
     {5, 6, 13},
     {13, 1},
     1,
     {"21!", "Sorry... it's a draw!"},
     kHoleOnly},
    {"later 21 against a dealer who stands",
     {5, 6, 13},
     {10, 5},
     1,
     {"21!", "Dealer Total:  15 .", "You win!"},
     kHoleOnly},
    {"later 21 against a dealer who draws to 21",
     {5, 6, 13},
     {10, 4, 7},
     1,
     {"21!", "Dealer Total:  21 .", "Draw."},
     {"9", "10"}},
    {"bust", {10, 6, 13}, {10, 9}, 1, {"Dealer:  19 . Dealer Wins."}, kHoleOnly},
    {"bust against two aces shows them softened",
     {10, 6, 13},
     {1, 1},
     1,
     {"Dealer:  12 . Dealer Wins."},
     kHoleOnly},
    {"dealer stands on 15 above the player",
     {10, 2},
     {10, 5},
     0,
     {"Dealer Total:  15 .", "Dealer wins."},
     kHoleOnly},
    {"dealer's softened ace lands on 15",
     {10, 7},
     {10, 4, 1},
     0,
     {"Dealer Total:  15 .", "You win!"},
     {"9", "10"}},
    {"dealer stands on a soft 15",
     {10, 8},
     {1, 4},
     0,
     {"Dealer Total:  15 .", "You win!"},
     kHoleOnly},
    {"dealer under the player",
     {10, 8},
     {10, 6},
     0,
     {"Dealer Total:  16 .", "You win!"},
     kHoleOnly},
    {"dealer busts", {10, 10}, {10, 4, 13}, 0, {"Dealer Total:  24 .", "You win!"}, {"9", "10"}},
    {"equal totals", {10, 8}, {10, 8}, 0, {"Dealer Total:  18 .", "Draw."}, kHoleOnly},
    {"dealer draws through the last slot",
     {10, 7},
     {2, 2, 2, 2, 2, 2, 2, 2},
     0,
     {"Dealer Total:  16 .", "You win!"},
     {"9", "10", "11", "12", "13", "14", "15"}},
    {"the eighth card counts",
     {1, 1, 1, 1, 2, 2, 2, 3},
     {10, 9},
     6,
     {"Dealer Total:  19 .", "Dealer wins."},
     kHoleOnly},
    {"21 on the eighth card",
     {2, 2, 2, 2, 3, 3, 3, 4},
     {10, 7},
     6,
     {"21!", "Dealer Total:  17 .", "You win!"},
     kHoleOnly},
};

} // namespace

TEST(HitAndStay, EveryResultWritesItsLinesAndRevealsOnlyWhatTheDealerDrew) {
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.name);
        GameState state = Dealt(game);
        RecordingSurface table;
        Play(game, state, table);
        EXPECT_EQ(table.Lines(), game.lines);
        EXPECT_EQ(DealerSlotsShown(table), game.dealerShown);
        EXPECT_TRUE(Finished(table)) << "the play buttons stay on after the game";
    }
}

TEST(HitAndStay, TheDealerCountsOnlyAfterTheHoleCardIsUncovered) {
    // A Game literal is used only so that Dealt fills in the values.
    GameState state = Dealt({"", {10, 8}, {10, 7}, 0, {}, {}});
    RecordingSurface table;
    // The state is left as after the opening pair: index 2 and a total of 18.
    state.CardIndex = 2;
    state.PlayerTotal = 18;
    krandel::Stay(state, table);
    // The hole card must be shown before any dealer total is written. The dealer stands on 17, so
    // CardIndex stops on the hole slot.
    const std::vector<std::string> expected{"hide cover", "show 9", "line Dealer Total:  17 .",
                                            "line You win!", "disable"};
    EXPECT_EQ(table.calls, expected);
    EXPECT_EQ(state.CardIndex, krandel::kHoleSlot);
}

TEST(HitAndStay, BustingDisablesTheButtonsBeforeTheDealerPlays) {
    // The 13 in slot 2 counts 10, taking 16 to 26.
    GameState state = Dealt({"", {10, 6, 13}, {10, 9}, 0, {}, {}});
    RecordingSurface table;
    state.CardIndex = 2;
    state.PlayerTotal = 16;
    krandel::Hit(state, table);
    // "disable" comes straight after the card that busts, before the cover is lifted.
    const std::vector<std::string> expected{"show 2", "disable", "hide cover", "show 9",
                                            "line Dealer:  19 . Dealer Wins."};
    EXPECT_EQ(table.calls, expected);
    EXPECT_EQ(state.PlayerTotal, 26);
}

TEST(HitAndStay, AFullRowTakesNoMoreCards) {
    // Four aces and three twos make 20; the eighth card, a 3, softens an ace: 13.
    GameState state = Dealt({"", {1, 1, 1, 1, 2, 2, 2, 3}, {10, 9}, 0, {}, {}});
    RecordingSurface table;
    // Eight Hits fill every player slot, and each records exactly one call.
    for (int click = 0; click < 8; ++click) {
        krandel::Hit(state, table);
    }
    EXPECT_EQ(state.PlayerTotal, 13);
    EXPECT_EQ(table.calls.size(), 8u);

    // Hits on a full row must leave the table and the total unchanged.
    krandel::Hit(state, table);
    krandel::Hit(state, table);
    EXPECT_EQ(table.calls.size(), 8u) << "nothing is shown again and nothing is counted";
    EXPECT_EQ(state.PlayerTotal, 13);
}
