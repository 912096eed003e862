#include "odds.h"
#include "recording_surface.h"
#include "scripted_random.h"
#include "situation_text.h"
#include "turns.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <variant>

using krandel::Chances;
using krandel::Move;
using krandel::Odds;
using krandel::SeenCards;

namespace {

SeenCards Situation(const char* player, const char* up) {
    return std::get<SeenCards>(krandel::ParseSituation(player, up));
}

void ExpectChances(const Chances& actual, const Chances& expected) {
    constexpr double kExact = 1e-12;
    EXPECT_NEAR(actual.win, expected.win, kExact);
    EXPECT_NEAR(actual.draw, expected.draw, kExact);
    EXPECT_NEAR(actual.lose, expected.lose, kExact);
}

struct Worked {
    const char* name;
    const char* player;
    const char* up;
    Chances stay;
    std::optional<Chances> hit;
    double nextCardBusts;
    std::optional<Move> best;
};

// Two hands of 20 against a ten, with 49 cards unseen.
//
// Kh Qs against 10h leaves 4 aces, 4 of each of 2 to 9 and 13 ten-valued cards. The hole card
// settles most of it: a ten (13/49) makes the dealer's 20, a draw; an ace (4/49) makes 21, a
// loss; a 5 to 9 (20/49) makes 15 to 19, where the dealer stands, a win. After a 2, 3 or 4
// (4/49 each) the dealer draws on 12, 13 or 14 from the 48 cards left, and reaches 20 with
//   from 14: a 6                                        4/48
//   from 13: a 7, or an ace (14 again) then a 6          4/48 + 4/48 * 4/47
//   from 12: an 8; an ace (13) then a 7, or a second     4/48 + 4/48 * (4/47 + 3/47 * 4/46)
//            ace (14) then a 6; a 2 (14) then a 6             + 3/48 * 4/47
// S = 12/48 + 44/(48*47) + 48/(48*47*46) in all, and 21 with the same chance, one rank up
// each time. So Stay draws with 13/49 + 4/49 * S, loses with 4/49 + 4/49 * S and wins
// otherwise. Every card but an ace (45/49) busts the player; an ace makes a 21 of three cards,
// which wins unless the dealer gets to 21 too, with the 48 cards left after it (3 aces):
// P21 = 3/48 + 4/48 * (12/47 + 36/(47*46) + 24/(47*46*45)), the 3/48 a two-card 21.
//
// As 9d against 10h leaves 3 aces, 3 nines and 15 ten-valued cards; the same steps give
// 15/49 + 4/49 * D for a draw and 3/49 + 4/49 * L for a loss, with
// D = 12/48 + 36/(48*47) + 24/(48*47*46) and L = 11/48 + 36/(48*47) + 24/(48*47*46): there
// are only three 9s to take 12 to 21. The ace counts 1 as soon as a card would pass 21, so no
// card busts the soft 20.
constexpr double S = 12.0 / 48 + 44.0 / (48 * 47) + 48.0 / (48 * 47 * 46);
constexpr double P21 = 3.0 / 48 + 4.0 / 48 * (12.0 / 47 + 36.0 / (47 * 46) + 24.0 / (47 * 46 * 45));
constexpr double D = 12.0 / 48 + 36.0 / (48 * 47) + 24.0 / (48 * 47 * 46);
constexpr double L = 11.0 / 48 + 36.0 / (48 * 47) + 24.0 / (48 * 47 * 46);

const Worked kWorked[] = {
    {"a hard 20 against a ten",
     "Kh,Qs",
     "10h",
     {1 - (13.0 / 49 + 4.0 / 49 * S) - (4.0 / 49 + 4.0 / 49 * S), 13.0 / 49 + 4.0 / 49 * S,
      4.0 / 49 + 4.0 / 49 * S},
     Chances{4.0 / 49 * (1 - P21), 4.0 / 49 * P21, 45.0 / 49},
     45.0 / 49,
     Move::Stay},
    {"a soft 20 against a ten",
     "As,9d",
     "10h",
     {1 - (15.0 / 49 + 4.0 / 49 * D) - (3.0 / 49 + 4.0 / 49 * L), 15.0 / 49 + 4.0 / 49 * D,
      3.0 / 49 + 4.0 / 49 * L},
     std::nullopt,
     0.0,
     std::nullopt},
};

} // namespace

TEST(Odds, HandWorkedSituations) {
    for (const Worked& worked : kWorked) {
        SCOPED_TRACE(worked.name);
        const Odds odds = krandel::OddsOf(Situation(worked.player, worked.up));
        ExpectChances(odds.stay, worked.stay);
        if (worked.hit) {
            ExpectChances(odds.hit, *worked.hit);
        }
        EXPECT_NEAR(odds.nextCardBusts, worked.nextCardBusts, 1e-12);
        if (worked.best) {
            EXPECT_EQ(odds.best, *worked.best);
        }
    }
}

// Four aces and three 2s make a soft 20 of seven cards. The eighth card counts and takes no
// ace back to 11, so it cannot bust the hand; after it the player stays, whatever the total.
TEST(Odds, AfterTheEighthCardThePlayerStays) {
    const SeenCards seven = Situation("As,Ad,Ac,Ah,2s,2d,2c", "10h");
    const Odds odds = krandel::OddsOf(seven);
    EXPECT_EQ(odds.nextCardBusts, 0.0);

    Chances afterEighth;
    int unseen = 0;
    for (int rank = 1; rank <= 13; ++rank) {
        for (int suit = 1; suit <= 4; ++suit) {
            const Card card{rank, suit};
            if (card == seven.dealerUp ||
                std::ranges::find(seven.player, card) != seven.player.end()) {
                continue;
            }
            SeenCards eight = seven;
            eight.player.push_back(card);
            const Odds full = krandel::OddsOf(eight);
            EXPECT_EQ(full.best, Move::Stay);
            EXPECT_EQ(full.nextCardBusts, 0.0);
            EXPECT_EQ(full.hit.win, full.stay.win) << "Hit takes no ninth card";
            afterEighth.win += full.stay.win;
            afterEighth.draw += full.stay.draw;
            afterEighth.lose += full.stay.lose;
            ++unseen;
        }
    }
    ASSERT_EQ(unseen, 44);
    ExpectChances(odds.hit,
                  {afterEighth.win / unseen, afterEighth.draw / unseen, afterEighth.lose / unseen});
}

TEST(Odds, SeenCardsAreTheCountedPlayerCardsAndTheUpCardWhileTheHandIsOpen) {
    krandel::GameState state;
    EXPECT_FALSE(krandel::SeenCardsOf(state)) << "nothing is dealt yet";

    ScriptedRandom random(DealStartingWith(
        {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 2}, {13, 2}}));
    RecordingSurface table;
    krandel::OpeningDeal(state, table, random);
    krandel::Hit(state, table);
    const std::optional<SeenCards> seen = krandel::SeenCardsOf(state);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->player, (std::vector<Card>{{2, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(seen->dealerUp, (Card{10, 2}));

    krandel::Stay(state, table);
    EXPECT_FALSE(krandel::SeenCardsOf(state)) << "the hand is over";
}
