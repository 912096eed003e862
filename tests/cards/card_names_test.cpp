/*
 * Checks the table behind FacePictureName: ranks 1 to 13 become A, 2 to 10, J, Q and K, and suits
 * 1 to 4 become spades, diamonds, clubs and hearts. It also checks the card back's fixed name.
 */
#include "card_names.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using krandel::FacePictureName;

TEST(FacePictureName, NamesEveryFaceInSuitThenRankOrder) {
    const std::vector<std::string> expected = {
        "Aspades.bmp",   "2spades.bmp",   "3spades.bmp",    "4spades.bmp",   "5spades.bmp",
        "6spades.bmp",   "7spades.bmp",   "8spades.bmp",    "9spades.bmp",   "10spades.bmp",
        "Jspades.bmp",   "Qspades.bmp",   "Kspades.bmp",    "Adiamonds.bmp", "2diamonds.bmp",
        "3diamonds.bmp", "4diamonds.bmp", "5diamonds.bmp",  "6diamonds.bmp", "7diamonds.bmp",
        "8diamonds.bmp", "9diamonds.bmp", "10diamonds.bmp", "Jdiamonds.bmp", "Qdiamonds.bmp",
        "Kdiamonds.bmp", "Aclubs.bmp",    "2clubs.bmp",     "3clubs.bmp",    "4clubs.bmp",
        "5clubs.bmp",    "6clubs.bmp",    "7clubs.bmp",     "8clubs.bmp",    "9clubs.bmp",
        "10clubs.bmp",   "Jclubs.bmp",    "Qclubs.bmp",     "Kclubs.bmp",    "Ahearts.bmp",
        "2hearts.bmp",   "3hearts.bmp",   "4hearts.bmp",    "5hearts.bmp",   "6hearts.bmp",
        "7hearts.bmp",   "8hearts.bmp",   "9hearts.bmp",    "10hearts.bmp",  "Jhearts.bmp",
        "Qhearts.bmp",   "Khearts.bmp"};
    std::vector<std::string> named;
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            named.push_back(FacePictureName(rank, suit));
        }
    }
    EXPECT_EQ(named, expected);
    EXPECT_EQ(krandel::kCardBackPictureName, "cardback.bmp");
}

TEST(FacePictureName, KeyThatMatchesNoFaceNamesNoFile) {
    // Ranks outside 1 to 13, including zero and negatives, and suits outside 1 to 4, each of which
    // must give an empty name.
    const std::vector<std::pair<int, int>> strays = {{0, 1}, {14, 1}, {1, 0}, {1, 5}, {-1, 1}};
    for (const auto& [rank, suit] : strays) {
        EXPECT_EQ(FacePictureName(rank, suit), "") << "rank " << rank << ", suit " << suit;
    }
}

// The lookup compares text keys, so a stray pair whose digits run together into a face's key
// names that face.
TEST(FacePictureName, StrayPairSpellingAFacesKeyNamesThatFace) {
    // The key is the rank's digits followed by the suit's. Rank 11 with suit 1 spells 111, as does
    // rank 1 with suit 11. Rank 13 with suit 3 spells 133, as does rank 1 with suit 33.
    EXPECT_EQ(FacePictureName(1, 11), "Jspades.bmp"); // "111"
    EXPECT_EQ(FacePictureName(1, 33), "Kclubs.bmp");  // "133"
}
