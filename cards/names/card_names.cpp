#include "card_names.h"

#include <array>

namespace krandel {

namespace {

constexpr std::array<std::string_view, 13> kRankWords = {"A", "2", "3",  "4", "5", "6", "7",
                                                         "8", "9", "10", "J", "Q", "K"};
constexpr std::array<std::string_view, 4> kSuitWords = {"spades", "diamonds", "clubs", "hearts"};
// The rank's digits followed by the suit's digit: the Ace of spades is "11", the King of hearts
// "134". Compared as text, so any pair of numbers gives some key.
std::string CardKey(int rank, int suit) {
    return std::to_string(rank) + std::to_string(suit);
}

} // namespace

std::string FacePictureName(int rank, int suit) {
    const std::string key = CardKey(rank, suit);
    for (int faceSuit = 1; faceSuit <= static_cast<int>(kSuitWords.size()); ++faceSuit) {
        for (int faceRank = 1; faceRank <= static_cast<int>(kRankWords.size()); ++faceRank) {
            if (CardKey(faceRank, faceSuit) == key) {
                return std::string(kRankWords[faceRank - 1]) +
                       std::string(kSuitWords[faceSuit - 1]) + ".bmp";
            }
        }
    }
    return {};
}

} // namespace krandel
