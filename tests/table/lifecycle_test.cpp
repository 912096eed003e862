/*
 * Runs krandel::Lifecycle inside a real event loop to check two things: New Game swaps the table
 * window for a fresh one at the old frame with the game state reset, and Exit saves the frame in
 * twips and ends the loop with code 0. Work on the windows is queued with QTimer::singleShot so
 * that it runs only after QApplication::exec has started. A later timer then checks that the loop
 * outlived the moment when the old window was gone and the new one did not yet exist.
 */
#include "table/lifecycle.h"
#include "table/written_lines.h"
#include "table_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

using Lifecycle = TableFixture;

TEST_F(Lifecycle, NewGameDealsAFreshWindowWhereTheOldOneWas) {
    // Two deals in which nobody has 21 before the player's turn.
    std::deque<double> deals = DealStartingWith({{2, 1}, {3, 1}});
    std::deque<double> secondDeal = DealStartingWith({{4, 1}, {6, 1}});
    // Both deals go into one queue so the ScriptedRandom serves the first deal's draws and then,
    // on New Game, the second's.
    deals.insert(deals.end(), secondDeal.begin(), secondDeal.end());
    ScriptedRandom twoDeals(deals);
    krandel::Lifecycle lifecycle(state, twoDeals, *settings);
    // A QPointer turns null when the window it watches is destroyed, which is how the later check
    // knows the old table is gone.
    QPointer<krandel::frmMain> old;
    QRect oldFrame;
    bool stillRunning = false;

    lifecycle.Start();
    QTimer::singleShot(0, [&] {
        old = lifecycle.Table();
        old->move(140, 90);
        old->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        // The frame is read after the move and Stay but before New Game, so it is the geometry the
        // fresh window must take over.
        oldFrame = old->frameGeometry();
        old->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    });
    // Had the program taken the moment without a window for its end, the loop would be over.
    QTimer::singleShot(200, [&] {
        // This flag is set only if the loop was still running at 200 ms, and the check after exec
        // depends on it.
        stillRunning = true;
        EXPECT_TRUE(old.isNull()) << "the old window is destroyed";
        const krandel::frmMain* fresh = lifecycle.Table();
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->frameGeometry(), oldFrame);
        EXPECT_TRUE(fresh->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
        EXPECT_TRUE(fresh->findChild<QPushButton*>(QStringLiteral("Command2"))->isEnabled());
        EXPECT_TRUE(fresh->findChild<krandel::WrittenLines*>()->Lines().isEmpty());
        EXPECT_EQ(state.DealerTotal, 0) << "the state was reset before the new deal";
        // CardIndex is back at 2 rather than counting on from the first hand's draws.
        EXPECT_EQ(state.CardIndex, 2);
        // Placement is stored in twips at 15 per pixel, so a frame left edge of 140 pixels is
        // stored as 2100.
        EXPECT_EQ(Stored("MainLeft"), QString::number(oldFrame.left() * 15));
        QApplication::quit();
    });
    QApplication::exec();
    EXPECT_TRUE(stillRunning);
}

TEST_F(Lifecycle, ExitStoresThePlacementAndEndsTheProgram) {
    krandel::ClockSeededRandom clock;
    krandel::Lifecycle lifecycle(state, clock, *settings);
    lifecycle.Start();
    QTimer::singleShot(0, [&] {
        lifecycle.Table()->move(200, 100);
        lifecycle.Exit();
    });
    EXPECT_EQ(QApplication::exec(), 0);
    // 200 and 100 pixels, at 15 twips each, give 3000 and 1500.
    EXPECT_EQ(Stored("MainLeft"), "3000");
    EXPECT_EQ(Stored("MainTop"), "1500");
}
