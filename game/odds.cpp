#include "odds.h"

#include "card_pack.h"
#include "dealer_ends.h"
#include "key_hash.h"
#include "turn_rules.h"

#include <unordered_map>

namespace krandel {

namespace {

double Edge(const Chances& chances) {
    return chances.win - chances.lose;
}

void Add(Chances& sum, Result result, double chance) {
    switch (result) {
    case Result::Won:
        sum.win += chance;
        break;
    case Result::Drawn:
        sum.draw += chance;
        break;
    case Result::Lost:
        sum.lose += chance;
        break;
    }
}

void Add(Chances& sum, const Chances& part, double chance) {
    sum.win += part.win * chance;
    sum.draw += part.draw * chance;
    sum.lose += part.lose * chance;
}

// The player's next card, counted as Hit counts it.
GameState AfterCard(GameState state, std::int16_t value) {
    state.CardValue[state.CardIndex] = value;
    CountPlayerCard(state);
    if (!PlayerTurnEnds(state)) {
        ++state.CardIndex;
    }
    return state;
}

constexpr int kNoHand = -1;

// A hand the player can come to by hitting, with the cards that are still unseen then.
struct PlayerHand {
    PlayerHand(const GameState& state, const Pack& unseen) : state(state), unseen(unseen) {}

    GameState state;
    Pack unseen;
    // The hand after a card of each kind. A card that ends the turn with a result no dealer's
    // hand changes leads to no hand: its share of Hit's chances is in `settled`.
    std::array<int, kRankCount> next{};
    Chances settled;
    Chances stay;
    Chances best;
};

// The last card made 21 or more and Stay ran by itself.
bool TurnOver(const PlayerHand& hand) {
    return PlayerTurnEnds(hand.state);
}

bool MayHit(const PlayerHand& hand) {
    return !TurnOver(hand) && PlayerMayHit(hand.state);
}

// Hands reached by different orders of the same cards are one hand.
struct HandKey {
    std::array<std::int8_t, kRankCount> unseen;
    std::int16_t total;
    std::int16_t aces;
    std::int16_t cardIndex;
    bool operator==(const HandKey&) const = default;
};

struct HandKeyHash {
    std::size_t operator()(const HandKey& key) const {
        return KeyHash().AddAll(key.unseen).Add(key.total).Add(key.aces).Add(key.cardIndex).Value();
    }
};

// Every hand the player can hit to from the first, each after the hands it comes from.
std::vector<PlayerHand> HandsFrom(const PlayerHand& first, const CardKinds& kinds,
                                  const DealerEnds& dealer) {
    std::vector<PlayerHand> hands{first};
    std::unordered_map<HandKey, int, HandKeyHash> known;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        hands[i].next.fill(kNoHand);
        if (!MayHit(hands[i])) {
            continue;
        }
        const PlayerHand from = hands[i];
        for (int kind = 0; kind < kinds.Count(); ++kind) {
            if (from.unseen.count[kind] == 0) {
                continue;
            }
            const GameState state = AfterCard(from.state, kinds.value[kind]);
            if (PlayerTurnEnds(state)) {
                if (const auto result = dealer.SettledResult(state.PlayerTotal)) {
                    Add(hands[i].settled, *result, from.unseen.ChanceOf(kind));
                    continue;
                }
            }
            const Pack unseen = from.unseen.Without(kind);
            const HandKey key{unseen.count, state.PlayerTotal, state.PlayerAces, state.CardIndex};
            const auto [at, added] = known.try_emplace(key, static_cast<int>(hands.size()));
            if (added) {
                hands.emplace_back(state, unseen);
            }
            hands[i].next[kind] = at->second;
        }
    }
    return hands;
}

// Stay's chances for every hand, the dealer playing for all hands whose result depends on it
// at once.
void WorkOutStay(std::vector<PlayerHand>& hands, const DealerEnds& dealer) {
    std::vector<PlayerHand*> played;
    std::vector<Pack> packs;
    for (PlayerHand& hand : hands) {
        if (const auto result = dealer.SettledResult(hand.state.PlayerTotal)) {
            Add(hand.stay, *result, 1.0);
        } else {
            played.push_back(&hand);
            packs.push_back(hand.unseen);
        }
    }
    const std::vector<double> ends = dealer.EndChances(packs);
    for (std::size_t i = 0; i < played.size(); ++i) {
        const std::vector<Result>& results = dealer.ResultsFor(played[i]->state.PlayerTotal);
        for (int end = 0; end < dealer.EndCount(); ++end) {
            Add(played[i]->stay, results[end], ends[end * played.size() + i]);
        }
    }
}

Chances HitChances(const PlayerHand& hand, const std::vector<PlayerHand>& hands) {
    Chances chances = hand.settled;
    for (std::size_t kind = 0; kind < hand.next.size(); ++kind) {
        if (hand.next[kind] != kNoHand) {
            Add(chances, hands[hand.next[kind]].best, hand.unseen.ChanceOf(kind));
        }
    }
    return chances;
}

double NextCardBusts(const PlayerHand& hand, const CardKinds& kinds) {
    double chance = 0;
    for (int kind = 0; kind < kinds.Count(); ++kind) {
        if (hand.unseen.count[kind] > 0 && PlayerBust(AfterCard(hand.state, kinds.value[kind]))) {
            chance += hand.unseen.ChanceOf(kind);
        }
    }
    return chance;
}

} // namespace

Odds OddsOf(const SeenCards& seen) {
    const CardKinds kinds = CardKinds::FromValueTable();
    const PlayerHand first(StateOf(seen), Pack::Unseen(seen, kinds));
    const DealerEnds dealer(first.state, first.unseen, kinds);
    std::vector<PlayerHand> hands = HandsFrom(first, kinds, dealer);

    WorkOutStay(hands, dealer);
    // Working back, the better move after each card is known before the hand that takes it.
    for (auto hand = hands.rbegin(); hand != hands.rend(); ++hand) {
        hand->best = hand->stay;
        if (MayHit(*hand)) {
            const Chances hit = HitChances(*hand, hands);
            if (Edge(hit) > Edge(hand->stay)) {
                hand->best = hit;
            }
        }
    }

    const PlayerHand& now = hands.front();
    Odds odds;
    odds.stay = now.stay;
    odds.hit = MayHit(now) ? HitChances(now, hands) : now.stay;
    odds.nextCardBusts = MayHit(now) ? NextCardBusts(now, kinds) : 0.0;
    odds.best = Edge(odds.hit) > Edge(odds.stay) ? Move::Hit : Move::Stay;
    return odds;
}

} // namespace krandel
