#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace krandel {

inline constexpr int kSlotCount = 16;
inline constexpr int kPlayerSlotCount = 8; // slots 0 to 7; the dealer has 8 to 15
inline constexpr int kDealerUpSlot = 8;
inline constexpr int kHoleSlot = 9;
inline constexpr int kFirstDealerDrawSlot = 10;
inline constexpr int kLastSlot = 15;

inline constexpr std::int16_t kTwentyOne = 21;

enum class Hand { Player, Dealer };

// The game in progress: sixteen cards dealt face down into the table's slots, the player's
// current slot and both running hands. It outlives the table window; only ResetGame clears it.
struct GameState {
    std::array<std::int16_t, kSlotCount> CardRank{}; // 1 Ace .. 13 King
    std::array<std::int16_t, kSlotCount> CardSuit{}; // 1 spades, 2 diamonds, 3 clubs, 4 hearts
    std::array<std::int16_t, kSlotCount> CardValue{};
    std::int16_t CardIndex = 0;   // the slot the player's next hit reveals
    std::int16_t PlayerTotal = 0; // every ace first counted as 11
    std::int16_t DealerTotal = 0;
    std::int16_t PlayerAces = 0; // aces still counted as 11
    std::int16_t DealerAces = 0;
};

// The counting value of a rank: an ace 11, pip cards their rank, face cards 10; nothing for a
// rank that is no card.
constexpr std::optional<std::int16_t> ValueOfRank(int rank) {
    if (rank == 1) {
        return 11;
    }
    if (rank >= 2 && rank <= 10) {
        return static_cast<std::int16_t>(rank);
    }
    if (rank >= 11 && rank <= 13) {
        return 10;
    }
    return std::nullopt;
}

void ResetGame(GameState& state);
void AddCard(GameState& state, Hand hand, int slot);
void SoftenAces(GameState& state, Hand hand);

} // namespace krandel
