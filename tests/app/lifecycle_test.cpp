/*
 * Drives krandel::Lifecycle through a run of the program. It covers New Game replacing the table
 * window in place, replaying a deal, dealing a typed number, and Exit storing the window's place
 * in twips. It also covers the single About box and which windows keep the program alive. Tests
 * that need the event loop schedule their steps with QTimer::singleShot and start it with
 * RunEventLoop, reading a result with a value as the program having ended by itself. Others call
 * Exit and flush deferred deletes so their windows are gone before the fixture ends.
 */
#include "dealt_cards.h"
#include "find_button.h"
#include "frm_deal_number.h"
#include "guarded_event_loop.h"
#include "lifecycle.h"
#include "numbered_deals.h"
#include "status_text.h"
#include "table_fixture.h"
#include "twips.h"
#include "written_lines.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

using Lifecycle = TableFixture;

TEST_F(Lifecycle, NewGameDealsAFreshWindowWhereTheOldOneWas) {
    // Two deals in which nobody has 21 before the player's turn.
    std::deque<double> deals = DealStartingWith({{2, 1}, {3, 1}});
    std::deque<double> secondDeal = DealStartingWith({{4, 1}, {6, 1}});
    deals.insert(deals.end(), secondDeal.begin(), secondDeal.end());
    // One queue holds both deals, so the New Game in this test deals the second.
    ScriptedRandom twoDeals(deals);
    krandel::Lifecycle lifecycle(state, twoDeals, *settings);
    QPointer<krandel::frmMain> old;
    QRect oldFrame;
    bool stillRunning = false;

    lifecycle.Start();
    // Runs once the loop starts: Command2 plays the hand out, the frame is taken after that, then
    // Command3 asks for the new deal.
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
        // At 15 twips a pixel, a frame left of 140 would be stored as 2100.
        EXPECT_EQ(Stored("MainLeft"), QString::number(krandel::PixelsToTwips(oldFrame.left())));
        // Quitting here is what makes RunEventLoop give 0.
        QApplication::quit();
    });
    EXPECT_EQ(RunEventLoop(), 0);
    // False only if the loop ended before the 200 ms check ran.
    EXPECT_TRUE(stillRunning);
}

namespace {

// Menu items are found by QAction object name on the current table, so this must be called while a
// table exists.
void Trigger(const krandel::Lifecycle& lifecycle, const char* menuItem) {
    lifecycle.Table()->findChild<QAction*>(QLatin1String(menuItem))->trigger();
}

QString DealNumberShown(const krandel::Lifecycle& lifecycle) {
    return lifecycle.Table()->findChild<krandel::StatusText*>(QStringLiteral("DealNumber"))->Text();
}

// What a screen reader was told of the deal on the table: the focused button's description.
QString DealTold(const krandel::Lifecycle& lifecycle) {
    // When Command1 is disabled, as once the hand is over, the description is read from Command3
    // instead.
    const QPushButton* hitMe = Button(*lifecycle.Table(), "Command1");
    return (hitMe->isEnabled() ? hitMe : Button(*lifecycle.Table(), "Command3"))
        ->accessibleDescription();
}

} // namespace

TEST_F(Lifecycle, ReplayDealsTheSameCardsOnAFreshTableUntilNewGameDrawsAgain) {
    krandel::NumberedDeals deals;
    krandel::Lifecycle lifecycle(state, deals, *settings);
    lifecycle.Start();
    const std::vector<std::string> dealt = DealtCards(state);
    // Recorded so the replay can be checked to open in the same playable or finished state.
    const bool toPlay = Button(*lifecycle.Table(), "Command1")->isEnabled();
    const QString number = QString::number(deals.Current());
    EXPECT_EQ(DealNumberShown(lifecycle), "Deal " + number);
    EXPECT_TRUE(DealTold(lifecycle).endsWith(" Deal " + number + "."))
        << DealTold(lifecycle).toStdString();
    Button(*lifecycle.Table(), "Command2")->click(); // played out, or over already
    const QPointer<krandel::frmMain> played = lifecycle.Table();

    // Replay keeps the number but shows it as a practice deal, both on the bar and in what the
    // screen reader is told.
    Trigger(lifecycle, "mnuFileReplay");
    EXPECT_NE(lifecycle.Table(), played.data()) << "a fresh table, as New Game deals";
    EXPECT_EQ(DealtCards(state), dealt);
    EXPECT_EQ(Button(*lifecycle.Table(), "Command1")->isEnabled(), toPlay);
    EXPECT_EQ(DealNumberShown(lifecycle), "Practice deal " + number);
    EXPECT_TRUE(DealTold(lifecycle).endsWith(" Practice deal " + number + "."))
        << DealTold(lifecycle).toStdString();

    Trigger(lifecycle, "mnuFileReplay");
    EXPECT_EQ(DealtCards(state), dealt) << "a replay replays again";

    Trigger(lifecycle, "mnuFileNew");
    // New Game draws a fresh number, no longer marked practice.
    EXPECT_NE(QString::number(deals.Current()), number);
    EXPECT_EQ(DealNumberShown(lifecycle), QStringLiteral("Deal %1").arg(deals.Current()));
    lifecycle.Exit();
    // Replaced and closed windows are deleted later, and flushing here frees them before the
    // fixture ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The first cards of deal 2147483647, worked out apart from the program: the player's 7 of
// diamonds and 2 of spades, the dealer's 5 of diamonds face up.
TEST_F(Lifecycle, PlayDealNumberDealsTheNumberTypedAndCancelLeavesTheTable) {
    krandel::NumberedDeals deals;
    krandel::Lifecycle lifecycle(state, deals, *settings);
    lifecycle.Start();
    const QPointer<krandel::frmMain> first = lifecycle.Table();

    Trigger(lifecycle, "mnuFileDealNumber");
    // The dialog is a child of the table that opened it.
    QPointer<krandel::frmDealNumber> dialog = first->findChild<krandel::frmDealNumber*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    Button(*dialog, "cmdCancel")->click();
    // Cancel closes the dialog with a deferred delete, and only after this flush is the QPointer
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(lifecycle.Table(), first.data()) << "Cancel deals nothing";

    Trigger(lifecycle, "mnuFileDealNumber");
    dialog = first->findChild<krandel::frmDealNumber*>();
    ASSERT_NE(dialog, nullptr);
    // 2147483647, the largest int, is accepted and dealt.
    dialog->findChild<QLineEdit*>(QStringLiteral("txtNumber"))->setText("2147483647");
    Button(*dialog, "cmdPlay")->click();
    EXPECT_NE(lifecycle.Table(), first.data());
    const std::vector<std::string> dealt = DealtCards(state);
    EXPECT_EQ(dealt[0], "7D");
    EXPECT_EQ(dealt[1], "2S");
    // kDealerUpSlot indexes the dealer's face-up card among the dealt cards.
    EXPECT_EQ(dealt[krandel::kDealerUpSlot], "5D");
    EXPECT_EQ(DealNumberShown(lifecycle), "Practice deal 2147483647");
    lifecycle.Exit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // first was replaced when 2147483647 was dealt, and after Exit and the flush its child dialog
    // is gone too.
    EXPECT_TRUE(dialog.isNull()) << "the dialog goes with its table";
}

TEST_F(Lifecycle, ExitStoresThePlacementAndEndsTheProgram) {
    krandel::NumberedDeals clock;
    krandel::Lifecycle lifecycle(state, clock, *settings);
    lifecycle.Start();
    // move(200, 100) is expected back as 3000 and 1500 twips, that is 200 and 100 pixels times 15.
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
    // No parent and not modal: the box is its own window and leaves the table usable, as checked
    // again below.
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_FALSE(box->isModal());

    about->trigger();
    EXPECT_EQ(lifecycle.About(), box.data()) << "the same box, not a second one";
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Counting top-level frmAbout windows shows the second trigger made no new box.
    EXPECT_EQ(std::ranges::count_if(windows,
                                    [](QWidget* w) { return qobject_cast<krandel::frmAbout*>(w); }),
              1);
    EXPECT_TRUE(lifecycle.Table()->isEnabled());
    // With no Exit here, the test deletes the box and the table itself.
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
        // The menu's Exit must end the loop even with the About box still open, and it must
        // destroy that box.
        lifecycle.Table()->findChild<QAction*>(QStringLiteral("mnuFileExit"))->trigger();
    });
    const bool endedByItself = RunEventLoop().has_value();
    EXPECT_TRUE(endedByItself);
    EXPECT_TRUE(box.isNull());
    // 8520 twips is 568 pixels at 15 per pixel.
    EXPECT_EQ(Stored("MainWidth"), "8520");
}

TEST_F(Lifecycle, TheProgramRunsUntilItsLastWindowCloses) {
    krandel::NumberedDeals clock;
    krandel::Lifecycle lifecycle(state, clock, *settings);
    bool runningWithOnlyTheAboutBox = false;
    lifecycle.Start();
    QTimer::singleShot(0, [&] {
        lifecycle.ShowAbout();
        // Closing the table through close() rather than Exit leaves the About box as the only
        // window.
        lifecycle.Table()->close();
    });
    QTimer::singleShot(200, [&] {
        runningWithOnlyTheAboutBox = true;
        // Once its window is closed, the lifecycle no longer reports a table.
        EXPECT_EQ(lifecycle.Table(), nullptr);
        // Closing the last window is what ends the loop here.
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
    // Runs once with the About box kept open after the table closes and once without, showing
    // these windows close with the table either way.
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
            // NewGame replaces the table, and the windows opened on the old one must survive it.
            lifecycle.NewGame();
            EXPECT_TRUE(statistics && statistics->isVisible()) << "a new game keeps them";
            EXPECT_TRUE(rules && rules->isVisible()) << "a new game keeps them";
            if (aboutOpen) {
                lifecycle.ShowAbout();
            }
            lifecycle.Table()->close();
        });
        if (aboutOpen) {
            // Checked while the About box still keeps the program running, before closing the box
            // ends the loop.
            QTimer::singleShot(200, [&] {
                EXPECT_TRUE(lifecycle.About()->isVisible());
                EXPECT_FALSE(statistics && statistics->isVisible());
                EXPECT_FALSE(rules && rules->isVisible());
                lifecycle.About()->close();
            });
        }
        EXPECT_TRUE(RunEventLoop().has_value()) << "the program ended with its last window";
        // Deletion is deferred, so the QPointers are only null after this flush.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(statistics.isNull());
        EXPECT_TRUE(rules.isNull());
    }
}
