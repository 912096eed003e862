#include "find_button.h"
#include "table_fixture.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtGui/qpa/qwindowsysteminterface.h>

namespace {

QString FocusedName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) {
        target = QApplication::focusWidget();
    }
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// The open menu's title, or nothing when no menu is open.
QString OpenMenu() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu ? menu->title() : QString();
}

} // namespace

using TableKeyboard = TableFixture;

TEST_F(TableKeyboard, TabWalksTheButtonsInOrderAndSpacePressesThem) {
    auto table = Table({{5, 1}, {6, 1}, {2, 2}});
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
    EXPECT_EQ(FocusedName(), "Command1");
    const char* const order[] = {"Command2", "Command3", "Command1"};
    for (const char* next : order) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(FocusedName(), next);
    }
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedName(), "Command3");

    Press(Qt::Key_Tab);
    Press(Qt::Key_Space); // Hit Me
    EXPECT_TRUE(table->findChild<QWidget*>(QStringLiteral("Card1_2"))->isVisible());
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), "Command2");
    Press(Qt::Key_Space); // Stay
    EXPECT_FALSE(Button(*table, "Command1")->isEnabled());
    EXPECT_FALSE(Button(*table, "Command2")->isEnabled());

    // With the hand over, New Game is all the keyboard can reach, and Space deals again.
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), "Command3");
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), "Command3");
    QSignalSpy newGame(table.get(), &krandel::frmMain::NewGameRequested);
    Press(Qt::Key_Space);
    EXPECT_EQ(newGame.count(), 1);
}

TEST_F(TableKeyboard, AltOpensTheMenusAndTheirLettersPickTheItems) {
    auto table = Table();
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
    QSignalSpy newGame(table.get(), &krandel::frmMain::NewGameRequested);
    QSignalSpy exit(table.get(), &krandel::frmMain::ExitRequested);
    QSignalSpy about(table.get(), &krandel::frmMain::AboutRequested);

    Press(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(OpenMenu(), "&File");
    Press(Qt::Key_N);
    EXPECT_EQ(OpenMenu(), "");
    EXPECT_EQ(newGame.count(), 1);

    Press(Qt::Key_F, Qt::AltModifier);
    Press(Qt::Key_X);
    EXPECT_EQ(exit.count(), 1);

    Press(Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(OpenMenu(), "&Help");
    Press(Qt::Key_A);
    EXPECT_EQ(about.count(), 1);

    // Alt pressed and let go alone takes the keyboard to the menu bar; Down opens File.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    Press(Qt::Key_Down);
    EXPECT_EQ(OpenMenu(), "&File");
    Press(Qt::Key_Escape);
}

TEST_F(TableKeyboard, EnterAndReturnPressTheFocusedButtonWhichNeverBecomesTheDefault) {
    auto table = Table({{2, 1}, {3, 1}, {2, 2}, {3, 2}, {2, 3}, {4, 1}});
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
    auto hidden = [&](const char* slot) { return table->findChild<QWidget*>(slot)->isHidden(); };

    Press(Qt::Key_Return); // Hit Me
    EXPECT_FALSE(hidden("Card1_2"));
    Press(Qt::Key_Enter, Qt::KeypadModifier); // Hit Me again
    EXPECT_FALSE(hidden("Card1_3"));
    // Held down, the key repeats; the button is pressed once, as with Space.
    QTest::sendKeyEvent(QTest::KeyAction::Press, QApplication::focusWidget(), Qt::Key_Return,
                        QString(), Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    QTest::sendKeyEvent(QTest::KeyAction::Release, QApplication::focusWidget(), Qt::Key_Return,
                        QString(), Qt::NoModifier);
    EXPECT_FALSE(hidden("Card1_4"));
    EXPECT_TRUE(hidden("Card1_5"));

    for (const char* name : {"Command1", "Command2", "Command3"}) {
        EXPECT_FALSE(Button(*table, name)->isDefault()) << name;
        EXPECT_FALSE(Button(*table, name)->autoDefault()) << name;
    }
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), "Command2");
    Press(Qt::Key_Return); // Stay
    EXPECT_FALSE(Button(*table, "Command2")->isEnabled());
    ASSERT_EQ(FocusedName(), "Command3");
    QSignalSpy newGame(table.get(), &krandel::frmMain::NewGameRequested);
    Press(Qt::Key_Return);
    EXPECT_EQ(newGame.count(), 1);
}

// The ring a fresh window shows on its first button is the one Tab gives it.
TEST_F(TableKeyboard, TheFocusRingShowsFromTheFirstMoment) {
    auto table = Table();
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
    QPushButton* hitMe = Button(*table, "Command1");
    ASSERT_TRUE(hitMe->hasFocus());
    const QImage atFirst = hitMe->grab().toImage();

    Press(Qt::Key_Tab);
    ASSERT_FALSE(hitMe->hasFocus());
    const QImage unfocused = hitMe->grab().toImage();
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(hitMe->hasFocus());
    const QImage tabbedTo = hitMe->grab().toImage();

    EXPECT_NE(atFirst, unfocused) << "no focus ring on the fresh window";
    EXPECT_EQ(atFirst, tabbedTo);
}

namespace {

// A key as the window system hands it over, at a moment in milliseconds.
void Deliver(QWidget& window, QEvent::Type type, Qt::Key key, ulong at, bool markedRepeat) {
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window.windowHandle(), at, type, key, Qt::NoModifier, text, markedRepeat);
}

// A key held down from `from` to `to`: after a delay it repeats every 40 ms, each repeat a release
// and a press at the same moment. Most platforms mark them as repeats; X11 leaves them unmarked
// whenever the press has not arrived yet as the release is read, and always with a screen reader.
void Hold(QWidget& window, Qt::Key key, ulong from, ulong to, bool marked) {
    Deliver(window, QEvent::KeyPress, key, from, false);
    for (ulong at = from + 660; at < to; at += 40) {
        Deliver(window, QEvent::KeyRelease, key, at, marked);
        Deliver(window, QEvent::KeyPress, key, at, marked);
    }
    Deliver(window, QEvent::KeyRelease, key, to, false);
}

} // namespace

// The key that ended the hand may still be down as the focus comes to New Game; however long it is
// held and however its repeats come, the hand's result stays on the table until a fresh press.
TEST_F(TableKeyboard, AKeyHeldDownNeverPressesNewGame) {
    struct Case {
        const char* name;
        Qt::Key key;
        bool marked;
        bool hitFirst; // Hit Me busts; otherwise Stay ends the hand
    };
    const Case cases[] = {
        {"Enter on Stay, repeats marked", Qt::Key_Return, true, false},
        {"Enter on Stay, repeats unmarked", Qt::Key_Return, false, false},
        {"Space on Stay, repeats unmarked", Qt::Key_Space, false, false},
        {"Enter on Hit Me, repeats unmarked", Qt::Key_Return, false, true},
        {"Space on Hit Me, repeats unmarked", Qt::Key_Space, false, true},
    };
    for (const Case& held : cases) {
        SCOPED_TRACE(held.name);
        // The player's 16 busts on the King; the dealer stands on 17.
        auto table = Table(
            {{10, 1}, {6, 1}, {13, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {10, 2}, {7, 2}});
        table->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
        if (!held.hitFirst) {
            Press(Qt::Key_Tab);
        }
        QSignalSpy newGame(table.get(), &krandel::frmMain::NewGameRequested);
        Hold(*table, held.key, 1000, 3000, held.marked);
        EXPECT_EQ(FocusedName(), "Command3");
        EXPECT_EQ(newGame.count(), 0);
        EXPECT_EQ(!table->findChild<QWidget*>(QStringLiteral("Card1_2"))->isHidden(), held.hitFirst)
            << "one move, however long the key was held";
        EXPECT_TRUE(table->findChild<QWidget*>(QStringLiteral("Card1_3"))->isHidden());

        // Let go and pressed again, the key deals.
        Deliver(*table, QEvent::KeyPress, held.key, 3300, false);
        Deliver(*table, QEvent::KeyRelease, held.key, 3400, false);
        EXPECT_EQ(newGame.count(), 1);
    }
}
