/*
 * Plays scripted hands through OpeningDeal, Hit and Stay against a recording table. It checks the
 * lines written, the Ending that HandEnding reports, and the Result that ResultOf maps it to. Deal
 * turns each Hand's ranks into the draws ScriptedRandom feeds to the opening deal, so the cards
 * land where the Hand says. HandEnding must also stay empty at each point before the last line is
 * written.
 */
#include "hand_outcome.h"
#include "recording_surface.h"
#include "scripted_random.h"
#include "turns.h"

#include <gtest/gtest.h>

using krandel::Ending;
using krandel::Result;

namespace {

struct Hand {
    const char* name;
    std::vector<int> player; // ranks from slot 0 on, all spades
    std::vector<int> dealer; // ranks from slot 8 on, all hearts
    int hits;                // Hit Me presses after the opening deal; then Stay unless it is over
    std::vector<std::string> lines;
    Ending ending;
    Result result;
};

// The draws of a deal with these ranks; the slots left over get diamonds and clubs, which
// neither hand uses, so no card comes twice.
std::deque<double> Deal(const Hand& hand) {
    // The filler counter runs across both rows: 0 to 12 give diamonds of rank 1 to 13, and from 13
    // on give clubs, so no two filler cards are the same.
    std::vector<Card> cards;
    int filler = 0;
    auto fill = [&](const std::vector<int>& ranks, int suit) {
        for (int i = 0; i < krandel::kPlayerSlotCount; ++i, ++filler) {
            cards.push_back(i < static_cast<int>(ranks.size())
                                ? Card{ranks[i], suit}
                                : Card{filler % 13 + 1, filler < 13 ? 2 : 3});
        }
    };
    // Spades (1) for the player and hearts (4) for the dealer; neither hand's row uses the filler
    // suits.
    fill(hand.player, 1);
    fill(hand.dealer, 4);
    return DrawsFor(cards);
}

const Hand kHands[] = {
    {"two-card 21 beats the dealer's 21",
     {1, 13},
     {13, 1},
     0,
     {"21! You Win!"},
     Ending::TwoCardTwentyOne,
     Result::Won},
    {"later 21 ties the dealer's two-card 21",
     {5, 6, 13},
     {13, 1},
     1,
     {"21!", "Sorry... it's a draw!"},
     Ending::TwentyOneTie,
     Result::Drawn},
    {"later 21 against a dealer who stands lower",
     {5, 6, 13},
     {10, 5},
     1,
     {"21!", "Dealer Total:  15 .", "You win!"},
     Ending::PlayerWins,
     Result::Won},
    {"later 21 against a dealer who draws to 21",
     {5, 6, 13},
     {10, 4, 7},
     1,
     {"21!", "Dealer Total:  21 .", "Draw."},
     Ending::Draw,
     Result::Drawn},
    {"bust",
     {10, 6, 9},
     {10, 7},
     1,
     {"Dealer:  17 . Dealer Wins."},
     Ending::PlayerBust,
     Result::Lost},
    {"bust against the dealer's two-card 21",
     {10, 6, 9},
     {1, 13},
     1,
     {"Dealer:  21 . Dealer Wins."},
     Ending::PlayerBust,
     Result::Lost},
    {"dealer bust",
     {10, 8},
     {10, 4, 9},
     0,
     {"Dealer Total:  23 .", "You win!"},
     Ending::DealerBust,
     Result::Won},
    {"dealer wins",
     {10, 2},
     {10, 5},
     0,
     {"Dealer Total:  15 .", "Dealer wins."},
     Ending::DealerWins,
     Result::Lost},
    {"you win",
     {10, 9},
     {10, 7},
     0,
     {"Dealer Total:  17 .", "You win!"},
     Ending::PlayerWins,
     Result::Won},
    {"draw", {10, 7}, {10, 2, 5}, 0, {"Dealer Total:  17 .", "Draw."}, Ending::Draw, Result::Drawn},
};

class HandOutcome : public testing::TestWithParam<Hand> {};

// Each hand is played as the table plays it; until the result is written there is no ending.
TEST_P(HandOutcome, IsDecidedWhenTheResultIsWritten) {
    const Hand& hand = GetParam();
    krandel::GameState state;
    RecordingSurface table;
    ScriptedRandom random(Deal(hand));

    // The opening deal can already end the hand; a two-card 21 writes its line here.
    krandel::OpeningDeal(state, table, random);
    for (int hit = 0; hit < hand.hits; ++hit) {
        EXPECT_EQ(krandel::HandEnding(state), std::nullopt) << "before hit " << hit + 1;
        krandel::Hit(state, table);
    }
    // A written line means the hand ended on its own through 21 or a bust, so Stay is pressed only
    // while nothing has been written.
    if (table.Lines().empty()) {
        EXPECT_EQ(krandel::HandEnding(state), std::nullopt) << "before Stay";
        krandel::Stay(state, table);
    }

    EXPECT_EQ(table.Lines(), hand.lines);
    ASSERT_EQ(krandel::HandEnding(state), hand.ending);
    EXPECT_EQ(krandel::ResultOf(hand.ending), hand.result);
}

// gtest allows only letters, digits and underscores in test names, so every other character of the
// hand's name becomes an underscore.
INSTANTIATE_TEST_SUITE_P(EveryEnding, HandOutcome, testing::ValuesIn(kHands), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
});

TEST(HandOutcomeOf, AFreshOrResetGameHasNoEnding) {
    krandel::GameState state;
    EXPECT_EQ(krandel::HandEnding(state), std::nullopt);
    // Fields are set as they would be in the middle of a hand, to show that ResetGame also clears
    // whatever HandEnding reads.
    state.CardIndex = krandel::kHoleSlot;
    state.PlayerTotal = 18;
    krandel::ResetGame(state);
    EXPECT_EQ(krandel::HandEnding(state), std::nullopt);
}

} // namespace
