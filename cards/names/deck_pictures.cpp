/*
 * Builds the deck's 53 pictures once and looks them up by file name. MakeDeckPictures puts the
 * back first, then walks suits 1 to 4 and ranks 1 to 13, pairing FacePictureName's file name with
 * the rank id, an underscore and the suit id: suit 2, rank 10 gives "10diamonds.bmp" with
 * "10_diamond". DeckElementOf scans that table from the start.
 */
#include "deck_pictures.h"

#include "card_names.h"

#include <array>

namespace krandel {

namespace {

constexpr std::array<const char*, 13> kRankIds = {"1", "2", "3",  "4",    "5",     "6",   "7",
                                                  "8", "9", "10", "jack", "queen", "king"};
constexpr std::array<const char*, 4> kSuitIds = {"spade", "diamond", "club", "heart"};

std::vector<DeckPicture> MakeDeckPictures() {
    std::vector<DeckPicture> pictures{{std::string(kCardBackPictureName), "back"}};
    for (int suit = 1; suit <= static_cast<int>(kSuitIds.size()); ++suit) {
        for (int rank = 1; rank <= static_cast<int>(kRankIds.size()); ++rank) {
            pictures.push_back({FacePictureName(rank, suit),
                                std::string(kRankIds[rank - 1]) + "_" + kSuitIds[suit - 1]});
        }
    }
    return pictures;
}

} // namespace

const std::vector<DeckPicture>& DeckPictures() {
    // Built on the first call only, an initialisation C++ guards across threads; every later call
    // returns the same vector.
    static const std::vector<DeckPicture> pictures = MakeDeckPictures();
    return pictures;
}

std::string DeckElementOf(const std::string& fileName) {
    for (const DeckPicture& picture : DeckPictures()) {
        if (picture.fileName == fileName) {
            return picture.elementId;
        }
    }
    return {};
}

} // namespace krandel
