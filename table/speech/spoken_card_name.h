#pragma once

#include <QString>

namespace krandel {

// The card in words, as a screen reader says it in the player's language: "Ace of spades",
// "10 of hearts" in English. A rank and suit that name no card give an empty name.
QString SpokenCardName(int rank, int suit);

} // namespace krandel
