#pragma once

#include "seen_cards.h"

#include <string>
#include <string_view>
#include <variant>

namespace krandel {

// Why a situation given as text was refused.
enum class Refusal {
    NotACard,     // a piece that is no card, such as "1h", "10x" or nothing between two commas
    CardTwice,    // the same card given twice, among the player's cards or as the up card too
    TooFewCards,  // fewer than two player cards
    TooManyCards, // more than eight player cards
    HandOver,     // the player's cards already end the turn: 21 or more as the game counts them
};

struct RefusedSituation {
    Refusal reason;
    std::string card; // the card as given, for NotACard and CardTwice; empty otherwise
    bool operator==(const RefusedSituation&) const = default;
};

// Reads a situation from text: the player's cards separated by commas ("10h,6s") and the
// dealer's up card ("9c"). A card is a rank (A, 2 to 10, J, Q, K) and a suit letter (s, d, c, h),
// in either case; blanks around a card do not matter. Any text at all is either a situation the
// player can still play or one reason it is not.
std::variant<SeenCards, RefusedSituation> ParseSituation(std::string_view player,
                                                         std::string_view dealer);

} // namespace krandel
