#include "dealer_ends.h"

#include "key_hash.h"
#include "turn_rules.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace krandel {

namespace {

using KindCounts = std::array<std::int8_t, kRankCount>;

// A point of the dealer's play as the game reaches it, or the dealer's hand at its end.
struct Reached {
    GameState state;
    int slot = kHoleSlot; // where the next card goes; past the last slot at the end
    int cardsTaken = 0;
    KindCounts takenOfKind{};
};

// The dealer's count and the cards the result reads, whatever the order of the cards between.
struct HandKey {
    std::int16_t total;
    std::int16_t aces;
    std::int16_t up;
    std::int16_t hole;
    bool operator==(const HandKey&) const = default;
};

HandKey HandKeyOf(const GameState& state) {
    return {state.DealerTotal, state.DealerAces, state.CardValue[kDealerUpSlot],
            state.CardValue[kHoleSlot]};
}

// What follows a point depends on the cards taken as well: they are no longer in the pack.
struct PointKey {
    KindCounts taken;
    int slot;
    HandKey hand;
    bool operator==(const PointKey&) const = default;
};

struct PointKeyHash {
    std::size_t operator()(const PointKey& key) const {
        return KeyHash()
            .AddAll(key.taken)
            .Add(key.slot)
            .Add(key.hand.total)
            .Add(key.hand.aces)
            .Add(key.hand.up)
            .Add(key.hand.hole)
            .Value();
    }
};

struct HandKeyHash {
    std::size_t operator()(const HandKey& key) const {
        return KeyHash().Add(key.total).Add(key.aces).Add(key.up).Add(key.hole).Value();
    }
};

// Points that take the same cards into the same places are one point.
struct FoldKey {
    KindCounts taken;
    std::array<int, kRankCount> next;
    bool operator==(const FoldKey&) const = default;
};

struct FoldKeyHash {
    std::size_t operator()(const FoldKey& key) const {
        return KeyHash().AddAll(key.taken).AddAll(key.next).Value();
    }
};

struct ResultsHash {
    std::size_t operator()(const std::vector<Result>& results) const {
        KeyHash hash;
        for (const Result result : results) {
            hash.Add(static_cast<int>(result));
        }
        return hash.Value();
    }
};

bool IsEnd(const Reached& reached) {
    return reached.slot > kLastSlot;
}

// The dealer takes a card of this kind into the point's slot, then plays on through the passes
// on which the dealer stands.
Reached Take(const Reached& from, int kind, std::int16_t value) {
    Reached to = from;
    to.state.CardValue[from.slot] = value;
    ++to.cardsTaken;
    ++to.takenOfKind[kind];
    if (from.slot == kHoleSlot) {
        CountDealerOpeningCards(to.state);
        to.slot = kFirstDealerDrawSlot;
    } else {
        AddCard(to.state, Hand::Dealer, from.slot);
        SoftenAces(to.state, Hand::Dealer);
        ++to.slot;
    }
    while (to.slot <= kLastSlot && !DealerDraws(to.state)) {
        SoftenAces(to.state, Hand::Dealer);
        ++to.slot;
    }
    return to;
}

// Where a card leads while the play is laid out: a point, an end, or nowhere.
constexpr int kNowhere = -1;
int EndLead(int end) {
    return -2 - end;
}
bool LeadsToEnd(int lead) {
    return lead < kNowhere;
}
int EndOf(int lead) {
    return -2 - lead;
}

// Any total the player can hold before the hand ends: under 21, and one card more.
std::int16_t HighestPlayerTotal(const CardKinds& kinds) {
    return static_cast<std::int16_t>(kTwentyOne - 1 + std::ranges::max(kinds.value));
}

// The dealer's play as the game goes through it: every point in the order it is reached, where
// each kind of card leads from it, and every end.
struct Play {
    std::vector<Reached> points;
    std::vector<std::array<int, kRankCount>> leads;
    std::vector<GameState> ends;
};

// Each point has taken one card more than the point before it, so every point comes after the
// points that lead to it. No point takes more cards of a kind than the pack holds.
Play PlayFrom(const GameState& opening, const Pack& pack, const CardKinds& kinds) {
    Play play;
    play.points.push_back({opening});
    std::unordered_map<PointKey, int, PointKeyHash> pointNumber;
    std::unordered_map<HandKey, int, HandKeyHash> endNumber;
    for (std::size_t i = 0; i < play.points.size(); ++i) {
        const Reached from = play.points[i];
        std::array<int, kRankCount> lead{};
        lead.fill(kNowhere);
        for (int kind = 0; kind < kinds.Count(); ++kind) {
            if (from.takenOfKind[kind] == pack.count[kind]) {
                continue;
            }
            const Reached to = Take(from, kind, kinds.value[kind]);
            if (IsEnd(to)) {
                const auto [at, added] =
                    endNumber.try_emplace(HandKeyOf(to.state), play.ends.size());
                if (added) {
                    play.ends.push_back(to.state);
                }
                lead[kind] = EndLead(at->second);
            } else {
                const PointKey key{to.takenOfKind, to.slot, HandKeyOf(to.state)};
                const auto [at, added] = pointNumber.try_emplace(key, play.points.size());
                if (added) {
                    play.points.push_back(to);
                }
                lead[kind] = at->second;
            }
        }
        play.leads.push_back(lead);
    }
    return play;
}

// Ends with the same result for every total the player can hold are one end.
struct EndResults {
    std::vector<int> sortOfEnd;
    std::vector<std::vector<Result>> ofTotal; // the result of each sort of end
};

EndResults ResultsOf(const std::vector<GameState>& ends, std::int16_t highestTotal) {
    std::unordered_map<std::vector<Result>, int, ResultsHash> sorts;
    EndResults results;
    for (const GameState& end : ends) {
        std::vector<Result> ofTotal;
        for (std::int16_t total = 0; total <= highestTotal; ++total) {
            GameState finished = end;
            finished.PlayerTotal = total;
            ofTotal.push_back(ResultOf(*HandEnding(finished)));
        }
        results.sortOfEnd.push_back(sorts.try_emplace(ofTotal, sorts.size()).first->second);
    }
    results.ofTotal.assign(highestTotal + 1, std::vector<Result>(sorts.size()));
    for (const auto& [ofTotal, sort] : sorts) {
        for (std::int16_t total = 0; total <= highestTotal; ++total) {
            results.ofTotal[total][sort] = ofTotal[total];
        }
    }
    return results;
}

// Points that have taken the same cards and whose cards lead to the same places are one point.
// Working back from the last point, every place a point leads to is folded before the point,
// so the folded points come last first.
std::vector<FoldKey> Folded(const Play& play, const std::vector<int>& sortOfEnd) {
    std::unordered_map<FoldKey, int, FoldKeyHash> known;
    std::vector<FoldKey> folded;
    std::vector<int> foldOf(play.points.size());
    for (std::size_t i = play.points.size(); i-- > 0;) {
        FoldKey key{play.points[i].takenOfKind, play.leads[i]};
        for (int& lead : key.next) {
            if (LeadsToEnd(lead)) {
                lead = EndLead(sortOfEnd[EndOf(lead)]);
            } else if (lead != kNowhere) {
                lead = foldOf[lead];
            }
        }
        const auto [at, added] = known.try_emplace(key, static_cast<int>(folded.size()));
        if (added) {
            folded.push_back(key);
        }
        foldOf[i] = at->second;
    }
    return folded;
}

} // namespace

DealerEnds::DealerEnds(const GameState& opening, const Pack& pack, const CardKinds& kinds) {
    const Play play = PlayFrom(opening, pack, kinds);
    EndResults ends = ResultsOf(play.ends, HighestPlayerTotal(kinds));
    endCount_ = static_cast<int>(ends.ofTotal.front().size());
    for (const std::vector<Result>& row : ends.ofTotal) {
        const bool same = std::ranges::adjacent_find(row, std::not_equal_to{}) == row.end();
        settled_.push_back(same ? std::optional(row.front()) : std::nullopt);
    }
    results_ = std::move(ends.ofTotal);

    // In the order of play: the first point first, and the ends after all points.
    const std::vector<FoldKey> folded = Folded(play, ends.sortOfEnd);
    const int pointCount = static_cast<int>(folded.size());
    for (auto point = folded.rbegin(); point != folded.rend(); ++point) {
        const int firstLead = static_cast<int>(leads_.size());
        int cardsTaken = 0;
        for (int kind = 0; kind < kinds.Count(); ++kind) {
            cardsTaken += point->taken[kind];
            const int lead = point->next[kind];
            if (LeadsToEnd(lead)) {
                leads_.push_back({kind, point->taken[kind], pointCount + EndOf(lead)});
            } else if (lead != kNowhere) {
                leads_.push_back({kind, point->taken[kind], pointCount - 1 - lead});
            }
        }
        points_.push_back({cardsTaken, firstLead, static_cast<int>(leads_.size())});
    }
}

const std::vector<Result>& DealerEnds::ResultsFor(std::int16_t playerTotal) const {
    return results_.at(playerTotal);
}

std::optional<Result> DealerEnds::SettledResult(std::int16_t playerTotal) const {
    return settled_.at(playerTotal);
}

// The packs are worked through a few at a time, side by side, so that every step of the play is
// one short loop over the packs, which the compiler turns into vector instructions.
std::vector<double> DealerEnds::EndChances(std::span<const Pack> packs) const {
    constexpr std::size_t kSideBySide = 32;
    const std::size_t places = points_.size() + endCount_;
    std::vector<double> chances(endCount_ * packs.size());
    std::vector<double> reach(places * kSideBySide);
    std::vector<double> left(kRankCount * kSideBySide);
    std::array<double, kSideBySide> size{};
    std::array<double, kSideBySide> share{};
    for (std::size_t first = 0; first < packs.size(); first += kSideBySide) {
        const std::size_t count = std::min(kSideBySide, packs.size() - first);
        // Spare places are filled with the last pack and their chances dropped.
        for (std::size_t lane = 0; lane < kSideBySide; ++lane) {
            const Pack& pack = packs[first + std::min(lane, count - 1)];
            size[lane] = pack.size;
            for (int kind = 0; kind < kRankCount; ++kind) {
                left[kind * kSideBySide + lane] = pack.count[kind];
            }
        }
        std::ranges::fill(reach, 0.0);
        std::fill_n(reach.begin(), kSideBySide, 1.0);
        for (std::size_t i = 0; i < points_.size(); ++i) {
            // A point that takes more cards of a kind than a pack holds is never reached with it:
            // its share is 0, and so is what it passes on, though its count goes below 0.
            const Point& point = points_[i];
            const double* here = &reach[i * kSideBySide];
            for (std::size_t lane = 0; lane < kSideBySide; ++lane) {
                share[lane] = here[lane] / (size[lane] - point.cardsTaken);
            }
            for (int at = point.firstLead; at < point.endLead; ++at) {
                const Lead& lead = leads_[at];
                double* there = &reach[lead.next * kSideBySide];
                const double* cards = &left[lead.kind * kSideBySide];
                for (std::size_t lane = 0; lane < kSideBySide; ++lane) {
                    there[lane] += share[lane] * (cards[lane] - lead.taken);
                }
            }
        }
        for (int end = 0; end < endCount_; ++end) {
            const double* ended = &reach[(points_.size() + end) * kSideBySide];
            std::copy_n(ended, count, &chances[end * packs.size() + first]);
        }
    }
    return chances;
}

} // namespace krandel
