/*
 * Checks the odds hint on a table window: what H and the Help menu's hint action show, where the
 * panel sits, what it says and what a screen reader is told. Each test deals from a fixed card
 * list through the fixture, so the percentages are fixed texts. ShownTable waits until the window
 * is active so that key clicks reach it. The helpers find the panel, the announcement and actions
 * by type or object name among the table's children. The Show Odds choice goes through the
 * fixture's settings, and one test replaces that store to make the stored value be read again.
 */
#include "announcement.h"
#include "card_widget.h"
#include "find_button.h"
#include "odds_panel.h"
#include "player_language.h"
#include "table_fixture.h"
#include "table_layout.h"
#include "twips.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The player's 10 and 6 against the dealer's 9; the first hit brings a 2, the second a 3.
const std::vector<Card> kSixteenAgainstNine = {{10, 1}, {6, 1}, {2, 2}, {3, 2}, {4, 2},
                                               {5, 2},  {7, 2}, {8, 2}, {9, 3}, {10, 4}};

const QString kSixteenAgainstNineOdds =
    "Hit: win 24.8%, draw 5.7%, lose 69.5%. Stay: win 20.0%, draw 11.2%, lose 68.8%. The next "
    "card busts you with 59.2%. Hit is better.";
// These are the same odds after the first hit has brought the 2, with the player at 10 + 6 + 2 =
// 18 against the 9.
const QString kEighteenAgainstNineOdds =
    "Hit: win 17.6%, draw 3.9%, lose 78.4%. Stay: win 42.0%, draw 9.0%, lose 49.0%. The next "
    "card busts you with 77.1%. Stay is better.";

class TableOdds : public TableFixture {
protected:
    static QAction* Action(const QWidget& table, const char* name) {
        return table.findChild<QAction*>(QLatin1String(name));
    }
    static krandel::OddsPanel* Panel(const QWidget& table) {
        return table.findChild<krandel::OddsPanel*>();
    }
    // The check uses isHidden rather than isVisible, so it still tells the panel's state on a
    // table that was never shown, as in the stored-choice test.
    static bool Shown(const QWidget& table) { return !Panel(table)->isHidden(); }
    // What a screen reader was last told at once.
    static QString Said(const QWidget& table) {
        const auto* announcement = table.findChild<krandel::Announcement*>();
        // A hidden announcement counts as nothing said, so a stale text left in it is not mistaken
        // for news.
        return announcement->isHidden() ? QString() : announcement->accessibleName();
    }

    // Waiting for the window to become active makes QTest key clicks on it arrive as a player's
    // would.
    std::unique_ptr<krandel::frmMain> ShownTable(std::vector<Card> cards = kSixteenAgainstNine) {
        auto table = Table(std::move(cards));
        table->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(table.get()));
        return table;
    }

    const krandel::Translation english{QStringLiteral("en")};
};

TEST_F(TableOdds, HShowsTheHintBesideTheDealersCardsAndSaysItUntilTheNextCard) {
    auto table = ShownTable();
    EXPECT_FALSE(Shown(*table)) << "nothing is worked out before it is asked for";

    QTest::keyClick(table.get(), Qt::Key_H);
    ASSERT_TRUE(Shown(*table));
    const krandel::OddsPanel* panel = Panel(*table);
    // The expected rectangle is written in twips and converted by TwipsRect, so the check holds at
    // the pixel size the conversion gives.
    EXPECT_EQ(panel->geometry(), krandel::TwipsRect(1935, 1800, 3480, 1335));
    for (const QWidget* control : table->centralWidget()->findChildren<QWidget*>()) {
        // Hidden controls and controls of zero width take up no room on the table, so they cannot
        // be covered by the panel.
        if (control != panel && !control->isHidden() && control->width() > 0) {
            EXPECT_FALSE(control->geometry().intersects(panel->geometry()))
                << "the odds cover " << control->objectName().toStdString();
        }
    }
    EXPECT_EQ(panel->accessibleName(), kSixteenAgainstNineOdds);
    EXPECT_EQ(Said(*table), kSixteenAgainstNineOdds);
    // const_cast is needed because queryAccessibleInterface takes a non-const QObject pointer.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<krandel::OddsPanel*>(panel))->role(),
              QAccessible::StaticText);

    // The hint was for two cards; a third makes it stale.
    Button(*table, "Command1")->click();
    // After the hit the hint is hidden, and pressing H again works the odds out afresh for the new
    // total.
    EXPECT_FALSE(Shown(*table));
    QTest::keyClick(table.get(), Qt::Key_H);
    EXPECT_EQ(panel->accessibleName(), kEighteenAgainstNineOdds);

    Button(*table, "Command2")->click();
    EXPECT_FALSE(Shown(*table)) << "the hand is over";
    // Once the hand is over the hint action is disabled, so the H that follows shows nothing.
    EXPECT_FALSE(Action(*table, "mnuHelpHint")->isEnabled());
    QTest::keyClick(table.get(), Qt::Key_H);
    EXPECT_FALSE(Shown(*table));
}

TEST_F(TableOdds, AHandOverAsDealtHasNoHint) {
    // An Ace and a King make 21 on the deal, so the hand is over before any input.
    auto table = ShownTable({{1, 1}, {13, 2}});
    EXPECT_FALSE(Action(*table, "mnuHelpHint")->isEnabled());
    QTest::keyClick(table.get(), Qt::Key_H);
    EXPECT_FALSE(Shown(*table));
}

// The key is H alone: held down, it asks once; with Alt it opens the Help menu instead.
TEST_F(TableOdds, AHeldHAsksOnce) {
    auto table = ShownTable();
    QSignalSpy hints(Action(*table, "mnuHelpHint"), &QAction::triggered);
    QWidget* focused = QApplication::focusWidget();
    QTest::sendKeyEvent(QTest::KeyAction::Press, focused, Qt::Key_H, 'h', Qt::NoModifier);
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The final true marks the event as an auto-repeat; three of these between one press and
        // its release must not trigger the hint again.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"), true);
        QApplication::sendEvent(focused, &held);
    }
    QTest::sendKeyEvent(QTest::KeyAction::Release, focused, Qt::Key_H, 'h', Qt::NoModifier);
    EXPECT_EQ(hints.count(), 1);
}

TEST_F(TableOdds, ShownWhilePlayingTheyFollowEveryCardAndTheChoiceIsKept) {
    {
        auto table = ShownTable();
        QAction* showOdds = Action(*table, "mnuHelpShowOdds");
        ASSERT_FALSE(showOdds->isChecked()) << "off unless asked for";
        showOdds->trigger();
        // Turning the choice on writes "1" at once.
        EXPECT_EQ(Stored("ShowOdds"), "1");
        ASSERT_TRUE(Shown(*table));
        EXPECT_EQ(Panel(*table)->accessibleName(), kSixteenAgainstNineOdds);

        // The news of the hit ends with the odds it leaves.
        Button(*table, "Command1")->click();
        ASSERT_TRUE(Shown(*table));
        EXPECT_EQ(Panel(*table)->accessibleName(), kEighteenAgainstNineOdds);
        EXPECT_TRUE(Said(*table).endsWith(" " + kEighteenAgainstNineOdds))
            << Said(*table).toStdString();

        Button(*table, "Command2")->click();
        EXPECT_FALSE(Shown(*table)) << "the hand is over";
    }
    {
        // This second table gets the same card list, and the stored "1" brings its odds up with
        // the deal.
        auto next = ShownTable();
        EXPECT_TRUE(Action(*next, "mnuHelpShowOdds")->isChecked());
        EXPECT_TRUE(Shown(*next)) << "the next deal comes with its odds";
        Action(*next, "mnuHelpShowOdds")->trigger();
        EXPECT_FALSE(Shown(*next));
        EXPECT_EQ(Stored("ShowOdds"), "0");
    }
    // Switched off above and stored as "0", the choice leaves a third table without odds.
    EXPECT_FALSE(Shown(*ShownTable()));
}

// Anything in the file but the value the game writes for "on" leaves the odds off.
TEST_F(TableOdds, AStoredChoiceThatIsNoneOfTheGamesLeavesTheOddsOff) {
    const struct {
        const char* stored;
        bool on;
    } kCases[] = {{"1", true},   {"0", false},           {"", false}, {"yes", false}, {"11", false},
                  {"-1", false}, {"\xc3\xbf\x01", false}};
    for (const auto& [stored, on] : kCases) {
        // A file of its own for each: the store reads a file once a run.
        QTemporaryDir folder;
        // The folder is removed at the end of each pass, so no case sees the file written in
        // another.
        UseSettingsFolder(folder.path());
        Store("ShowOdds", QString::fromUtf8(stored));
        // A new SettingsStore is needed because the old one has already read its file and would
        // not see the value just stored.
        settings = std::make_unique<krandel::SettingsStore>();
        auto table = Table(kSixteenAgainstNine);
        EXPECT_EQ(Action(*table, "mnuHelpShowOdds")->isChecked(), on) << stored;
        EXPECT_EQ(Shown(*table), on) << stored;
    }
}

TEST_F(TableOdds, TheHintSpeaksThePlayersLanguageWithItsDecimalComma) {
    // The German translation lives only in this test; the expected text has a decimal comma and a
    // no-break space before each percent sign.
    const krandel::Translation german(QStringLiteral("de"));
    auto table = ShownTable();
    QTest::keyClick(table.get(), Qt::Key_H);
    EXPECT_EQ(Said(*table),
              "Karte: Sieg 24,8\u00a0%, Remis 5,7\u00a0%, Niederlage 69,5\u00a0%. Bleiben: Sieg "
              "20,0\u00a0%, Remis 11,2\u00a0%, Niederlage 68,8\u00a0%. Die nächste Karte bringt "
              "Sie mit 59,2\u00a0% über 21. Eine Karte zu nehmen ist besser.");
}

} // namespace
