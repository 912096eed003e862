#include "guarded_event_loop.h"
#include "lifecycle.h"
#include "numbered_deals.h"
#include "table_fixture.h"
#include "twips.h"
#include "written_lines.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

using Lifecycle = TableFixture;

TEST_F(Lifecycle, NewGameDealsAFreshWindowWhereTheOldOneWas) {
    // Two deals in which nobody has 21 before the player's turn.
    std::deque<double> deals = DealStartingWith({{2, 1}, {3, 1}});
    std::deque<double> secondDeal = DealStartingWith({{4, 1}, {6, 1}});
    deals.insert(deals.end(), secondDeal.begin(), secondDeal.end());
    ScriptedRandom twoDeals(deals);
    krandel::Lifecycle lifecycle(state, twoDeals, *settings);
    QPointer<krandel::frmMain> old;
    QRect oldFrame;
    bool stillRunning = false;

    lifecycle.Start();
    QTimer::singleShot(0, [&] {
        old = lifecycle.Table();
        old->move(140, 90);
        old->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        oldFrame = old->frameGeometry();
        old->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    });
    // Had the program taken the moment without a window for its end, the loop would be over.
    QTimer::singleShot(200, [&] {
        stillRunning = true;
        EXPECT_TRUE(old.isNull()) << "the old window is destroyed";
        const krandel::frmMain* fresh = lifecycle.Table();
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->frameGeometry(), oldFrame);
        EXPECT_TRUE(fresh->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
        EXPECT_TRUE(fresh->findChild<QPushButton*>(QStringLiteral("Command2"))->isEnabled());
        EXPECT_TRUE(fresh->findChild<krandel::WrittenLines*>()->Lines().isEmpty());
        EXPECT_EQ(state.DealerTotal, 0) << "the state was reset before the new deal";
        EXPECT_EQ(state.CardIndex, 2);
        EXPECT_EQ(Stored("MainLeft"), QString::number(krandel::PixelsToTwips(oldFrame.left())));
        QApplication::quit();
    });
    EXPECT_EQ(RunEventLoop(), 0);
    EXPECT_TRUE(stillRunning);
}

TEST_F(Lifecycle, ExitStoresThePlacementAndEndsTheProgram) {
    krandel::NumberedDeals clock;
    krandel::Lifecycle lifecycle(state, clock, *settings);
    lifecycle.Start();
    QTimer::singleShot(0, [&] {
        lifecycle.Table()->move(200, 100);
        lifecycle.Exit();
    });
    EXPECT_EQ(RunEventLoop(), 0);
    EXPECT_EQ(Stored("MainLeft"), "3000");
    EXPECT_EQ(Stored("MainTop"), "1500");
}

TEST_F(Lifecycle, HelpAboutShowsOneUnownedBoxAndBringsItForwardWhenAskedAgain) {
    krandel::NumberedDeals clock;
    krandel::Lifecycle lifecycle(state, clock, *settings);
    lifecycle.Start();
    QAction* about = lifecycle.Table()->findChild<QAction*>(QStringLiteral("mnuHelpAbout"));
    about->trigger();
    const QPointer<krandel::frmAbout> box = lifecycle.About();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_FALSE(box->isModal());

    about->trigger();
    EXPECT_EQ(lifecycle.About(), box.data()) << "the same box, not a second one";
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::ranges::count_if(windows,
                                    [](QWidget* w) { return qobject_cast<krandel::frmAbout*>(w); }),
              1);
    EXPECT_TRUE(lifecycle.Table()->isEnabled());
    delete box;
    delete lifecycle.Table();
}

TEST_F(Lifecycle, ExitEndsTheProgramWithTheAboutBoxOpen) {
    krandel::NumberedDeals clock;
    krandel::Lifecycle lifecycle(state, clock, *settings);
    QPointer<krandel::frmAbout> box;
    lifecycle.Start();
    QTimer::singleShot(0, [&] {
        lifecycle.ShowAbout();
        box = lifecycle.About();
        lifecycle.Table()->findChild<QAction*>(QStringLiteral("mnuFileExit"))->trigger();
    });
    const bool endedByItself = RunEventLoop().has_value();
    EXPECT_TRUE(endedByItself);
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(Stored("MainWidth"), "8520");
}

TEST_F(Lifecycle, TheProgramRunsUntilItsLastWindowCloses) {
    krandel::NumberedDeals clock;
    krandel::Lifecycle lifecycle(state, clock, *settings);
    bool runningWithOnlyTheAboutBox = false;
    lifecycle.Start();
    QTimer::singleShot(0, [&] {
        lifecycle.ShowAbout();
        lifecycle.Table()->close();
    });
    QTimer::singleShot(200, [&] {
        runningWithOnlyTheAboutBox = true;
        EXPECT_EQ(lifecycle.Table(), nullptr);
        lifecycle.About()->close();
    });
    const bool endedByItself = RunEventLoop().has_value();
    EXPECT_TRUE(runningWithOnlyTheAboutBox);
    EXPECT_TRUE(endedByItself) << "closing the last window ends the program";
}

// The Statistics and How to Play windows belong to the table: a new table keeps them, and a table
// closed any other way, through the window manager here, takes them along; only the About box
// keeps the program running without a table.
TEST_F(Lifecycle, TheStatisticsAndRulesWindowsCloseWithTheTable) {
    for (const bool aboutOpen : {false, true}) {
        SCOPED_TRACE(aboutOpen ? "with the About box open" : "alone");
        krandel::NumberedDeals clock;
        krandel::Lifecycle lifecycle(state, clock, *settings);
        QPointer<krandel::frmStatistics> statistics;
        QPointer<krandel::frmRules> rules;
        lifecycle.Start();
        QTimer::singleShot(0, [&] {
            lifecycle.ShowStatistics();
            lifecycle.ShowRules();
            statistics = lifecycle.StatisticsWindow();
            rules = lifecycle.Rules();
            lifecycle.NewGame();
            EXPECT_TRUE(statistics && statistics->isVisible()) << "a new game keeps them";
            EXPECT_TRUE(rules && rules->isVisible()) << "a new game keeps them";
            if (aboutOpen) {
                lifecycle.ShowAbout();
            }
            lifecycle.Table()->close();
        });
        if (aboutOpen) {
            QTimer::singleShot(200, [&] {
                EXPECT_TRUE(lifecycle.About()->isVisible());
                EXPECT_FALSE(statistics && statistics->isVisible());
                EXPECT_FALSE(rules && rules->isVisible());
                lifecycle.About()->close();
            });
        }
        EXPECT_TRUE(RunEventLoop().has_value()) << "the program ended with its last window";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(statistics.isNull());
        EXPECT_TRUE(rules.isNull());
    }
}
