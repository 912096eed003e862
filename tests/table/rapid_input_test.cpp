#include "find_button.h"
#include "lifecycle.h"
#include "table_fixture.h"
#include "written_lines.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {

// What a player can see of a hand, and the totals behind it.
struct Hand {
    QStringList lines;
    std::vector<int> shownSlots;
    int playerTotal;
    int dealerTotal;
    bool hitMeEnabled;
    bool stayEnabled;

    bool operator==(const Hand&) const = default;
};

Hand HandOn(const krandel::frmMain& table, const krandel::GameState& state) {
    Hand hand{table.findChild<krandel::WrittenLines*>()->Lines(),
              {},
              state.PlayerTotal,
              state.DealerTotal,
              Button(table, "Command1")->isEnabled(),
              Button(table, "Command2")->isEnabled()};
    for (int slot = 0; slot < krandel::kSlotCount; ++slot) {
        if (!table.findChild<QWidget*>(QStringLiteral("Card1_%1").arg(slot))->isHidden()) {
            hand.shownSlots.push_back(slot);
        }
    }
    return hand;
}

void PrintTo(const Hand& hand, std::ostream* out) {
    *out << "lines {" << hand.lines.join(" | ").toStdString() << "}, slots";
    for (const int slot : hand.shownSlots) {
        *out << ' ' << slot;
    }
    *out << ", player " << hand.playerTotal << ", dealer " << hand.dealerTotal << ", Hit Me "
         << hand.hitMeEnabled << ", Stay " << hand.stayEnabled;
}

// Input as the window system hands it over: queued for a window, delivered in order by the event
// loop, and so possibly still on its way to a window that has meanwhile been closed.
void QueueClick(QWidget& window, const QWidget& button) {
    QWindow* target = window.windowHandle();
    const QPointF at = button.mapTo(&window, button.rect().center());
    const QPointF global = window.mapToGlobal(at);
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                        Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(
        target, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, {}, {}));
}

void QueueKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QCoreApplication::postEvent(window.windowHandle(),
                                new QKeyEvent(QEvent::KeyPress, key, modifiers));
    QCoreApplication::postEvent(window.windowHandle(),
                                new QKeyEvent(QEvent::KeyRelease, key, modifiers));
}

std::deque<double> Deals(int count) {
    std::deque<double> draws;
    for (int deal = 0; deal < count; ++deal) {
        // The player's two cards differ from deal to deal, so a mixed-up game shows in the totals.
        const std::deque<double> next = DealStartingWith({{2 + deal % 3, 1}, {3, 2}});
        draws.insert(draws.end(), next.begin(), next.end());
    }
    return draws;
}

} // namespace

using RapidInput = TableFixture;

// Every press after the first that ends the hand must change nothing: the hand plays exactly as
// with a single press.
TEST_F(RapidInput, HitMeAndStayPressedOverAndOverPlayTheHandOnce) {
    struct Case {
        const char* what;
        std::vector<Card> cards;
        const char* firstPress;
    };
    const Case cases[] = {
        {"bust on the first hit",
         {{10, 1}, {6, 1}, {13, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {7, 2}, {12, 2}, {9, 2}},
         "Command1"},
        {"stay at once, the dealer draws",
         {{5, 1}, {6, 1}, {10, 1}, {2, 2}, {3, 2}, {4, 2}, {6, 2}, {7, 2}, {2, 3}, {3, 3}},
         "Command2"},
    };
    for (const Case& hand : cases) {
        SCOPED_TRACE(hand.what);
        auto once = Table(hand.cards);
        Button(*once, hand.firstPress)->click();
        const Hand expected = HandOn(*once, state);
        once.reset();

        auto table = Table(hand.cards);
        table->show();
        for (int press = 0; press < 25; ++press) {
            QTest::mouseClick(Button(*table, hand.firstPress), Qt::LeftButton);
            QTest::mouseClick(Button(*table, "Command1"), Qt::LeftButton);
            QTest::mouseClick(Button(*table, "Command2"), Qt::LeftButton);
        }
        EXPECT_EQ(HandOn(*table, state), expected);
        EXPECT_FALSE(expected.hitMeEnabled);
        EXPECT_FALSE(expected.stayEnabled);
    }
}

// A quick player may press on: whatever still reaches the window that New Game closed must not
// act, or its Hit Me would play the new game's cards on the old table.
TEST_F(RapidInput, InputStillQueuedForTheWindowNewGameClosedIsDropped) {
    ScriptedRandom deals(Deals(3));
    krandel::Lifecycle lifecycle(state, deals, *settings);
    lifecycle.Start();
    QPointer<krandel::frmMain> old = lifecycle.Table();
    ASSERT_TRUE(QTest::qWaitForWindowActive(old));
    ASSERT_EQ(QApplication::focusWidget(), Button(*old, "Command1"));
    QueueClick(*old, *Button(*old, "Command3"));
    QueueKey(*old, Qt::Key_Space);
    QueueClick(*old, *Button(*old, "Command1"));
    QueueClick(*old, *Button(*old, "Command2"));
    QueueKey(*old, Qt::Key_Space);
    QueueClick(*old, *Button(*old, "Command3"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return old.isNull(); }));
    EXPECT_EQ(deals.seeds, 2) << "one new game, no more";
    const Hand fresh{{}, {0, 1, 8}, 3 + 3, 0, true, true};
    EXPECT_EQ(HandOn(*lifecycle.Table(), state), fresh);
    EXPECT_EQ(state.CardIndex, 2);
    // Left open, the window would outlive its settings store and be closed by a later test.
    delete lifecycle.Table();
}

// Held down, the key repeats; each repeat that reaches the table deals afresh, and every one of
// those games starts clean.
TEST_F(RapidInput, CtrlNHeldDownDealsCleanGames) {
    constexpr int kRepeats = 8;
    ScriptedRandom deals(Deals(kRepeats + 2));
    krandel::Lifecycle lifecycle(state, deals, *settings);
    lifecycle.Start();
    std::vector<QPointer<krandel::frmMain>> windows;
    bool repeat = false;
    for (int press = 0; press <= kRepeats; ++press) {
        krandel::frmMain* table = lifecycle.Table();
        windows.emplace_back(table);
        ASSERT_TRUE(QTest::qWaitForWindowActive(table));
        QTest::simulateEvent(table, true, Qt::Key_N, Qt::ControlModifier, QString(), repeat);
        repeat = true;
    }
    QTest::simulateEvent(lifecycle.Table(), false, Qt::Key_N, Qt::ControlModifier, QString(),
                         false);

    EXPECT_EQ(deals.seeds, kRepeats + 2);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(windows.begin(), windows.end(), [](auto& w) { return w.isNull(); });
    }));
    const int last = kRepeats + 1;
    const Hand fresh{{}, {0, 1, 8}, 2 + last % 3 + 3, 0, true, true};
    EXPECT_EQ(HandOn(*lifecycle.Table(), state), fresh);
    delete lifecycle.Table();
}
