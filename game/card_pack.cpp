/*
 * Groups ranks into kinds by counting value and counts unseen cards per kind: Unseen adds four of
 * each rank, then removes each seen card via Without.
 */
#include "card_pack.h"

#include <algorithm>

namespace krandel {

CardKinds CardKinds::FromValueTable() {
    CardKinds kinds;
    for (int rank = 1; rank <= kRankCount; ++rank) {
        const std::int16_t value = *ValueOfRank(rank);
        const auto known = std::ranges::find(kinds.value, value);
        // A new value gets the current size as its kind, made valid by the push_back; ranks 11 to
        // 13 reuse rank 10's kind.
        kinds.ofRank[rank] = static_cast<int>(known - kinds.value.begin());
        if (known == kinds.value.end()) {
            kinds.value.push_back(value);
        }
    }
    return kinds;
}

Pack Pack::Unseen(const SeenCards& seen, const CardKinds& kinds) {
    Pack pack;
    for (int rank = 1; rank <= kRankCount; ++rank) {
        pack.count[kinds.ofRank[rank]] += kSuitCount;
    }
    pack.size = kRankCount * kSuitCount;
    auto take = [&](const Card& card) { pack = pack.Without(kinds.ofRank[card.rank]); };
    std::ranges::for_each(seen.player, take);
    take(seen.dealerUp);
    return pack;
}

Pack Pack::Without(int kind) const {
    Pack rest = *this;
    --rest.count[kind];
    --rest.size;
    return rest;
}

} // namespace krandel
