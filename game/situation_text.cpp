/*
 * Parses the player's comma-separated cards and the dealer's up card into SeenCards, or into one
 * reason for refusing them. Pieces splits the player's text, and the trimmed dealer text is added
 * as the last piece. Every piece passes CardOf and a duplicate check before the card counts and
 * the turn are checked, so a bad or repeated card is reported before a wrong count. Because the
 * dealer's card is always last, it is taken from the back.
 */
#include "situation_text.h"

#include "turn_rules.h"

#include <algorithm>
#include <array>
#include <optional>

namespace krandel {

namespace {

constexpr std::string_view kRanks[] = {"a", "2", "3",  "4", "5", "6", "7",
                                       "8", "9", "10", "j", "q", "k"};
constexpr std::string_view kSuits = "sdch";
constexpr std::string_view kBlanks = " \t";

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // The last non-blank always exists once the first does: "  ah " gives "ah".
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<Card> CardOf(std::string_view text) {
    // Two characters such as "ah", or three such as "10h".
    if (text.size() < 2 || text.size() > 3) {
        return std::nullopt;
    }
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    // The last character is the suit and the rest must be a rank name: "10H" finds 'h' at 3 and
    // "10" at 9, giving Card{10, 4}.
    const std::size_t suit = kSuits.find(lower.back());
    lower.pop_back();
    const auto rank = std::ranges::find(kRanks, lower);
    if (suit == std::string_view::npos || rank == std::end(kRanks)) {
        return std::nullopt;
    }
    return Card{static_cast<int>(rank - std::begin(kRanks)) + 1, static_cast<int>(suit) + 1};
}

// The pieces between commas; no piece at all in a text of blanks.
std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    // A blank text gives no pieces and is refused for too few cards, while "," gives two empty
    // pieces, each NotACard.
    if (Trimmed(text).empty()) {
        return pieces;
    }
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // On the last piece comma is npos, so the length is huge and substr takes the rest of the
        // text.
        pieces.push_back(Trimmed(text.substr(start, comma - start)));
        if (comma == std::string_view::npos) {
            return pieces;
        }
        start = comma + 1;
    }
}

} // namespace

std::variant<SeenCards, RefusedSituation> ParseSituation(std::string_view player,
                                                         std::string_view dealer) {
    std::vector<std::string_view> pieces = Pieces(player);
    pieces.push_back(Trimmed(dealer));
    std::vector<Card> cards;
    for (const std::string_view piece : pieces) {
        const std::optional<Card> card = CardOf(piece);
        if (!card) {
            return RefusedSituation{Refusal::NotACard, std::string(piece)};
        }
        // The up card is in the same list, so a player card equal to it is refused here too.
        if (std::ranges::find(cards, *card) != cards.end()) {
            return RefusedSituation{Refusal::CardTwice, std::string(piece)};
        }
        cards.push_back(*card);
    }

    SeenCards seen;
    // The dealer's piece always passes the loop, so cards holds at least one card here.
    seen.dealerUp = cards.back();
    cards.pop_back();
    if (cards.size() < 2) {
        return RefusedSituation{Refusal::TooFewCards, {}};
    }
    if (cards.size() > kPlayerSlotCount) {
        return RefusedSituation{Refusal::TooManyCards, {}};
    }
    seen.player = std::move(cards);
    // StateOf counts the cards as the game would, stopping at the card that reaches 21 or more.
    if (PlayerTurnEnds(StateOf(seen))) {
        return RefusedSituation{Refusal::HandOver, {}};
    }
    return seen;
}

} // namespace krandel
