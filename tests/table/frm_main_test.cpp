/*
 * Tests the main table window that the fixture's Table builds, optionally from a list of cards
 * dealt to slots 0, 1, 2 and on. The plain tests cover the designed pixel places, captions, menus
 * and shortcuts. They check that access keys and shortcuts never clash in any shipped language.
 * They also cover the stacking of cards, cover and buttons, focus order, the opening deal and
 * Ctrl+N. TableLook repeats the layout checks under two styles at every size from 8 to 16 points,
 * playing each outcome to its end. It checks that captions, result lines, the status bar and the
 * odds panel fit their places without covering a card or button. Controls are found by object name
 * throughout.
 */
#include "card_widget.h"
#include "deal_number_label.h"
#include "find_button.h"
#include "odds_panel.h"
#include "player_language.h"
#include "status_text.h"
#include "table_fixture.h"
#include "table_layout.h"
#include "twips.h"
#include "written_lines.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <set>

namespace {

using krandel::CardWidget;
using krandel::TwipsRect;
using krandel::TwipsToPixels;

// Keep this order: the caption test reads button N's place as kPlaces[N - 1], so Command1 to
// Command3 must stay first.
struct Place {
    const char* name;
    QRect pixels;
};

// The designed places, in twips, and the pixels they come to.
const Place kPlaces[] = {
    {"Command1", TwipsRect(7320, 120, 975, 495)},  {"Command2", TwipsRect(7320, 1080, 975, 495)},
    {"Command3", TwipsRect(7320, 2040, 975, 495)}, {"Card1_0", TwipsRect(120, 120, 1095, 1335)},
    {"Card1_7", TwipsRect(4320, 120, 1095, 1335)}, {"Card1_8", TwipsRect(120, 1800, 1095, 1335)},
    {"Card1_9", TwipsRect(720, 1800, 1095, 1335)}, {"Card1_15", TwipsRect(4320, 1800, 1095, 1335)},
    {"Image1", TwipsRect(720, 1800, 1095, 1335)},
};

// findChild searches all descendants by object name and gives nullptr when nothing matches or the
// match is not a T.
template <typename T = QWidget>
T* Find(const QWidget& table, const char* name) {
    return table.findChild<T*>(QLatin1String(name));
}

// Builds the object name CommandN, so 3 finds Command3, the New Game button.
QPushButton* Command(const QWidget& table, int number) {
    return Button(table, ("Command" + std::to_string(number)).c_str());
}

// English, the language the texts are written in, and every language Krandel is translated into.
QStringList EveryLanguage() {
    // An empty list fails the check but still returns English alone, so the tests go on to check
    // one language.
    const QStringList shipped = krandel::ShippedLanguages();
    EXPECT_FALSE(shipped.isEmpty()) << "no translation is built in";
    return QStringList{QStringLiteral("en")} + shipped;
}

} // namespace

using TableWindow = TableFixture;

TEST_F(TableWindow, ControlsSitAtTheirPlacesWithTheirCaptions) {
    auto table = Table();
    EXPECT_EQ(table->windowTitle(), "Krandel");
    EXPECT_FALSE(table->windowIcon().isNull());
    // Each control must land on exactly the pixel rectangle that TwipsRect gives for its designed
    // place.
    for (const Place& place : kPlaces) {
        const QWidget* control = Find(*table, place.name);
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(), place.pixels) << place.name;
    }
    EXPECT_EQ(Command(*table, 1)->text(), "Hit Me");
    EXPECT_EQ(Command(*table, 2)->text(), "Stay");
    EXPECT_EQ(Command(*table, 3)->text(), "New Game");
    for (int number = 1; number <= 3; ++number) {
        EXPECT_FALSE(Command(*table, number)->isDefault());
        EXPECT_FALSE(Command(*table, number)->autoDefault());
    }
    for (const CardWidget* card : table->findChildren<CardWidget*>()) {
        EXPECT_FALSE(card->isEnabled()) << "cards take no clicks";
    }
}

TEST_F(TableWindow, MenusCarryTheirAccessKeysAndShortcut) {
    auto table = Table();
    // Menus and items are compared by position, so inserting an item shifts every index after it.
    const QList<QAction*> menus = table->menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "&View");
    EXPECT_EQ(menus[2]->text(), "&Help");
    const QList<QAction*> file = menus[0]->menu()->actions();
    ASSERT_EQ(file.size(), 5);
    EXPECT_EQ(file[0]->objectName(), "mnuFileNew");
    EXPECT_EQ(file[0]->text(), "&New");
    EXPECT_EQ(file[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(file[1]->objectName(), "mnuFileReplay");
    EXPECT_EQ(file[1]->text(), "&Replay This Deal");
    EXPECT_EQ(file[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(file[2]->objectName(), "mnuFileDealNumber");
    EXPECT_EQ(file[2]->text(), "Play &Deal Number...");
    EXPECT_EQ(file[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_EQ(file[3]->objectName(), "mnuFileStatistics");
    EXPECT_EQ(file[3]->text(), "&Statistics...");
    EXPECT_EQ(file[4]->objectName(), "mnuFileExit");
    EXPECT_EQ(file[4]->text(), "E&xit");
    const QList<QAction*> view = menus[1]->menu()->actions();
    ASSERT_EQ(view.size(), 5);
    EXPECT_EQ(view[0]->objectName(), "mnuViewCards");
    EXPECT_EQ(view[0]->text(), "&Cards...");
    EXPECT_TRUE(view[1]->isSeparator());
    EXPECT_EQ(view[2]->objectName(), "mnuViewZoomIn");
    EXPECT_EQ(view[2]->text(), "Zoom &In");
    // Zoom In carries two shortcuts, and comparing whole lists also fixes their order, Ctrl++
    // first.
    EXPECT_EQ(view[2]->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                                         QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
    EXPECT_EQ(view[3]->objectName(), "mnuViewZoomOut");
    EXPECT_EQ(view[3]->text(), "Zoom &Out");
    EXPECT_EQ(view[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(view[4]->objectName(), "mnuViewActualSize");
    EXPECT_EQ(view[4]->text(), "&Actual Size");
    EXPECT_EQ(view[4]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    const QList<QAction*> help = menus[2]->menu()->actions();
    ASSERT_EQ(help.size(), 4);
    EXPECT_EQ(help[0]->objectName(), "mnuHelpRules");
    EXPECT_EQ(help[0]->text(), "How to &Play");
    EXPECT_EQ(help[0]->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(help[1]->objectName(), "mnuHelpHint");
    EXPECT_EQ(help[1]->text(), "&Hint");
    EXPECT_EQ(help[1]->shortcut(), QKeySequence(Qt::Key_H));
    EXPECT_EQ(help[2]->objectName(), "mnuHelpShowOdds");
    EXPECT_EQ(help[2]->text(), "Show the &Odds While Playing");
    EXPECT_TRUE(help[2]->isCheckable());
    EXPECT_EQ(help[3]->objectName(), "mnuHelpAbout");
    // The About text is compared exactly, its trailing space included.
    EXPECT_EQ(help[3]->text(), "&About ");
}

// An access key that two items of a menu share opens neither at once, and a shortcut that two
// commands share runs only one of them.
TEST_F(TableWindow, AccessKeysDifferWithinEachMenuAndShortcutsAcrossTheWindow) {
    // A fresh window is built under each translation, and the translation object lives for just
    // this iteration.
    for (const QString& language : EveryLanguage()) {
        SCOPED_TRACE(language.toStdString());
        const krandel::Translation translation(language);
        auto table = Table();
        std::set<QString> shortcuts;
        std::set<QString> menuKeys;
        for (const QAction* menu : table->menuBar()->actions()) {
            // Top-level menu keys must differ among the menus and item keys only within their own
            // menu, while shortcuts must differ across the whole window.
            EXPECT_TRUE(menuKeys.insert(QKeySequence::mnemonic(menu->text()).toString()).second)
                << menu->text().toStdString();
            std::set<QString> itemKeys;
            for (const QAction* item : menu->menu()->actions()) {
                // Separators carry no text and so no access key.
                if (item->isSeparator()) {
                    continue;
                }
                const QString key = QKeySequence::mnemonic(item->text()).toString();
                // mnemonic gives an empty sequence for text with no ampersand, so this demands an
                // access key on every item.
                EXPECT_FALSE(key.isEmpty()) << item->text().toStdString();
                EXPECT_TRUE(itemKeys.insert(key).second) << item->text().toStdString();
                // Items without a shortcut are skipped, or their empty strings would count as
                // duplicates of one another.
                if (!item->shortcut().isEmpty()) {
                    EXPECT_TRUE(shortcuts.insert(item->shortcut().toString()).second)
                        << item->text().toStdString();
                }
            }
        }
    }
}

TEST_F(TableWindow, LaterCardsLieAboveEarlierOnesAndTheCoverAndButtonsAboveAll) {
    auto table = Table();
    // Among siblings, children lists the lowest in the stack first and the topmost last; indexOf
    // gives -1 for anything that is not a direct child of Table.
    const QObjectList stack = Find(*table, "Table")->children(); // bottom first
    auto height = [&](const char* name) { return stack.indexOf(Find(*table, name)); };
    // Every slot must lie above the slot before it, from Card1_1 up to the last slot.
    for (int slot = 1; slot < krandel::kSlotCount; ++slot) {
        const std::string name = "Card1_" + std::to_string(slot);
        const std::string below = "Card1_" + std::to_string(slot - 1);
        EXPECT_GT(height(name.c_str()), height(below.c_str())) << name;
    }
    EXPECT_GT(height("Image1"), height("Card1_15"));
    for (const char* button : {"Command1", "Command2", "Command3"}) {
        EXPECT_GT(height(button), height("Image1")) << button;
    }
}

TEST_F(TableWindow, KeyboardGoesHitStayNewGameStartingOnTheFirstEnabledButton) {
    auto table = Table();
    table->show();
    // Focus is checked only after the window has become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
    EXPECT_EQ(QApplication::focusWidget(), Command(*table, 1));
    EXPECT_EQ(Command(*table, 1)->nextInFocusChain(), Command(*table, 2));
    EXPECT_EQ(Command(*table, 2)->nextInFocusChain(), Command(*table, 3));

    // A two-card 21 is decided before the window shows: only New Game is left to press.
    auto won = Table({{1, 1}, {13, 1}});
    // Ace and king make 21 at once, so Hit Me and Stay are off and focus falls to Command3.
    won->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(won.get()));
    EXPECT_EQ(QApplication::focusWidget(), Command(*won, 3));
}

TEST_F(TableWindow, TheOpeningDealShowsTwoPlayerCardsTheUpCardAndTheCover) {
    // A 5 and a 9 in slots 0 and 1 total 14. The dealer's up card shows in slot 8, the start of
    // the second row, and the cover Image1 shares Card1_9's place. Every other slot holds a face
    // yet stays hidden.
    auto table = Table({{5, 1}, {9, 2}});
    std::vector<int> shown;
    for (int slot = 0; slot < krandel::kSlotCount; ++slot) {
        const auto* card = Find<CardWidget>(*table, ("Card1_" + std::to_string(slot)).c_str());
        EXPECT_FALSE(card->Picture().isNull()) << "every slot is dealt its face, slot " << slot;
        if (!card->isHidden()) {
            shown.push_back(slot);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 8}));
    const auto* cover = Find<CardWidget>(*table, "Image1");
    EXPECT_FALSE(cover->isHidden());
    EXPECT_FALSE(cover->Picture().isNull());
    EXPECT_EQ(state.PlayerTotal, 14);
}

TEST_F(TableWindow, CtrlNAsksForANewGameLikeTheButton) {
    auto table = Table();
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
    // QSignalSpy counts emissions, so the key press and the button click must each add exactly
    // one.
    QSignalSpy newGame(table.get(), &krandel::frmMain::NewGameRequested);
    QTest::keyClick(table.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(newGame.count(), 1);
    Command(*table, 3)->click();
    EXPECT_EQ(newGame.count(), 2);
}

// Every kind of result, dealt so that its lines are written; the longest texts included. The
// lines are given in English.
struct Outcome {
    const char* name;
    std::vector<Card> cards; // slots 0, 1, 2, ...
    // Played clicks Hit Me this many times, then Stay once if stays is set.
    int hits;
    bool stays;
    std::vector<std::string> lines;
};

// Cards fill slots in order, so unused player slots are padded until the dealer's cards reach slot
// 8. For bust, 10 and 6 make 16, the hit adds a king for 26, and the dealer's king and 9 make 19.
// In the third-card draw, 5 and 6 plus a hit 10 make 21. The dealer's king and 4 make 14 until the
// 7 in slot 10 brings 21. Standing on 10 and 8, the player's 18 loses to king and queen, 20.
const Outcome kOutcomes[] = {
    {"two-card 21", {{1, 1}, {13, 1}}, 0, false, {"21! You Win!"}},
    {"later 21 against the dealer's 21",
     {{5, 1}, {6, 1}, {10, 1}, {2, 2}, {3, 2}, {4, 2}, {6, 2}, {7, 2}, {13, 2}, {1, 2}},
     1,
     false,
     {"21!", "Sorry... it's a draw!"}},
    {"bust",
     {{10, 1}, {6, 1}, {13, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {7, 2}, {12, 2}, {9, 2}},
     1,
     false,
     {"Dealer:  19 . Dealer Wins."}},
    {"later 21 and a dealer's total",
     {{5, 1}, {6, 1}, {10, 1}, {2, 2}, {3, 2}, {4, 2}, {6, 2}, {7, 2}, {13, 2}, {8, 2}},
     1,
     false,
     {"21!", "Dealer Total:  18 .", "You win!"}},
    {"later 21 drawn level by the dealer's third card",
     {{5, 1}, {6, 1}, {10, 1}, {2, 2}, {3, 2}, {5, 2}, {6, 2}, {8, 2}, {13, 2}, {4, 2}, {7, 2}},
     1,
     false,
     {"21!", "Dealer Total:  21 .", "Draw."}},
    {"standing below the dealer",
     {{10, 1}, {8, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {13, 2}, {12, 2}},
     0,
     true,
     {"Dealer Total:  20 .", "Dealer wins."}},
};

// The application's font and style for one test; both come back after.
struct Look {
    const char* style;
    int points;
};

// gtest uses this to print a parameter in failure messages, for example "Fusion at 12 pt".
void PrintTo(const Look& look, std::ostream* out) {
    *out << look.style << " at " << look.points << " pt";
}

class TableLook : public TableFixture, public testing::WithParamInterface<Look> {
protected:
    // The base set-up runs first and then style and font change; TearDown undoes them in reverse
    // order before the base tear-down.
    void SetUp() override {
        TableFixture::SetUp();
        QApplication::setStyle(QString::fromLatin1(GetParam().style));
        QFont font = QApplication::font();
        font.setPointSize(GetParam().points);
        QApplication::setFont(font);
    }

    void TearDown() override {
        QApplication::setFont(fontBefore);
        QApplication::setStyle(styleBefore);
        TableFixture::TearDown();
    }

    // A table with the outcome's hand played to its end.
    std::unique_ptr<krandel::frmMain> Played(const Outcome& outcome) {
        auto table = Table(outcome.cards);
        for (int hit = 0; hit < outcome.hits; ++hit) {
            Command(*table, 1)->click();
        }
        if (outcome.stays) {
            Command(*table, 2)->click();
        }
        return table;
    }

    // Both are read when the fixture is constructed, before SetUp changes them.
    const QFont fontBefore = QApplication::font();
    const QString styleBefore = QApplication::style()->name();
};

// Where a button's caption leaves ink: the button against the same button with no caption.
QRect CaptionInk(QPushButton& button) {
    // Both grabs have the button's size, so pixels compare one to one. The union of every
    // differing pixel is the caption's bounding box, empty if the caption draws nothing.
    const QImage with = button.grab().toImage();
    const QString caption = button.text();
    button.setText(QString());
    const QImage without = button.grab().toImage();
    // The caption is restored so the button is left as it was found.
    button.setText(caption);
    QRect ink;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

TEST_P(TableLook, EveryCaptionFitsItsUnchangedButtonInEveryLanguage) {
    for (const QString& language : EveryLanguage()) {
        const krandel::Translation translation(language);
        auto table = Table();
        table->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
        const char* const captions[] = {"Hit Me", "Stay", "New Game"};
        for (int number = 1; number <= 3; ++number) {
            QPushButton* button = Command(*table, number);
            SCOPED_TRACE(language.toStdString() + ", " + button->text().toStdString());
            // The button keeps its designed place in every language; only its font size may give
            // way, within the bounds checked below.
            EXPECT_EQ(button->geometry(), kPlaces[number - 1].pixels);
            if (language == "en") {
                EXPECT_EQ(button->text(), captions[number - 1]);
            }
            EXPECT_LE(button->font().pointSizeF(), GetParam().points) << "a caption never grows";
            EXPECT_GE(button->font().pointSizeF(), 6) << "nor shrinks out of sight";
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect inside =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QRect ink = CaptionInk(*button);
            ASSERT_FALSE(ink.isEmpty());
            // A cut caption is clipped at the frame's inner edge, so its ink reaches that edge.
            EXPECT_TRUE(inside.adjusted(1, 0, -1, 0).contains(ink))
                << "the caption's ink reaches from " << ink.left() << " to " << ink.right()
                << " in a button whose frame "
                << "leaves " << inside.left() << " to " << inside.right();
        }
    }
}

TEST_P(TableLook, ResultLinesStayInTheStripClearOfEveryCardAndButtonInEveryLanguage) {
    // Right of the eighth card, left of the buttons, above the table's designed bottom.
    const QRect strip(QPoint(TwipsToPixels(krandel::kLinesLeft), TwipsToPixels(krandel::kLinesTop)),
                      QPoint(TwipsToPixels(krandel::kLinesRight) - 1, 218));
    // The strip's left, top and right come from the layout constants in twips; the right is one
    // less because a QRect's corner point is inclusive.
    for (const QString& language : EveryLanguage()) {
        const krandel::Translation translation(language);
        for (const Outcome& outcome : kOutcomes) {
            SCOPED_TRACE(language.toStdString() + ", " + outcome.name);
            auto table = Played(outcome);
            const auto* lines = Find<krandel::WrittenLines>(*table, "Table");
            std::vector<std::string> written;
            for (const QString& line : lines->Lines()) {
                written.push_back(line.toStdString());
            }
            if (language == "en") {
                // Other languages are held only to the same number of lines, since their texts
                // differ.
                ASSERT_EQ(written, outcome.lines);
            } else {
                ASSERT_EQ(written.size(), outcome.lines.size());
            }
            // Every outcome ends the hand, leaving only New Game enabled.
            EXPECT_FALSE(Command(*table, 1)->isEnabled());
            EXPECT_FALSE(Command(*table, 2)->isEnabled());
            EXPECT_TRUE(Command(*table, 3)->isEnabled());

            for (int index = 0; index < lines->Lines().size(); ++index) {
                const QRect text = lines->LineRect(index);
                EXPECT_TRUE(strip.contains(text)) << "line " << index << " leaves the strip";
                if (index > 0) {
                    // A QRect's bottom is its last pixel row, so a line may begin on the previous
                    // line's last row but not above it.
                    EXPECT_GE(text.top(), lines->LineRect(index - 1).bottom())
                        << "line " << index << " lies over the one before";
                }
                // The cards and buttons are children of the Table widget that writes the lines;
                // hidden ones are skipped.
                for (const QWidget* control : lines->findChildren<QWidget*>()) {
                    if (!control->isHidden()) {
                        EXPECT_FALSE(control->geometry().intersects(text))
                            << "line " << index << " runs under "
                            << control->objectName().toStdString();
                    }
                }
            }
        }
    }
}

// The status bar's line at its end, with the outcome in a word, and the widest deal number: below
// the table, which keeps its designed size, whole and clear of each other, without widening the
// window beyond the table; side by side while the font leaves room.
TEST_P(TableLook, TheStatusBarLineAndDealNumberSitWholeBelowTheTableInEveryLanguage) {
    // The table area's designed size in pixels, from the layout constants in twips.
    const QSize designed(TwipsToPixels(krandel::kTableWidth), TwipsToPixels(krandel::kTableHeight));
    for (const QString& language : EveryLanguage()) {
        const krandel::Translation translation(language);
        for (const Outcome& outcome : kOutcomes) {
            SCOPED_TRACE(language.toStdString() + ", " + outcome.name);
            auto table = Played(outcome);
            auto* deal = Find<krandel::DealNumberLabel>(*table, "DealNumber");
            // The widest deal number is shown before the window appears, so the layout is measured
            // with it.
            deal->Show(krandel::kLastDealNumber, true);
            table->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
            const QWidget* tableArea = table->centralWidget();
            const QWidget* bar = table->statusBar();
            const auto* line = Find<krandel::StatusText>(*table, "HandLine");
            ASSERT_NE(line, nullptr);
            EXPECT_GE(tableArea->width(), designed.width());
            EXPECT_GE(tableArea->height(), designed.height());
            // A minimum width equal to the table's shows the status bar asks for no more room than
            // the table does.
            EXPECT_EQ(table->minimumSizeHint().width(), designed.width())
                << "the bar widens the window: " << line->Text().toStdString() << " | "
                << deal->Text().toStdString();
            EXPECT_GT(bar->y(), tableArea->geometry().bottom());
            // Both places are mapped into the bar's coordinates so they compare with its rect and
            // with each other.
            const QRect linePlace(line->mapTo(bar, QPoint()), line->size());
            const QRect dealPlace(deal->mapTo(bar, QPoint()), deal->size());
            EXPECT_TRUE(bar->rect().contains(linePlace));
            EXPECT_TRUE(bar->rect().contains(dealPlace));
            EXPECT_FALSE(linePlace.intersects(dealPlace)) << "the deal number lies over the line";
            for (const krandel::StatusText* text :
                 {line, static_cast<const krandel::StatusText*>(deal)}) {
                EXPECT_GE(text->width(), text->sizeHint().width()) << text->Text().toStdString();
                EXPECT_GE(text->height(), text->fontMetrics().height());
                // Unlike the button captions, these texts keep the chosen point size.
                EXPECT_EQ(text->font().pointSize(), GetParam().points);
            }
            // Side by side is required only in English at 10 points or less; other cases may
            // arrange the two otherwise.
            if (language == "en" && GetParam().points <= 10) {
                EXPECT_EQ(dealPlace.top(), linePlace.top()) << "the number beside the line";
            }
        }
    }
}

// The odds take the free part of the dealer's row while the player is to move, the most a hand
// can leave there: eight cards in the player's row, two in the dealer's.
TEST_P(TableLook, TheOddsFitBesideTheDealersCardsInEveryLanguage) {
    // Four aces and four 2s make 12 with the row full.
    const std::vector<Card> eightCards = {{1, 1}, {1, 2}, {1, 3}, {1, 4},  {2, 1},
                                          {2, 2}, {2, 3}, {2, 4}, {10, 3}, {10, 4}};
    for (const QString& language : EveryLanguage()) {
        SCOPED_TRACE(language.toStdString());
        const krandel::Translation translation(language);
        auto table = Table(eightCards);
        // Six hits take the player's row from two cards to eight, filling it.
        for (int hit = 0; hit < 6; ++hit) {
            Command(*table, 1)->click();
        }
        ASSERT_TRUE(Command(*table, 1)->isEnabled()) << "the hand is still to play";
        // Triggering the Hint action is what brings up the odds panel checked below.
        table->findChild<QAction*>(QStringLiteral("mnuHelpHint"))->trigger();
        const auto* odds = Find<krandel::OddsPanel>(*table, "Odds");
        ASSERT_FALSE(odds->isHidden());
        // The panel must keep its designed place; only its text font may shrink, within the bounds
        // checked below.
        EXPECT_EQ(odds->geometry(), TwipsRect(krandel::kOddsLeft, krandel::kOddsTop,
                                              krandel::kOddsWidth, krandel::kOddsHeight));
        const QSize needed = odds->sizeHint();
        EXPECT_LE(needed.width(), odds->width());
        EXPECT_LE(needed.height(), odds->height());
        EXPECT_LE(odds->TextFont().pointSizeF(), GetParam().points) << "the text never grows";
        EXPECT_GE(odds->TextFont().pointSizeF(), 6) << "nor shrinks out of sight";
        for (const QWidget* control : odds->parentWidget()->findChildren<QWidget*>()) {
            // Hidden and zero-size siblings are skipped, since they cover nothing.
            if (control != odds && !control->isHidden() && !control->size().isEmpty()) {
                EXPECT_FALSE(control->geometry().intersects(odds->geometry()))
                    << "the odds lie over " << control->objectName().toStdString();
            }
        }
    }
}

// Two styles at nine sizes, 8 to 16 points, give 18 instances of each TableLook test.
std::vector<Look> Looks() {
    std::vector<Look> looks;
    for (const char* style : {"Fusion", "Windows"}) {
        for (int points = 8; points <= 16; ++points) {
            looks.push_back({style, points});
        }
    }
    return looks;
}

INSTANTIATE_TEST_SUITE_P(FontsAndStyles, TableLook, testing::ValuesIn(Looks()),
                         [](const testing::TestParamInfo<Look>& info) {
                             return std::string(info.param.style) + "At" +
                                    std::to_string(info.param.points) + "pt";
                         });

TEST_F(TableWindow, ResizingMovesNothing) {
    auto table = Table();
    table->show();
    const QRect before = Find(*table, "Card1_8")->geometry();
    // Growing the window well beyond its design must leave card and button places fixed.
    table->resize(1200, 700);
    // processEvents lets the resize be handled before the places are read again.
    QApplication::processEvents();
    EXPECT_EQ(Find(*table, "Card1_8")->geometry(), before);
    EXPECT_EQ(Find(*table, "Command3")->geometry(), TwipsRect(7320, 2040, 975, 495));
}
