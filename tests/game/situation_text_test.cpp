/*
 * Tests ParseSituation, which reads the player's comma-separated cards and the dealer's up card.
 * It returns either SeenCards or a RefusedSituation giving the reason and, for card faults, the
 * offending piece. A fixed table pins the exact result for each text. A seeded random run then
 * checks every text that is read: two to eight cards, no card repeated, none equal to the up card,
 * and a hand the player can still play.
 */
#include "situation_text.h"
#include "turn_rules.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <variant>

using krandel::Card;
using krandel::Refusal;
using krandel::RefusedSituation;
using krandel::SeenCards;

namespace {

// One table row: the two texts exactly as passed to ParseSituation, and the whole expected result,
// compared with == on the variant.
struct Text {
    std::string player;
    std::string dealer;
    // A situation read: the player's cards and the up card. Refused: why, and the card at fault.
    std::variant<SeenCards, RefusedSituation> read;
};

SeenCards Seen(std::vector<Card> player, Card up) {
    return {std::move(player), up};
}

// The card defaults to empty for refusals about the count or the total, which name no card.
RefusedSituation Refused(Refusal reason, std::string card = {}) {
    return {reason, std::move(card)};
}

// Cards are {rank, suit}, so 10h is {10, 4}, 6s is {6, 1}, 9c is {9, 3}, qh is {12, 4} and As is
// {1, 1}. Case is ignored and spaces around a piece are dropped. The first bad piece is named as
// it stands, so an empty piece gives "" and a trailing NUL stays in the name.
const Text kTexts[] = {
    {"10h,6s", "9c", Seen({{10, 4}, {6, 1}}, {9, 3})},
    {"aS, 2D ,10C", " qh", Seen({{1, 1}, {2, 2}, {10, 3}}, {12, 4})},
    {"As,Ad,Ac,Ah,2s,2d,2c,2h", "Kc", // eight cards, the aces softened to 12
     Seen({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}, {13, 3})},
    {"1h,6s", "9c", Refused(Refusal::NotACard, "1h")},
    {"10x,6s", "9c", Refused(Refusal::NotACard, "10x")},
    {"100h,6s", "9c", Refused(Refusal::NotACard, "100h")},
    {"h,6s", "9c", Refused(Refusal::NotACard, "h")},
    {"10h,,6s", "9c", Refused(Refusal::NotACard, "")},
    {"10h,6s,", "9c", Refused(Refusal::NotACard, "")},
    {"10h 6s", "9c", Refused(Refusal::NotACard, "10h 6s")},
    {"10h,6s", "", Refused(Refusal::NotACard, "")},
    {"10h,6s", "9c,2h", Refused(Refusal::NotACard, "9c,2h")},
    {std::string("10h,6s\0", 7), "9c", Refused(Refusal::NotACard, std::string("6s\0", 3))},
    {"10h,\xff\xfe", "9c", Refused(Refusal::NotACard, "\xff\xfe")},
    {"10h,6s,10H", "9c", Refused(Refusal::CardTwice, "10H")},
    {"10h,6s", "6S", Refused(Refusal::CardTwice, "6S")},
    {"10h", "9c", Refused(Refusal::TooFewCards)},
    {"", "9c", Refused(Refusal::TooFewCards)},
    {"2s,2d,2c,2h,3s,3d,3c,3h,4s", "9c", Refused(Refusal::TooManyCards)},
    {"As,Kd", "9c", Refused(Refusal::HandOver)},     // 21 with two cards
    {"5s,6d,10c", "9c", Refused(Refusal::HandOver)}, // 21 with three
    {"10s,6d,9c", "2h", Refused(Refusal::HandOver)}, // bust
    {"Ks,Ad,5c", "9c", Refused(Refusal::HandOver)},  // over at 21 before the 5 would soften it
};

} // namespace

// The trace quotes both texts, so a failure shows which row broke.
TEST(SituationText, EachTextIsReadOrRefusedForItsReason) {
    for (const Text& text : kTexts) {
        SCOPED_TRACE("\"" + text.player + "\" \"" + text.dealer + "\"");
        EXPECT_TRUE(krandel::ParseSituation(text.player, text.dealer) == text.read);
    }
}

// Whatever the text, a situation read is one the player can still play.
TEST(SituationText, AnyTextReadIsAPlayableHand) {
    // Ranks and suits appear in both cases, so case folding is exercised.
    const std::vector<std::string> ranks{"A", "a",  "2", "3", "4", "5", "6", "7", "8",
                                         "9", "10", "J", "j", "Q", "q", "K", "k"};
    const std::vector<std::string> suits{"s", "S", "d", "D", "c", "C", "h", "H"};
    // Pieces that spoil a card or a separator, including an empty piece, whitespace and a lone
    // NUL.
    const std::vector<std::string> junk{"",   "1h", "x",    " ",
                                        "\t", "10", "\xff", std::string(1, '\0')};
    // A fixed seed makes every run draw the same texts.
    std::mt19937 random(25);
    auto pick = [&random](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    std::uniform_int_distribution<int> pieces(0, 10);
    std::uniform_int_distribution<int> percent(0, 99);
    int read = 0;
    for (int attempt = 0; attempt < 20000; ++attempt) {
        std::string player;
        // Zero to ten pieces per text. Each piece is a card 90% of the time, and separators are a
        // comma 95% of the time, so many texts still read.
        for (int n = pieces(random); n > 0; --n) {
            player += percent(random) < 90 ? pick(ranks) + pick(suits) : pick(junk);
            if (n > 1) {
                player += percent(random) < 95 ? "," : pick(junk);
            }
        }
        // The up card is always 9c, so a player's 9c must be refused rather than read.
        const auto result = krandel::ParseSituation(player, "9c");
        const auto* seen = std::get_if<SeenCards>(&result);
        if (!seen) {
            continue;
        }
        ++read;
        SCOPED_TRACE(player);
        // The up card goes into the set too. The size equals player cards plus one only when no
        // card repeats, including against the up card.
        std::set<std::pair<int, int>> distinct{{seen->dealerUp.rank, seen->dealerUp.suit}};
        for (const Card& card : seen->player) {
            distinct.insert({card.rank, card.suit});
        }
        EXPECT_EQ(distinct.size(), seen->player.size() + 1);
        EXPECT_GE(seen->player.size(), 2u);
        EXPECT_LE(seen->player.size(), 8u);
        // A read hand must not already be over, whether at 21 or bust.
        EXPECT_FALSE(krandel::PlayerTurnEnds(krandel::StateOf(*seen)));
    }
    // Guards against a draw so noisy that almost nothing is read and the checks above prove
    // little.
    EXPECT_GT(read, 100) << "the pieces make situations often enough to tell";
}
