#include "written_lines.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// A strip that holds the words up to the number but not the blank and stop after it: the number
// goes down with its stop rather than leave the stop alone at the start of a line.
TEST(WrittenLines, ANumbersStopIsNeverWrappedOntoALineOfItsOwn) {
    krandel::WrittenLines lines;
    const QFontMetrics metrics = lines.fontMetrics();
    const QString upToNumber = QStringLiteral("Dealer Total:  20");
    const int strip = metrics.horizontalAdvance(upToNumber) + 1;
    ASSERT_LT(strip, metrics.horizontalAdvance(upToNumber + QStringLiteral(" .")));
    lines.SetStrip(0, 0, strip);
    lines.AddLine(upToNumber + QStringLiteral(" ."));

    const QRect line = lines.LineRect(0);
    EXPECT_EQ(line.height(), 2 * metrics.height()) << "on two lines";
    EXPECT_LT(line.width(), metrics.horizontalAdvance(upToNumber)) << "the number went down";
    EXPECT_EQ(lines.accessibleDescription(), upToNumber + QStringLiteral(" .")) << "as written";
}

} // namespace
