/*
 * Checks how the table window's frame is saved to the settings in twips and restored from them.
 * The stored values are whole numbers of twips at 15 per pixel, so a pixel frame comes back
 * exactly. RestorePlacement gives the frame it applied: DefaultFrame for a missing or unusable
 * value, the primary screen's corner for a frame off every screen, and only the size under
 * PositionControl::SizeOnly. SavePlacement runs on close and again while the window stays open,
 * after kStorePlacementAfter; a minimized window writes nothing.
 */
#include "placement.h"
#include "table_fixture.h"
#include "twips.h"

#include <QScreen>
#include <QTest>

using krandel::PositionControl;

namespace {

// These are the four keys written on a save, each filled with bad values in turn by the fallback
// test.
const char* const kKeys[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};

// 1000, 1000, 8520 and 3975 twips. The window never gets smaller than its menu bar, table and
// status bar; a window manager's decoration grows a first run's frame beyond this (first_frame.sh),
// the offscreen platform's windows have none, and at the tests' font it holds them.
QRect DefaultFrame() {
    // 1000 twips is 66.67 pixels and rounds to 67; 8520 and 3975 twips divide by 15 exactly into
    // 568 and 265.
    return {67, 67, 568, 265};
}

} // namespace

using Placement = TableFixture;

TEST_F(Placement, AFirstRunUsesTheDefaultFrameAndClosingStoresIt) {
    auto table = Table();
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    EXPECT_EQ(table->frameGeometry(), DefaultFrame());

    // Closing the window is what saves its frame.
    table->close();
    // Whole pixels of twips, written as plain numbers.
    EXPECT_EQ(Stored("MainLeft"), "1005");
    // The rounded 67 pixels are stored back as 67 × 15 = 1005 twips, not the 1000 the default
    // started from.
    EXPECT_EQ(Stored("MainTop"), "1005");
    EXPECT_EQ(Stored("MainWidth"), "8520");
    EXPECT_EQ(Stored("MainHeight"), "3975");
}

TEST_F(Placement, AWindowReopensWithTheFrameItWasClosedWith) {
    auto first = Table();
    first->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first.get()));
    // The window moves by 40 and 25 pixels and grows by 100 by 50, so it no longer matches the
    // default frame in any part.
    first->setGeometry(first->geometry().translated(40, 25).adjusted(0, 0, 100, 50));
    const QRect frame = first->frameGeometry();
    first->close();

    auto second = Table();
    second->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.get()));
    EXPECT_EQ(second->frameGeometry(), frame);
}

TEST_F(Placement, AValueThatIsNoUsableNumberFallsBackToItsDefault) {
    // None of these is a finite number the store can use, whether the text is no number at all,
    // empty, not finite, far too large, or carries a unit.
    const char* const unusable[] = {"abc", "", "nan", "inf", "-inf", "1e30", "12px"};
    for (const char* value : unusable) {
        SCOPED_TRACE(value);
        for (const char* key : kKeys) {
            Store(key, QString::fromLatin1(value));
        }
        // Each value gets a new window, so no frame carries over from the case before.
        QWidget window;
        EXPECT_EQ(krandel::RestorePlacement(window, *settings), DefaultFrame());
    }
    // A width of -3000 and a height of 0 twips are numbers but give no window at least a pixel
    // across, so the default size is used.
    Store("MainWidth", QStringLiteral("-3000"));
    Store("MainHeight", QStringLiteral("0"));
    QWidget window;
    EXPECT_EQ(krandel::RestorePlacement(window, *settings).size(), DefaultFrame().size())
        << "a window cannot be less than a pixel wide";
}

TEST_F(Placement, AFrameOffEveryScreenComesBackToThePrimaryScreenWithItsSize) {
    Store("MainLeft", QStringLiteral("-150000"));
    Store("MainTop", QStringLiteral("300000"));
    Store("MainWidth", QStringLiteral("9000"));
    Store("MainHeight", QStringLiteral("4500"));
    QWidget window;
    const QRect frame = krandel::RestorePlacement(window, *settings);
    EXPECT_EQ(frame.topLeft(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    // 9000 and 4500 twips are 600 by 300 pixels; the size is kept and only the position is moved
    // back onto a screen.
    EXPECT_EQ(frame.size(), QSize(600, 300));
    EXPECT_EQ(Stored("MainLeft"), "-150000") << "only the next save changes what is stored";
}

TEST_F(Placement, AMinimizedWindowLeavesTheStoredFrameAlone) {
    Store("MainLeft", QStringLiteral("1500"));
    auto table = Table();
    // A minimized window's frame is not the one to reopen with, so closing it leaves what is
    // stored.
    table->showMinimized();
    table->close();
    EXPECT_EQ(Stored("MainLeft"), "1500");
    // MainWidth was never written here, so it reads back empty.
    EXPECT_EQ(Stored("MainWidth"), "");
}

TEST_F(Placement, AMaximizedWindowStoresItsFrameAndReopensNormalAtIt) {
    auto table = Table();
    table->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    const QRect maximized = table->frameGeometry();
    // This makes sure maximizing changed the frame, otherwise the equality below would prove
    // nothing.
    ASSERT_NE(maximized, DefaultFrame());
    table->close();

    auto next = Table();
    next->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(next.get()));
    // Only the frame is stored, not the maximized state, so the next window opens normal at the
    // maximized size.
    EXPECT_FALSE(next->isMaximized());
    EXPECT_EQ(next->frameGeometry(), maximized);
}

TEST_F(Placement, WithoutControlOverPositionsOnlyTheSizeIsUsedAndStored) {
    Store("MainLeft", QStringLiteral("3000"));
    Store("MainTop", QStringLiteral("4500"));
    QWidget window;
    window.move(10, 20);
    krandel::RestorePlacement(window, *settings, PositionControl::SizeOnly);
    // Under SizeOnly the stored 3000 and 4500 twips are not applied, and the window stays where it
    // was moved.
    EXPECT_EQ(window.pos(), QPoint(10, 20));

    window.resize(400, 300);
    krandel::SavePlacement(window, *settings, PositionControl::SizeOnly);
    // Left and top keep their stored values; 400 and 300 pixels are saved as 6000 and 4500 twips.
    EXPECT_EQ(Stored("MainLeft"), "3000");
    EXPECT_EQ(Stored("MainTop"), "4500");
    EXPECT_EQ(Stored("MainWidth"), "6000");
    EXPECT_EQ(Stored("MainHeight"), "4500");
}

// A run that ends without closing the window, killed or its display gone, loses no more than the
// last second of moving it: the frame is stored while the window is still open. A minimized window
// stores nothing new, as when it closes.
TEST_F(Placement, AMovedWindowIsStoredWithinASecondWhileItStaysOpen) {
    auto table = Table();
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    table->setGeometry(table->geometry().translated(40, 25).adjusted(0, 0, 60, 30));
    const QRect moved = table->frameGeometry();
    // The wait runs 200 ms past the store delay so that the timed save has surely run.
    QTest::qWait(static_cast<int>(krandel::kStorePlacementAfter.count()) + 200);
    EXPECT_EQ(Stored("MainLeft"), QString::number(krandel::PixelsToTwips(moved.left())));
    EXPECT_EQ(Stored("MainTop"), QString::number(krandel::PixelsToTwips(moved.top())));
    EXPECT_EQ(Stored("MainWidth"), QString::number(krandel::PixelsToTwips(moved.width())));
    EXPECT_EQ(Stored("MainHeight"), QString::number(krandel::PixelsToTwips(moved.height())));

    table->showMinimized();
    // A move while minimized starts the timer again, but the frame stored must not change.
    table->move(table->pos() + QPoint(100, 100));
    QTest::qWait(static_cast<int>(krandel::kStorePlacementAfter.count()) + 200);
    EXPECT_EQ(Stored("MainLeft"), QString::number(krandel::PixelsToTwips(moved.left())));
    table->close();
    // Closing the minimized window also leaves the frame that was stored while it was open.
    EXPECT_EQ(Stored("MainLeft"), QString::number(krandel::PixelsToTwips(moved.left())));
}
