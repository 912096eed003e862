#pragma once

#include "seen_cards.h"

#include <array>
#include <cstdint>
#include <vector>

namespace krandel {

inline constexpr int kRankCount = 13;
inline constexpr int kSuitCount = 4;

// The count keeps nothing of a card but its counting value, so the chances tell cards apart by
// that alone: each value is a kind, the ten and the face cards one kind among them.
struct CardKinds {
    std::vector<std::int16_t> value;          // of each kind, in the order of the first rank
    std::array<int, kRankCount + 1> ofRank{}; // the kind of ranks 1 to 13

    static CardKinds FromValueTable();
    int Count() const { return static_cast<int>(value.size()); }
};

// Cards not on the table, counted by kind. Every one of them is equally likely to be next.
struct Pack {
    std::array<std::int8_t, kRankCount> count{};
    int size = 0;

    // All cards but the seen ones.
    static Pack Unseen(const SeenCards& seen, const CardKinds& kinds);
    Pack Without(int kind) const;
    double ChanceOf(int kind) const { return static_cast<double>(count[kind]) / size; }
};

} // namespace krandel
