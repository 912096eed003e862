/*
 * Tests ShuffleSlots, which fills the sixteen slots of a GameState with distinct cards drawn from
 * a random source and gives the table each slot's face. Scripted draws pin exact picks at the ends
 * of [0, 1) and at floating-point boundaries. Seeded, all-zero and all-highest draws check that
 * every deal is well formed. Numbered deals 1 to 200,000 check that each card is equally likely in
 * each slot, and each ordered pair in the first two slots, within 5 standard errors.
 */
#include "dealt_cards.h"
#include "null_surface.h"
#include "numbered_deals.h"
#include "recording_surface.h"
#include "scripted_random.h"
#include "seeded_random.h"
#include "shuffle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <utility>

using krandel::GameState;
using krandel::kSlotCount;

namespace {

// The largest double below 1, which is also the highest value UnitInterval returns.
const double kBelowOne = std::nextafter(1.0, 0.0);

// Steps a boundary such as 13/52 down by one ulp, so the draw lands on the card just before that
// boundary.
double Below(double r) {
    return std::nextafter(r, 0.0);
}

// Slot i uses the i-th draw, so callers give kSlotCount values.
GameState ShuffleWith(std::deque<double> draws, RecordingSurface& table) {
    ScriptedRandom random(std::move(draws));
    GameState state;
    krandel::ShuffleSlots(state, table, random);
    return state;
}

// An ace counts 11, J, Q and K count 10, and every other card counts its rank; rank 12 gives 10.
int ExpectedValue(int rank) {
    return rank == 1 ? 11 : (rank > 10 ? 10 : rank);
}

// The set holds each (rank, suit) once, so a size below kSlotCount means two slots hold the same
// card.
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

// The free cards run spades, diamonds, clubs, hearts, Ace to King in each suit; slot i picks
// place floor(r x (52 - i)) among them.
TEST(Shuffle, AValuePicksItsPlaceAmongTheCardsStillFree) {
    struct Case {
        const char* what;
        std::vector<double> earlier; // the draws of the slots before; any others draw 0
        int slot;
        double r;
        const char* card;
    };
    // "placed cards are skipped": slots 0 and 1 draw 0 and take AS and 2S, so a 0 at slot 2 takes
    // 3S.
    const Case cases[] = {
        {"0 takes the first card", {}, 0, 0.0, "AS"},
        {"just below 1 takes the last", {}, 0, kBelowOne, "KH"},
        {"13/52 is the boundary to the 14th card", {}, 0, 13.0 / 52, "AD"},
        {"just below it the 13th", {}, 0, Below(13.0 / 52), "KS"},
        // Products taken in double precision, which numbered deals rely on: 15/52 as a double
        // times 52 falls just short of 15, while 7/52 as a double lies below 7/52 and yet its
        // product rounds up to 7 (a wider product would give the 7 of spades).
        {"a product just short of a boundary", {}, 0, 15.0 / 52, "2D"},
        {"a product rounded up to a boundary", {}, 0, 7.0 / 52, "8S"},
        {"placed cards are skipped", {}, 2, 0.0, "3S"},
        {"the last card still free", {kBelowOne}, 1, kBelowOne, "QH"},
        {"12/51 after the Ace of spades is gone", {}, 1, 12.0 / 51, "AD"},
        {"a half twice", {0.5}, 1, 0.5, "KD"}, // the Ace of clubs, then 25.5 of 51
        {"the last slot picks among 37", {}, 15, 1.0 / 37, "4D"},
        {"just below that boundary", {}, 15, Below(1.0 / 37), "3D"},
        {"the last slot's last card", {}, 15, kBelowOne, "KH"},
    };
    // Keeps the earlier draws, pads them with zeros up to the slot, places r there and pads with
    // zeros to the end. In "a half twice", slot 0 takes place 26 of 52, the Ace of clubs; slot 1
    // takes floor(25.5) = 25 of the 51 left, the King of diamonds.
    for (const Case& c : cases) {
        std::deque<double> draws(c.earlier.begin(), c.earlier.end());
        draws.resize(c.slot);
        draws.push_back(c.r);
        draws.resize(kSlotCount);
        RecordingSurface table;
        const GameState state = ShuffleWith(draws, table);
        EXPECT_EQ(CardName(state.CardRank[c.slot], state.CardSuit[c.slot]), c.card) << c.what;
    }
}

TEST(Shuffle, EverySlotGetsItsFaceInSlotOrderAndTheCardsTheirValues) {
    RecordingSurface table;
    // Only the first three cards are scripted; the later slots are checked by
    // ExpectAWellFormedDeal.
    const GameState state = ShuffleWith(DealStartingWith({{1, 4}, {12, 1}, {10, 2}}), table);
    ASSERT_EQ(table.calls.size(), static_cast<size_t>(kSlotCount));
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(table.calls[slot], "face " + std::to_string(slot) + " " +
                                         std::to_string(state.CardRank[slot]) + " " +
                                         std::to_string(state.CardSuit[slot]));
    }
    const std::vector<std::string> cards = DealtCards(state);
    EXPECT_EQ(std::vector(cards.begin(), cards.begin() + 3),
              (std::vector<std::string>{"AH", "QS", "10D"}));
    // Ace 11, Queen 10, ten 10.
    EXPECT_EQ(state.CardValue[0], 11);
    EXPECT_EQ(state.CardValue[1], 10);
    EXPECT_EQ(state.CardValue[2], 10);
    ExpectAWellFormedDeal(state);
}

TEST(Shuffle, EveryDealHoldsSixteenDistinctCardsWithTheirValues) {
    // Every value at either end of [0, 1), and many ordinary deals.
    RecordingSurface table;
    // All zeros take the first free card each time and all-highest take the last, and both must
    // still give distinct cards.
    ExpectAWellFormedDeal(ShuffleWith(std::deque<double>(kSlotCount, 0.0), table));
    ExpectAWellFormedDeal(ShuffleWith(std::deque<double>(kSlotCount, kBelowOne), table));

    for (unsigned seed = 0; seed < 2000; ++seed) {
        SeededRandom random(seed);
        GameState state;
        krandel::ShuffleSlots(state, table, random);
        ExpectAWellFormedDeal(state);
        // An ASSERT inside the helper returns only from the helper, so the fatal failure is caught
        // here to stop the loop and name the seed.
        if (HasFatalFailure()) {
            FAIL() << "seed " << seed;
        }
    }
}

namespace {

constexpr int kCards = 52;

// Spades first, 13 to a suit: rank 1 of suit 2 gives index 13.
int CardIndex(const GameState& state, int slot) {
    return (state.CardSuit[slot] - 1) * 13 + state.CardRank[slot] - 1;
}

// Inverts CardIndex.
std::string NameOf(int cardIndex) {
    return CardName(cardIndex % 13 + 1, cardIndex / 13 + 1);
}

// How far a count lies from what a fair deck gives, in standard errors.
double Deviation(long count, long trials, double chance) {
    // The binomial spread: |count − n·p| / sqrt(n·p·(1−p)). At 1/52 over 200,000 deals this
    // expects 3846.2 with an error of about 61.4.
    const double expected = static_cast<double>(trials) * chance;
    return std::abs(static_cast<double>(count) - expected) /
           std::sqrt(static_cast<double>(trials) * chance * (1.0 - chance));
}

} // namespace

// Deals 1 to 200,000 from the program's own generator: small neighbouring numbers are the seeds
// least like random ones that a player can ask for.
TEST(Shuffle, EveryCardIsAsLikelyInEverySlotAndEveryPairInTheFirstTwo) {
    constexpr long kDeals = 200000;
    std::vector<std::array<long, kCards>> inSlot(kSlotCount);
    // A 52 × 52 table, indexed by the first card and then the second.
    std::vector<std::array<long, kCards>> pairs(kCards); // slot 0's card, then slot 1's
    krandel::NumberedDeals deals;
    NullSurface table;
    for (long number = 1; number <= kDeals; ++number) {
        // Asking for the number first makes the next seeding play that numbered deal.
        deals.PlayNext(static_cast<krandel::DealNumber>(number));
        deals.SeedFromClock();
        GameState state;
        krandel::ShuffleSlots(state, table, deals);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            ++inSlot[slot][CardIndex(state, slot)];
        }
        ++pairs[CardIndex(state, 0)][CardIndex(state, 1)];
    }

    double worst = 0;
    std::string where;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int card = 0; card < kCards; ++card) {
            const double deviation = Deviation(inSlot[slot][card], kDeals, 1.0 / kCards);
            if (deviation > worst) {
                worst = deviation;
                where = NameOf(card) + " in slot " + std::to_string(slot);
            }
        }
    }
    // The worst of 16 × 52 = 832 counts must stay under 5 standard errors.
    EXPECT_LT(worst, 5.0) << where << ": " << worst << " standard errors off";

    worst = 0;
    for (int first = 0; first < kCards; ++first) {
        // One card cannot fill both slots, so the diagonal must be exactly zero.
        EXPECT_EQ(pairs[first][first], 0) << NameOf(first) << " dealt twice";
        for (int second = 0; second < kCards; ++second) {
            if (second == first) {
                continue;
            }
            const double deviation =
                Deviation(pairs[first][second], kDeals, 1.0 / (kCards * (kCards - 1)));
            if (deviation > worst) {
                worst = deviation;
                where = NameOf(first) + " then " + NameOf(second);
            }
        }
    }
    EXPECT_LT(worst, 5.0) << where << ": " << worst << " standard errors off";
}
