/*
 * Checks that FormatLine puts one blank on each side of a number and joins texts unchanged, hence
 * the two blanks after "Dealer: ".
 */
#include "line_format.h"

#include <gtest/gtest.h>

using krandel::FormatLine;
using krandel::LineItem;

TEST(LineFormat, NumbersGetABlankOnEachSideAndTextsStandAsTheyAre) {
    const std::int16_t nineteen = 19;
    const std::int16_t seventeen = 17;
    EXPECT_EQ(FormatLine({"Dealer: ", nineteen, ". Dealer Wins."}), "Dealer:  19 . Dealer Wins.");
    EXPECT_EQ(FormatLine({"Dealer Total: ", seventeen, "."}), "Dealer Total:  17 .");
    EXPECT_EQ(FormatLine({"Draw."}), "Draw.");
}
