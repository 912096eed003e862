/*
 * Tests the table's zoom in two layers: first TableZoom alone, which parses a stored percent,
 * steps by 25 between 100 and 300, and scales twips, pixel sizes and fonts; then whole frmMain
 * tables shown through a TableFixture subclass. ShownTable puts the zoom into the fixture's
 * appearance before building the table, so the window is laid out at that zoom from the start.
 * Places records the geometry of every widget named in kPlaced, so tables at different zooms or
 * from different runs can be compared. The checks cover widget places, fonts, card pictures,
 * keyboard shortcuts, menu actions, stored settings, window geometry and scrolling.
 */
#include "card_widget.h"
#include "find_button.h"
#include "status_text.h"
#include "table_fixture.h"
#include "table_zoom.h"
#include "twips.h"
#include "written_lines.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <initializer_list>

namespace {

using krandel::TableZoom;

// Parses a test string the way a stored setting is read; any text FromText does not accept comes
// back as 100 percent, as the step cases below expect.
TableZoom ZoomOf(const char* text) {
    return TableZoom::FromText(QString::fromLatin1(text));
}

// Looks an action up by its object name, such as mnuViewZoomIn, among the table's children.
QAction* Action(const QWidget& table, const char* name) {
    return table.findChild<QAction*>(QLatin1String(name));
}

// Everything placed on the table, and where it sits at actual size.
const char* const kPlaced[] = {"Card1_0", "Card1_7",  "Card1_8",  "Card1_9", "Card1_15",
                               "Image1",  "Command1", "Command2", "Command3"};

} // namespace

// Only whole steps of 25 from 100 through 300 are accepted, with surrounding blanks trimmed (" 200
// " gives 200); 130, 325, 75, an exponent, a decimal, a percent sign and an overflowing number all
// fall back to 100.
TEST(TableZoomSteps, OnlyAWholeStepFrom100To300IsAZoom) {
    const struct {
        const char* text;
        int percent;
    } cases[] = {
        {"100", 100},  {"125", 125},   {"300", 300},  {" 200 ", 200},
        {"", 100},     {"abc", 100},   {"75", 100},   {"0", 100},
        {"-200", 100}, {"130", 100},   {"325", 100},  {"400", 100},
        {"2e2", 100},  {"200.0", 100}, {"200%", 100}, {"99999999999999999999", 100},
    };
    for (const auto& [text, percent] : cases) {
        // The text is quoted in the message so that blanks and the empty string stay visible.
        EXPECT_EQ(ZoomOf(text).Percent(), percent) << '"' << text << '"';
    }
}

// From the default of 100, In gives eight steps up to 300; at either end In or Out returns the
// same zoom instead of going past the limit.
TEST(TableZoomSteps, StepsOf25StopAtTheLimits) {
    TableZoom zoom;
    std::vector<int> up;
    while (zoom.CanZoomIn()) {
        zoom = zoom.In();
        up.push_back(zoom.Percent());
    }
    EXPECT_EQ(up, (std::vector<int>{125, 150, 175, 200, 225, 250, 275, 300}));
    EXPECT_EQ(zoom.In(), zoom);
    EXPECT_EQ(ZoomOf("125").Out().Percent(), 100);
    EXPECT_EQ(TableZoom().Out(), TableZoom());
    EXPECT_FALSE(TableZoom().CanZoomOut());
}

TEST(TableZoomSteps, ActualSizeGivesEveryTwipItsOwnPixelAndLargerZoomsScaleIt) {
    for (int twips : {0, 7, 8, 22, 23, 120, 1095, 7320, -8, -22, -23}) {
        EXPECT_EQ(TableZoom().Pixels(twips), krandel::TwipsToPixels(twips)) << twips;
        EXPECT_EQ(ZoomOf("200").Pixels(twips), krandel::TwipsToPixels(2 * twips)) << twips;
    }
    // 1095 twips is the card width, 73 pixels at actual size; at 125 % that is 91.25, which rounds
    // down to 91.
    EXPECT_EQ(ZoomOf("125").Pixels(1095), 91);  // 91.25
    EXPECT_EQ(ZoomOf("150").Pixels(1335), 134); // 133.5, half away from zero
    QFont font;
    font.setPointSizeF(9);
    EXPECT_DOUBLE_EQ(ZoomOf("250").Font(font).pointSizeF(), 22.5);
    // Setting a pixel size makes the font pixel-sized, so Font must scale the pixel size instead
    // of the point size: 12 at 150 % gives 18.
    font.setPixelSize(12);
    EXPECT_EQ(ZoomOf("150").Font(font).pixelSize(), 18);
}

class TableZoomed : public TableFixture {
protected:
    // A table shown at this zoom, which the appearance keeps.
    std::unique_ptr<krandel::frmMain> ShownTable(const char* zoom, std::vector<Card> cards = {}) {
        // The zoom is set before Table builds the window, so the new table reads it from the
        // appearance.
        appearance->SetZoom(ZoomOf(zoom));
        auto table = Table(std::move(cards));
        table->show();
        // Waiting for activation lets layout and focus settle before the geometry and focus checks
        // run.
        EXPECT_TRUE(QTest::qWaitForWindowActive(table.get()));
        return table;
    }

    static std::map<std::string, QRect> Places(const krandel::frmMain& table) {
        std::map<std::string, QRect> places;
        for (const char* name : kPlaced) {
            // geometry() is relative to the parent widget, so the places compare positions on the
            // table, not on the screen.
            places[name] = table.findChild<QWidget*>(QLatin1String(name))->geometry();
        }
        return places;
    }
};

TEST_F(TableZoomed, EveryPlaceOnTheTableScalesWithTheZoom) {
    const auto actual = Places(*ShownTable("100"));
    for (int factor : {2, 3}) {
        const auto table = ShownTable(factor == 2 ? "200" : "300");
        // Every twip of the layout is a whole multiple of 15, so the places scale exactly.
        for (const auto& [name, place] : Places(*table)) {
            const QRect& at100 = actual.at(name);
            EXPECT_EQ(place, QRect(at100.topLeft() * factor, at100.size() * factor))
                << name << " at " << factor * 100 << " %";
        }
        const auto* lines = table->findChild<krandel::WrittenLines*>();
        // The strip of written lines needs 560 by 219 at actual size and the same multiple of that
        // when zoomed.
        EXPECT_EQ(lines->minimumSize(), QSize(560, 219) * factor);
    }
}

TEST_F(TableZoomed, TextsAndCardsGrowWithTheTable) {
    const auto plain = ShownTable("100", {{1, 1}, {13, 1}});
    const auto zoomed = ShownTable("250", {{1, 1}, {13, 1}});
    const auto* plainLines = plain->findChild<krandel::WrittenLines*>();
    const auto* zoomedLines = zoomed->findChild<krandel::WrittenLines*>();
    EXPECT_NEAR(zoomedLines->font().pointSizeF(), 2.5 * plainLines->font().pointSizeF(), 0.01);
    // The two-card 21 line, written at the same place of the strip, two and a half times as large.
    const QRect line = plainLines->LineRect(0);
    const QRect zoomedLine = zoomedLines->LineRect(0);
    EXPECT_NEAR(zoomedLine.left(), 2.5 * line.left(), 1);
    EXPECT_NEAR(zoomedLine.top(), 2.5 * line.top(), 1);
    // Text widths do not grow exactly in proportion to the point size, so the width gets a margin
    // of 15 % while the position must stay within one pixel.
    EXPECT_NEAR(zoomedLine.width(), 2.5 * line.width(), 0.15 * 2.5 * line.width());
    for (const char* name : {"Command1", "Command3"}) {
        EXPECT_GT(Button(*zoomed, name)->font().pointSizeF(),
                  2 * Button(*plain, name)->font().pointSizeF())
            << name;
    }
    // The totals below the table too, and the bar holds the larger line whole.
    const auto* plainTotal = plain->findChild<krandel::StatusText*>("HandLine");
    const auto* zoomedTotal = zoomed->findChild<krandel::StatusText*>("HandLine");
    EXPECT_NEAR(zoomedTotal->font().pointSizeF(), 2.5 * plainTotal->font().pointSizeF(), 0.01);
    // The status text must be at least one font line tall, or the zoomed totals would be clipped.
    EXPECT_GE(zoomedTotal->height(), zoomedTotal->fontMetrics().height());
    EXPECT_GT(zoomed->statusBar()->height(), 2 * plain->statusBar()->height());
    // Each card's picture is made for its box: nothing is stretched up from a smaller one.
    for (const auto* card : zoomed->findChildren<krandel::CardWidget*>()) {
        EXPECT_EQ(card->Picture().size(), card->DevicePictureSize())
            << card->objectName().toStdString();
    }
}

TEST_F(TableZoomed, TheKeysZoomStepByStepAndTheZoomIsKept) {
    const auto table = ShownTable("100");
    auto cardWidth = [&] { return table->findChild<QWidget*>("Card1_0")->width(); };
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        // Card widths trace 73 pixels times the zoom: 91.25 gives 91, 109.5 gives 110, 127.75
        // gives 128, and 300 % gives 219.
        int width;
        const char* stored;
    } presses[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 91, "125"},
        {Qt::Key_Equal, Qt::ControlModifier, 110, "150"},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 128, "175"},
        {Qt::Key_Minus, Qt::ControlModifier, 110, "150"},
        {Qt::Key_0, Qt::ControlModifier, 73, "100"},
    };
    // Ctrl with plus, with equals, or with the keypad plus each zoom in one step, Ctrl with minus
    // zooms out, and Ctrl with 0 returns to actual size; every step is written to the Appearance
    // settings at once.
    for (const auto& press : presses) {
        QTest::keyClick(table.get(), static_cast<Qt::Key>(press.key), press.modifiers);
        EXPECT_EQ(cardWidth(), press.width) << "after zooming to " << press.stored;
        EXPECT_EQ(Stored("Zoom", "Appearance"), press.stored);
    }
    // Back at 100 %, nothing is smaller to zoom to, so Zoom Out and Actual Size are disabled.
    EXPECT_FALSE(Action(*table, "mnuViewZoomOut")->isEnabled());
    EXPECT_FALSE(Action(*table, "mnuViewActualSize")->isEnabled());
    EXPECT_TRUE(Action(*table, "mnuViewZoomIn")->isEnabled());
    // Ten presses are more than the eight steps up, so the zoom stops at 300 and Zoom In is
    // disabled.
    for (int step = 0; step < 10; ++step) {
        QTest::keyClick(table.get(), Qt::Key_Plus, Qt::ControlModifier);
    }
    EXPECT_EQ(cardWidth(), 219);
    EXPECT_EQ(Stored("Zoom", "Appearance"), "300");
    EXPECT_FALSE(Action(*table, "mnuViewZoomIn")->isEnabled());
    EXPECT_TRUE(Action(*table, "mnuViewZoomOut")->isEnabled());
}

TEST_F(TableZoomed, TheWindowGrowsAndShrinksWithTheZoom) {
    const auto table = ShownTable("100");
    const QRect before = table->frameGeometry();
    const QSize area = table->centralWidget()->size();
    // Zooming keeps the window's top left corner and grows the central area by the zoom, but never
    // below 700 by 274.
    table->Zoom(ZoomOf("125"));
    QApplication::processEvents();
    EXPECT_EQ(table->frameGeometry().topLeft(), before.topLeft());
    EXPECT_EQ(table->centralWidget()->size(),
              QSize(qRound(area.width() * 1.25), qRound(area.height() * 1.25))
                  .expandedTo(QSize(700, 274)));
    // Returning to actual size gives back exactly the frame the window had before zooming.
    table->Zoom(TableZoom());
    QApplication::processEvents();
    EXPECT_EQ(table->frameGeometry(), before);

    // Larger than the screen, the window keeps to it and the table scrolls.
    table->Zoom(ZoomOf("300"));
    QApplication::processEvents();
    const QRect screen = table->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(table->frameGeometry()));
    // 1680 is the strip's 560 pixels times three, so a narrower central area means the table no
    // longer fits and has to scroll.
    EXPECT_LT(table->centralWidget()->width(), 1680);
    const QScrollBar* across =
        qobject_cast<QScrollArea*>(table->centralWidget())->horizontalScrollBar();
    // The scroll bar shows only after layout events have run, so the test waits up to a second for
    // it.
    EXPECT_TRUE(QTest::qWaitFor([across] { return across->isVisible(); }, 1000));
    EXPECT_GT(across->maximum(), 0);
}

TEST_F(TableZoomed, TheWindowReopensWhereAndAsLargeAsItWasClosedAtEveryZoom) {
    for (const char* zoom : {"150", "300"}) {
        SCOPED_TRACE(zoom);
        auto first = ShownTable(zoom);
        // The window is moved by 30 and 20 and grown by 60 and 40, so restoring the default size
        // or place would fail the check.
        first->setGeometry(first->geometry().translated(30, 20).adjusted(0, 0, 60, 40));
        const QRect frame = first->frameGeometry();
        const auto places = Places(*first);
        first->close();
        first.reset();

        // The next run reads both again.
        NextRun();
        // The table is built without a zoom here, so equal places show that the zoom was read back
        // along with the frame.
        const auto second = Table();
        second->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(second.get()));
        EXPECT_EQ(second->frameGeometry(), frame);
        EXPECT_EQ(Places(*second), places);
    }
}

// The settings give no usable size: a zoomed table opens as large as it needs, as far as the
// screen lets it, not at the default size of an unzoomed table with most of it scrolled away.
TEST_F(TableZoomed, WithoutAStoredSizeTheWindowOpensLargeEnoughForTheZoomedTable) {
    // An empty string stores nothing; "abc" cannot be read and "-3000" is no usable size, so all
    // three must behave as if no size was stored.
    for (const char* stored : {"", "abc", "-3000"}) {
        SCOPED_TRACE(stored);
        if (*stored != '\0') {
            Store("MainWidth", QString::fromLatin1(stored));
            Store("MainHeight", QString::fromLatin1(stored));
            NextRun();
        }
        const auto table = ShownTable("125");
        const auto* area = qobject_cast<QScrollArea*>(table->centralWidget());
        ASSERT_NE(area, nullptr);
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        // The viewport is at least the table's 700 by 274 at actual size, so the zoomed table fits
        // without scroll bars.
        EXPECT_EQ(area->viewport()->size().expandedTo(QSize(700, 274)), area->viewport()->size());
    }
    // At 300 % the table is wider than the screen, so the window takes the whole available width
    // and no more.
    const auto large = ShownTable("300");
    const QRect screen = large->screen()->availableGeometry();
    EXPECT_EQ(large->frameGeometry().width(), screen.width());
    EXPECT_TRUE(screen.contains(large->frameGeometry()));
}

TEST_F(TableZoomed, TheKeyboardReachesEveryButtonOnATableLargerThanTheWindow) {
    // Three times the table does not fit the offscreen screen: the window scrolls.
    const auto table = ShownTable("300", {{5, 1}, {6, 1}, {2, 2}});
    const auto* area = qobject_cast<QScrollArea*>(table->centralWidget());
    // Tab moves focus through Command2, Command3 and Command1 in that order, and each focused
    // button has to be scrolled fully into the viewport.
    for (const char* name : {"Command2", "Command3", "Command1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QPushButton* button = Button(*table, name);
        ASSERT_TRUE(button->hasFocus()) << name;
        const QRect shown(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(area->viewport()->rect().contains(shown)) << name << " is out of sight";
    }
    // The hand over, the focus goes to New Game by itself, and is brought into sight as well.
    area->horizontalScrollBar()->setValue(0);
    Button(*table, "Command2")->click();
    QPushButton* newGame = Button(*table, "Command3");
    ASSERT_TRUE(newGame->hasFocus());
    const QRect shown(newGame->mapTo(area->viewport(), QPoint(0, 0)), newGame->size());
    EXPECT_TRUE(area->viewport()->rect().contains(shown));
}
