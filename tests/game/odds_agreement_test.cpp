// The exact chances against the game itself. From a few thousand random situations, deals with
// the unseen cards shuffled into the free slots are played through the real OpeningDeal, Hit
// and Stay: once staying at once, once hitting and then always taking the better move. Every
// chance must agree with its frequency within 4 standard errors.
#include "hand_outcome.h"
#include "null_surface.h"
#include "odds.h"
#include "scripted_random.h"
#include "seen_cards.h"
#include "turn_rules.h"
#include "turns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

using krandel::GameState;
using krandel::Move;
using krandel::Odds;
using krandel::Result;
using krandel::SeenCards;

namespace {

constexpr int kSituations = 2000;
constexpr int kDeals = 20000;

std::vector<Card> FullDeck() {
    std::vector<Card> deck;
    for (int rank = 1; rank <= 13; ++rank) {
        for (int suit = 1; suit <= 4; ++suit) {
            deck.push_back({rank, suit});
        }
    }
    return deck;
}

template <typename Container>
auto Pick(Container& from, std::mt19937_64& random) {
    return std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random);
}

// A random up card, and player's cards each drawn among those that leave the turn open.
SeenCards RandomSituation(std::size_t playerCards, std::mt19937_64& random) {
    for (;;) {
        std::vector<Card> deck = FullDeck();
        SeenCards seen;
        const std::size_t up = Pick(deck, random);
        seen.dealerUp = deck[up];
        deck.erase(deck.begin() + up);
        while (seen.player.size() < playerCards) {
            std::vector<std::size_t> open;
            for (std::size_t i = 0; i < deck.size(); ++i) {
                SeenCards next = seen;
                next.player.push_back(deck[i]);
                if (!krandel::PlayerTurnEnds(krandel::StateOf(next))) {
                    open.push_back(i);
                }
            }
            if (open.empty()) {
                break;
            }
            const std::size_t card = open[Pick(open, random)];
            seen.player.push_back(deck[card]);
            deck.erase(deck.begin() + card);
        }
        if (seen.player.size() == playerCards) {
            return seen;
        }
    }
}

std::string Text(const SeenCards& seen) {
    static constexpr const char* kRanks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                             "7", "8", "9", "10", "J", "Q", "K"};
    static constexpr char kSuits[] = " sdch";
    std::ostringstream text;
    for (const Card& card : seen.player) {
        text << (&card == &seen.player.front() ? "" : ",") << kRanks[card.rank]
             << kSuits[card.suit];
    }
    text << " against " << kRanks[seen.dealerUp.rank] << kSuits[seen.dealerUp.suit];
    return text.str();
}

// How often each result came, staying at once and hitting, and how often the hit busted.
struct Tally {
    std::array<int, 3> stay{};
    std::array<int, 3> hit{};
    int busts = 0;
};

int IndexOf(Result result) {
    return static_cast<int>(result);
}

// Deals one situation again and again: its cards in their slots, the unseen cards shuffled into
// the rest, played through the game's own turns.
class Table {
public:
    Table(const SeenCards& seen, std::uint64_t seed) : seen_(seen), random_(seed) {
        for (const Card& card : FullDeck()) {
            if (card != seen.dealerUp &&
                std::ranges::find(seen.player, card) == seen.player.end()) {
                unseen_.push_back(card);
            }
        }
    }

    // The situation on the table, as the opening deal and the hits leave it; nothing when the
    // game placed the cards elsewhere than they were dealt from.
    std::optional<GameState> Deal() {
        const std::size_t seenCount = seen_.player.size();
        const std::size_t needed = krandel::kSlotCount - seenCount - 1;
        for (std::size_t i = 0; i < needed; ++i) {
            const std::size_t j =
                std::uniform_int_distribution<std::size_t>(i, unseen_.size() - 1)(random_);
            std::swap(unseen_[i], unseen_[j]);
        }
        auto next = unseen_.begin();
        for (int slot = 0; slot < krandel::kSlotCount; ++slot) {
            if (slot < static_cast<int>(seenCount)) {
                cards_[slot] = seen_.player[slot];
            } else if (slot == krandel::kDealerUpSlot) {
                cards_[slot] = seen_.dealerUp;
            } else {
                cards_[slot] = *next++;
            }
        }
        dealing_.Deal(cards_);
        GameState state;
        krandel::OpeningDeal(state, table_, dealing_);
        for (std::size_t hit = 2; hit < seenCount; ++hit) {
            krandel::Hit(state, table_);
        }
        for (int slot = 0; slot < krandel::kSlotCount; ++slot) {
            if (Card{state.CardRank[slot], state.CardSuit[slot]} != cards_[slot]) {
                return std::nullopt;
            }
        }
        return state;
    }

    Result Stay(GameState state) {
        krandel::Stay(state, table_);
        return krandel::ResultOf(*krandel::HandEnding(state));
    }

    // Hits, then takes the better move until the hand is over.
    Result Hit(GameState state, bool& busted) {
        krandel::Hit(state, table_);
        busted = krandel::PlayerBust(state);
        while (!krandel::HandEnding(state)) {
            if (krandel::PlayerMayHit(state) && BetterMove(state) == Move::Hit) {
                krandel::Hit(state, table_);
            } else {
                krandel::Stay(state, table_);
            }
        }
        return krandel::ResultOf(*krandel::HandEnding(state));
    }

private:
    // The better move depends on the values of the cards taken since the situation, not on
    // their order; each is worked out once.
    Move BetterMove(const GameState& state) {
        std::array<std::int16_t, krandel::kPlayerSlotCount> taken{};
        const auto first = state.CardValue.begin() + seen_.player.size();
        const auto last = state.CardValue.begin() + state.CardIndex;
        std::copy(first, last, taken.begin());
        std::ranges::sort(taken);
        std::uint64_t key = 0;
        for (const std::int16_t value : taken) {
            key = key * 16 + static_cast<std::uint64_t>(value);
        }
        const auto known = moves_.find(key);
        if (known != moves_.end()) {
            return known->second;
        }
        const Move move = krandel::OddsOf(*krandel::SeenCardsOf(state)).best;
        moves_.emplace(key, move);
        return move;
    }

    SeenCards seen_;
    std::mt19937_64 random_;
    std::vector<Card> unseen_;
    std::array<Card, krandel::kSlotCount> cards_{};
    DealingRandom dealing_;
    NullSurface table_;
    std::unordered_map<std::uint64_t, Move> moves_;
};

struct Measured {
    SeenCards seen;
    Odds odds;
    Tally tally;
    bool dealtAsGiven = true;
};

Measured Measure(int situation) {
    std::mt19937_64 random(0x6b72616e64656cULL + static_cast<std::uint64_t>(situation));
    // Every count of player's cards in turn, so that long hands come as often as short ones.
    const std::size_t playerCards = 2 + situation % (krandel::kPlayerSlotCount - 1);
    Measured measured;
    measured.seen = RandomSituation(playerCards, random);
    measured.odds = krandel::OddsOf(measured.seen);
    Table table(measured.seen, random());
    for (int deal = 0; deal < kDeals; ++deal) {
        const std::optional<GameState> dealt = table.Deal();
        if (!dealt) {
            measured.dealtAsGiven = false;
            return measured;
        }
        ++measured.tally.stay[IndexOf(table.Stay(*dealt))];
        bool busted = false;
        ++measured.tally.hit[IndexOf(table.Hit(*dealt, busted))];
        measured.tally.busts += busted;
    }
    return measured;
}

double StandardError(double chance) {
    return std::sqrt(std::max(0.0, chance * (1 - chance)) / kDeals);
}

// How many standard errors of kDeals deals a count lies from its chance. Half a deal is given
// away, for a count is whole: a chance of 0 or 1 has no error, and its count must be exact.
double StandardErrors(int count, double chance) {
    const double off = std::max(0.0, std::abs(double(count) / kDeals - chance) - 0.5 / kDeals);
    return off == 0.0 ? 0.0 : off / StandardError(chance);
}

struct Figure {
    const char* name;
    double chance;
    int count;
};

std::vector<Figure> FiguresOf(const Measured& measured) {
    const Odds& odds = measured.odds;
    const Tally& tally = measured.tally;
    return {
        {"Stay win", odds.stay.win, tally.stay[IndexOf(Result::Won)]},
        {"Stay draw", odds.stay.draw, tally.stay[IndexOf(Result::Drawn)]},
        {"Stay lose", odds.stay.lose, tally.stay[IndexOf(Result::Lost)]},
        {"Hit win", odds.hit.win, tally.hit[IndexOf(Result::Won)]},
        {"Hit draw", odds.hit.draw, tally.hit[IndexOf(Result::Drawn)]},
        {"Hit lose", odds.hit.lose, tally.hit[IndexOf(Result::Lost)]},
        {"Next card busts", odds.nextCardBusts, tally.busts},
    };
}

} // namespace

TEST(OddsAgreement, EveryChanceMatchesTheGamesOwnDealsWithinFourStandardErrors) {
    std::vector<Measured> measured(kSituations);
    constexpr int kThreads = 2;
    std::vector<std::thread> threads;
    for (int first = 0; first < kThreads; ++first) {
        threads.emplace_back([&measured, first] {
            for (int situation = first; situation < kSituations; situation += kThreads) {
                measured[situation] = Measure(situation);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    double largest = 0;
    // Summed over the situations, a bias too small to show in any one of them still shows: the
    // sum of n differences, each in its own standard errors, is within 4 * sqrt(n).
    std::vector<double> summed(FiguresOf(measured.front()).size());
    std::vector<int> summands(summed.size());
    for (const Measured& one : measured) {
        ASSERT_TRUE(one.dealtAsGiven) << Text(one.seen) << ": the deal did not put the cards "
                                      << "where they were dealt from";
        const std::vector<Figure> figures = FiguresOf(one);
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const Figure& figure = figures[i];
            const double errors = StandardErrors(figure.count, figure.chance);
            largest = std::max(largest, errors);
            EXPECT_LE(errors, 4.0) << Text(one.seen) << ": " << figure.name << " " << figure.chance
                                   << ", in " << kDeals << " deals " << figure.count;
            // Only where a count spreads widely enough to be near normal.
            if (kDeals * figure.chance * (1 - figure.chance) >= 10) {
                summed[i] +=
                    (double(figure.count) / kDeals - figure.chance) / StandardError(figure.chance);
                ++summands[i];
            }
        }
    }
    for (std::size_t i = 0; i < summed.size(); ++i) {
        EXPECT_LE(std::abs(summed[i]), 4.0 * std::sqrt(summands[i]))
            << FiguresOf(measured.front())[i].name << " summed over " << summands[i]
            << " situations";
    }
    std::cout << kSituations << " situations of " << kDeals << " deals each; the largest "
              << "difference was " << largest << " standard errors\n";
}
