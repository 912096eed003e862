/*
 * Tests what the card table offers a screen reader: the name and picture children of its central
 * widget, the captions of its buttons, and its description along with the change events sent as
 * that description grows. The fixture switches on the platform accessibility layer and installs a
 * handler that records DescriptionChanged events into a shared vector, which is cleared at each
 * set-up. Each test deals a fixed order of cards, clicks the play buttons, and compares what the
 * accessible interface reports.
 */
#include "card_widget.h"
#include "find_button.h"
#include "table_fixture.h"
#include "written_lines.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QPushButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <string>
#include <vector>

namespace {

struct Offered {
    std::string name;
    QAccessible::Role role;
};

QAccessibleInterface* TableInterface(const krandel::frmMain& table) {
    return QAccessible::queryAccessibleInterface(table.centralWidget());
}

// The pictures the table offers a screen reader, in its order.
std::vector<std::string> OfferedPictures(const krandel::frmMain& table) {
    QAccessibleInterface* surface = TableInterface(table);
    std::vector<std::string> names;
    // Every child must report its own index back and be visible, but only Graphic children are
    // collected, so buttons and other controls never reach the returned list.
    for (int index = 0; index < surface->childCount(); ++index) {
        QAccessibleInterface* child = surface->child(index);
        EXPECT_EQ(surface->indexOfChild(child), index);
        EXPECT_FALSE(child->state().invisible) << child->text(QAccessible::Name).toStdString();
        if (child->role() == QAccessible::Graphic) {
            EXPECT_FALSE(child->state().disabled) << "a card is not announced as dimmed";
            names.push_back(child->text(QAccessible::Name).toStdString());
        }
    }
    return names;
}

QString Description(const krandel::frmMain& table) {
    return TableInterface(table)->text(QAccessible::Description);
}

// What a screen reader is told about changed descriptions: which object, and its text then.
std::vector<std::pair<QObject*, QString>> descriptionChanges;

// The description is read while the event is handled, so each entry keeps the text of that moment
// rather than the final text.
void RecordDescriptionChange(QAccessibleEvent* event) {
    if (event->type() == QAccessible::DescriptionChanged) {
        descriptionChanges.emplace_back(
            event->object(), event->accessibleInterface()->text(QAccessible::Description));
    }
}

class TableAccessibility : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // A screen reader's bridge switches accessibility on, and Qt sends no events before; the
        // handler stands in for the bridge.
        Platform()->setActive(true);
        ASSERT_TRUE(QAccessible::isActive());
        // The earlier handler is kept so that TearDown can put it back, and the vector is cleared
        // only after installing so that each test sees just its own events.
        previousHandler = QAccessible::installUpdateHandler(RecordDescriptionChange);
        descriptionChanges.clear();
    }

    void TearDown() override {
        // The handler is restored before accessibility is switched off, undoing SetUp in reverse
        // order.
        QAccessible::installUpdateHandler(previousHandler);
        Platform()->setActive(false);
        TableFixture::TearDown();
    }

    static QPlatformAccessibility* Platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    QAccessible::UpdateHandler previousHandler = nullptr;
};

// Slots 0 and 1 are the player's opening cards, 8 the dealer's up card, 9 the hole card.
const std::vector<Card> kDeal = {{1, 1}, {5, 2}, {6, 2}, {7, 2},  {8, 2},
                                 {9, 2}, {2, 2}, {3, 2}, {10, 4}, {13, 3}};

} // namespace

TEST_F(TableAccessibility, ShownCardsAreNamedInWordsAndHiddenSlotsAreLeftOut) {
    // Only slots 0 and 1 and the dealer's two slots are dealt, so the hidden player slots are
    // absent, and the hole card is named only as face down.
    auto table = Table(kDeal);
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    EXPECT_EQ(TableInterface(*table)->text(QAccessible::Name), "Card table");
    EXPECT_EQ(OfferedPictures(*table),
              (std::vector<std::string>{"Ace of spades", "5 of diamonds", "10 of hearts",
                                        "Face-down card"}));

    Button(*table, "Command1")->click(); // 6 of diamonds
    Button(*table, "Command2")->click(); // the hole card turns, 10 and King stand at 20
    EXPECT_EQ(OfferedPictures(*table),
              (std::vector<std::string>{"Ace of spades", "5 of diamonds", "6 of diamonds",
                                        "10 of hearts", "King of clubs"}));
}

TEST_F(TableAccessibility, TheButtonsAreOfferedByTheirCaptions) {
    auto table = Table(kDeal);
    QAccessibleInterface* surface = TableInterface(*table);
    std::vector<std::string> buttons;
    for (int index = 0; index < surface->childCount(); ++index) {
        if (surface->child(index)->role() == QAccessible::Button) {
            buttons.push_back(surface->child(index)->text(QAccessible::Name).toStdString());
        }
    }
    // The order expected is the order of the surface's children, not of the layout.
    EXPECT_EQ(buttons, (std::vector<std::string>{"Hit Me", "Stay", "New Game"}));
}

TEST_F(TableAccessibility, WrittenLinesAreTheTablesDescriptionAndEachLineIsAnnounced) {
    auto table = Table(kDeal);
    EXPECT_EQ(Description(*table), "");
    Button(*table, "Command1")->click(); // 6 of diamonds: the ace counts 1, 12
    Button(*table, "Command1")->click(); // 7 of diamonds: 19
    Button(*table, "Command2")->click(); // the dealer stands on 20

    const QString lines = Description(*table);
    // Both written lines are joined with a newline into one description.
    EXPECT_EQ(lines, "Dealer Total:  20 .\nDealer wins.");
    std::vector<QString> announced;
    for (const auto& [object, description] : descriptionChanges) {
        EXPECT_EQ(object, table->centralWidget());
        announced.push_back(description);
    }
    // One change is announced per written line: first the dealer's total alone, then the whole
    // two-line text.
    EXPECT_EQ(announced, (std::vector<QString>{"Dealer Total:  20 .", lines}));
}

TEST_F(TableAccessibility, ATwoCardTwentyOneIsDescribedBeforeTheWindowShows) {
    // Ace and King of spades make a two-card 21, which ends the hand in the deal itself, so the
    // description is set before any click or show.
    auto table = Table({{1, 1}, {13, 1}});
    EXPECT_EQ(Description(*table), "21! You Win!");
}
