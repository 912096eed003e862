/*
 * Tests the rules window that F1 opens from the table. The window opens visible and not modal. A
 * second F1 brings back the same window while the table stays playable. Its text holds the rules,
 * the keys, the statistics wording and the path of the settings file. Clicking cmdClose deletes
 * the window, which is checked through a QPointer.
 */
#include "frm_rules.h"
#include "lifecycle.h"
#include "table_fixture.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

namespace {

using RulesWindow = TableFixture;

// The table must be active before the first key click, so that F1 reaches it.
TEST_F(RulesWindow, F1OpensOneRulesWindowBesideTheTable) {
    // The player's 5 against the dealer's 8: a hand still to play.
    ScriptedRandom deals(DealStartingWith({{2, 1}, {3, 1}}));
    krandel::Lifecycle lifecycle(state, deals, *settings);
    lifecycle.Start();
    krandel::frmMain* table = lifecycle.Table();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table));

    QTest::keyClick(table, Qt::Key_F1);
    // A QPointer turns null once the window is deleted, which the check after closing relies on.
    QPointer<krandel::frmRules> rules = lifecycle.Rules();
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->isVisible());
    EXPECT_FALSE(rules->isModal());
    // The rules window may have taken focus, so the table is made active again for the second F1
    // to reach it.
    table->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table));
    QTest::keyClick(table, Qt::Key_F1);
    EXPECT_EQ(lifecycle.Rules(), rules) << "asking again brings the same window";
    EXPECT_TRUE(table->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled())
        << "the table plays on beside the rules";

    const QString text = rules->findChild<QTextBrowser*>()->toPlainText();
    for (const char* words :
         {"under 15", "stands on 15 or more", "11, or 1", "even when the dealer's",
          "still lets the dealer play", "21! You Win!", "Sorry... it's a draw!",
          "Dealer: N . Dealer Wins.: you went over 21", "Dealer Total: N .", "Tab", "Space",
          "Ctrl+N", "Alt", "F1", "counts as abandoned, and as lost", "Krandel 2.21"}) {
        EXPECT_TRUE(text.contains(QLatin1String(words))) << words;
    }
    EXPECT_TRUE(text.contains(settingsDir.path() + QStringLiteral("/Krandel/Krandel.conf")))
        << "names where the window's place and the statistics are kept";

    rules->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    // Runs pending deferred deletions now, so deletion on close is complete before rules is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rules.isNull());
    lifecycle.Exit();
    // Does the same after Exit, so no window outlives the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
