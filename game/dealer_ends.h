#pragma once

#include "card_pack.h"
#include "game_state.h"
#include "hand_outcome.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace krandel {

// The ways the dealer's hand can go from the up card, laid out once for one calculation, so that
// the chance of each way it ends can be worked out quickly for many packs: one for every hand
// the player may stay on. Ends that no player's total tells apart are one end, and so are points
// of the dealer's play whose cards lead to the same ends.
class DealerEnds {
public:
    // `opening` holds the up card in its slot; the dealer's cards come from `pack` or from what
    // the player leaves of it.
    DealerEnds(const GameState& opening, const Pack& pack, const CardKinds& kinds);

    // The hand's result at each end for a player who stays on this total.
    const std::vector<Result>& ResultsFor(std::int16_t playerTotal) const;
    // The result when it is the same at every end, as it is for a bust.
    std::optional<Result> SettledResult(std::int16_t playerTotal) const;

    int EndCount() const { return endCount_; }

    // The chance of each end when the dealer's cards come from each of the packs: the chance of
    // end e for pack p is at e * packs.size() + p.
    std::vector<double> EndChances(std::span<const Pack> packs) const;

private:
    // A card the dealer can take at a point: its kind, how many of the kind the point has
    // taken, and where the card leads, a later point or an end (numbered on after the points).
    struct Lead {
        int kind;
        int taken;
        int next;
    };
    // A point at which the dealer takes a card, the hole card first.
    struct Point {
        int cardsTaken;
        int firstLead; // its leads, one after the other in leads_
        int endLead;
    };

    std::vector<Point> points_; // the first before the hole card, each before those it leads to
    std::vector<Lead> leads_;
    int endCount_ = 0;
    std::vector<std::vector<Result>> results_;   // for each player's total
    std::vector<std::optional<Result>> settled_; // for each player's total
};

} // namespace krandel
