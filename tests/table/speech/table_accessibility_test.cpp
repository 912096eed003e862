#include "find_button.h"
#include "table_fixture.h"
#include "written_lines.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <algorithm>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

QWidget* Surface(const krandel::frmMain& table) {
    return table.findChild<QWidget*>(QStringLiteral("Table"));
}

QAccessibleInterface* TableInterface(const krandel::frmMain& table) {
    return QAccessible::queryAccessibleInterface(Surface(table));
}

// A hand as the table offers it to a screen reader: the group's name and description, and the
// names of the pictures in it, in its order.
struct OfferedHand {
    std::string name;
    std::string description;
    std::vector<std::string> cards;

    bool operator==(const OfferedHand&) const = default;
};

void PrintTo(const OfferedHand& hand, std::ostream* out) {
    *out << hand.name << " (" << hand.description << "):";
    for (const std::string& card : hand.cards) {
        *out << " [" << card << "]";
    }
}

std::vector<OfferedHand> OfferedHands(const krandel::frmMain& table) {
    QAccessibleInterface* surface = TableInterface(table);
    std::vector<OfferedHand> hands;
    for (int index = 0; index < surface->childCount(); ++index) {
        QAccessibleInterface* group = surface->child(index);
        EXPECT_EQ(surface->indexOfChild(group), index);
        EXPECT_EQ(group->parent()->object(), Surface(table));
        if (group->role() != QAccessible::Grouping) {
            continue;
        }
        OfferedHand hand{group->text(QAccessible::Name).toStdString(),
                         group->text(QAccessible::Description).toStdString(),
                         {}};
        for (int card = 0; card < group->childCount(); ++card) {
            QAccessibleInterface* picture = group->child(card);
            EXPECT_EQ(group->indexOfChild(picture), card);
            EXPECT_EQ(picture->parent()->object(), group->object()) << "a card knows its hand";
            EXPECT_EQ(picture->role(), QAccessible::Graphic);
            EXPECT_FALSE(picture->state().invisible);
            EXPECT_FALSE(picture->state().disabled) << "a card is not announced as dimmed";
            EXPECT_TRUE(group->rect().contains(picture->rect()));
            hand.cards.push_back(picture->text(QAccessible::Name).toStdString());
        }
        hands.push_back(hand);
    }
    return hands;
}

QString Description(const QAccessibleInterface* interface) {
    return interface->text(QAccessible::Description);
}

// What a screen reader's bridge is told, in order, with the object's name and description then.
struct Told {
    QAccessible::Event type;
    QObject* object;
    QAccessible::Role role;
    QString name;
    QString description;
};
std::vector<Told> told;

void Record(QAccessibleEvent* event) {
    if (QAccessibleInterface* interface = event->accessibleInterface()) {
        told.push_back({event->type(), event->object(), interface->role(),
                        interface->text(QAccessible::Name), Description(interface)});
    }
}

std::vector<Told> ToldOf(QAccessible::Event type) {
    std::vector<Told> only;
    std::ranges::copy_if(told, std::back_inserter(only),
                         [type](const Told& event) { return event.type == type; });
    return only;
}

class TableAccessibility : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // A screen reader's bridge switches accessibility on, and Qt sends no events before; the
        // handler stands in for the bridge.
        Platform()->setActive(true);
        ASSERT_TRUE(QAccessible::isActive());
        previousHandler = QAccessible::installUpdateHandler(Record);
        told.clear();
    }

    void TearDown() override {
        QAccessible::installUpdateHandler(previousHandler);
        Platform()->setActive(false);
        TableFixture::TearDown();
    }

    static QPlatformAccessibility* Platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    // A shown table window with the focus, dealt from these cards.
    std::unique_ptr<krandel::frmMain> ShownTable(std::vector<Card> cards) {
        auto table = Table(std::move(cards));
        table->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(table.get()));
        told.clear();
        return table;
    }

    QAccessible::UpdateHandler previousHandler = nullptr;
};

QAccessibleInterface* ButtonInterface(const QWidget& table, const char* name) {
    return QAccessible::queryAccessibleInterface(Button(table, name));
}

// Slots 0 and 1 are the player's opening cards, 8 the dealer's up card, 9 the hole card.
const std::vector<Card> kDeal = {{1, 1}, {5, 2}, {6, 2}, {7, 2},  {8, 2},
                                 {9, 2}, {2, 2}, {3, 2}, {10, 4}, {13, 3}};

// Ends with the deal's number, which the fixture's deal drew.
QString OpeningNews(const krandel::NumberedDeals& deal) {
    return QStringLiteral("Your cards: Ace of spades, 5 of diamonds. Your total: 16. Dealer's up "
                          "card: 10 of hearts. Deal %1.")
        .arg(deal.Current());
}

} // namespace

TEST_F(TableAccessibility, TheHandsAreNamedGroupsOfTheCardsOnTheTable) {
    auto table = ShownTable(kDeal);
    EXPECT_EQ(TableInterface(*table)->text(QAccessible::Name), "Card table");
    EXPECT_EQ(OfferedHands(*table),
              (std::vector<OfferedHand>{
                  {"Your cards", "Your total: 16.", {"Ace of spades", "5 of diamonds"}},
                  {"Dealer's cards", "", {"10 of hearts", "Face-down card"}}}));

    Button(*table, "Command1")->click(); // 6 of diamonds: the ace counts 1
    Button(*table, "Command2")->click(); // the hole card turns, 10 and King stand at 20
    EXPECT_EQ(
        OfferedHands(*table),
        (std::vector<OfferedHand>{
            {"Your cards", "Your total: 12.", {"Ace of spades", "5 of diamonds", "6 of diamonds"}},
            {"Dealer's cards", "", {"10 of hearts", "King of clubs"}}}));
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
    EXPECT_EQ(buttons, (std::vector<std::string>{"Hit Me", "Stay", "New Game"}));
}

// However large the table is drawn, a reader finds the same hands, cards and buttons under the
// window, and each card lies where its hand says, at its new size.
TEST_F(TableAccessibility, EveryZoomOffersTheSameTableUnderTheWindow) {
    for (const char* zoom : {"100", "200", "300"}) {
        SCOPED_TRACE(zoom);
        appearance->SetZoom(krandel::TableZoom::FromText(QString::fromLatin1(zoom)));
        auto table = ShownTable(kDeal);
        EXPECT_EQ(OfferedHands(*table),
                  (std::vector<OfferedHand>{
                      {"Your cards", "Your total: 16.", {"Ace of spades", "5 of diamonds"}},
                      {"Dealer's cards", "", {"10 of hearts", "Face-down card"}}}));
        const QAccessibleInterface* window = QAccessible::queryAccessibleInterface(table.get());
        const QAccessibleInterface* up = TableInterface(*table);
        while (up != nullptr && up != window) {
            up = up->parent();
        }
        EXPECT_EQ(up, window) << "the table is not reached from its window";
        const QSize card =
            QAccessible::queryAccessibleInterface(table->findChild<QWidget*>("Card1_0"))
                ->rect()
                .size();
        EXPECT_EQ(card, QSize(73, 89) * QString::fromLatin1(zoom).toInt() / 100);
        for (const char* name : {"Command1", "Command2", "Command3"}) {
            EXPECT_FALSE(ButtonInterface(*table, name)->state().invisible) << name;
            EXPECT_FALSE(ButtonInterface(*table, name)->rect().isEmpty()) << name;
        }
    }
}

TEST_F(TableAccessibility, WrittenLinesAreTheTablesDescriptionAndEachLineIsAnnounced) {
    auto table = Table(kDeal);
    EXPECT_EQ(Description(TableInterface(*table)), "");
    Button(*table, "Command1")->click(); // 6 of diamonds: the ace counts 1, 12
    Button(*table, "Command1")->click(); // 7 of diamonds: 19
    Button(*table, "Command2")->click(); // the dealer stands on 20

    const QString lines = Description(TableInterface(*table));
    EXPECT_EQ(lines, "Dealer Total:  20 .\nDealer wins.");
    std::vector<QString> announced;
    for (const Told& event : ToldOf(QAccessible::DescriptionChanged)) {
        if (event.object == Surface(*table)) {
            announced.push_back(event.description);
        }
    }
    EXPECT_EQ(announced, (std::vector<QString>{"Dealer Total:  20 .", lines}));
}

// A screen reader speaks the focused button with its description, and speaks a notification
// when it appears; those are how the player hears every move.
TEST_F(TableAccessibility, TheFocusedButtonTellsTheDealAndANotificationEachHit) {
    auto table = ShownTable(kDeal);
    EXPECT_EQ(QApplication::focusWidget(), Button(*table, "Command1"));
    EXPECT_EQ(Description(ButtonInterface(*table, "Command1")), OpeningNews(*random));
    EXPECT_EQ(Description(ButtonInterface(*table, "Command2")), OpeningNews(*random));
    EXPECT_EQ(Description(ButtonInterface(*table, "Command3")), "");

    Button(*table, "Command1")->click();
    Button(*table, "Command1")->click();
    std::vector<QString> notified;
    for (const Told& event : ToldOf(QAccessible::ObjectShow)) {
        if (event.role == QAccessible::Notification) {
            notified.push_back(event.name);
        }
    }
    EXPECT_EQ(notified, (std::vector<QString>{"You drew 6 of diamonds. Your total: 12.",
                                              "You drew 7 of diamonds. Your total: 19."}));
    EXPECT_TRUE(ToldOf(QAccessible::Focus).empty()) << "the focus stays on Hit Me";
    EXPECT_EQ(Description(ButtonInterface(*table, "Command2")),
              "You drew 7 of diamonds. Your total: 19.");
}

TEST_F(TableAccessibility, WhenTheHandEndsTheFocusGoesToNewGameWhichTellsTheOutcome) {
    struct Case {
        const char* name;
        std::vector<Card> deal;
        int hits;
        QString outcome;
    };
    const Case cases[] = {
        {"stay", kDeal, 0,
         "Dealer's cards: 10 of hearts, King of clubs. Dealer Total:  20 . Dealer wins."},
        {"bust",
         {{10, 1}, {6, 2}, {9, 3}, {2, 2}, {3, 2}, {4, 2}, {7, 2}, {8, 2}, {1, 4}, {1, 3}},
         1,
         "You drew 9 of clubs. Your total: 25. Dealer's cards: Ace of hearts, Ace of clubs. "
         "Dealer:  12 . Dealer Wins."},
        {"21 on the third card",
         {{10, 1}, {6, 2}, {5, 1}, {2, 2}, {3, 2}, {4, 2}, {7, 2}, {8, 2}, {13, 4}, {1, 3}},
         1,
         "You drew 5 of spades. Your total: 21. Dealer's cards: King of hearts, Ace of clubs. 21! "
         "Sorry... it's a draw!"},
    };
    for (const Case& hand : cases) {
        SCOPED_TRACE(hand.name);
        auto table = ShownTable(hand.deal);
        QWidget* pressed = nullptr;
        for (int hit = 0; hit < hand.hits; ++hit) {
            pressed = QApplication::focusWidget();
            QTest::keyClick(pressed, Qt::Key_Space);
        }
        if (Button(*table, "Command2")->isEnabled()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            pressed = QApplication::focusWidget();
            told.clear();
            QTest::keyClick(pressed, Qt::Key_Space);
        }

        EXPECT_EQ(QApplication::focusWidget(), Button(*table, "Command3"));
        // Straight to New Game, its outcome already there: no stop on the way, and no empty
        // New Game read out before the outcome. Qt also reports the focus leaving the pressed
        // button as a focus event on that button, where the reader already is.
        std::vector<Told> moves = ToldOf(QAccessible::Focus);
        std::erase_if(moves, [pressed](const Told& event) { return event.object == pressed; });
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].object, Button(*table, "Command3"));
        EXPECT_EQ(moves[0].description, hand.outcome);
        for (const Told& event : ToldOf(QAccessible::ObjectShow)) {
            EXPECT_NE(event.role, QAccessible::Notification) << event.name.toStdString();
        }
    }
}

TEST_F(TableAccessibility, ATwoCardTwentyOneIsToldByNewGameAsTheWindowShows) {
    auto table = Table({{1, 1}, {13, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {9, 4}});
    EXPECT_EQ(Description(TableInterface(*table)), "21! You Win!");
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
    EXPECT_EQ(QApplication::focusWidget(), Button(*table, "Command3"));
    EXPECT_EQ(Description(ButtonInterface(*table, "Command3")),
              QStringLiteral("Your cards: Ace of spades, King of spades. Your total: 21. Dealer's "
                             "up card: 9 of hearts. 21! You Win! Deal %1.")
                  .arg(random->Current()));
    for (const Told& event : ToldOf(QAccessible::ObjectShow)) {
        EXPECT_NE(event.role, QAccessible::Notification) << event.name.toStdString();
    }
}

// The status bar says what the spoken news has said: a reader that looks finds its line as shown,
// and is never told of it otherwise.
// The texts a screen reader finds under a node, in the order it walks them.
QStringList StaticTextsUnder(QAccessibleInterface* node) {
    QStringList texts;
    for (int index = 0; index < node->childCount(); ++index) {
        QAccessibleInterface* child = node->child(index);
        if (child->role() == QAccessible::StaticText) {
            texts << child->text(QAccessible::Name);
        }
        texts << StaticTextsUnder(child);
    }
    return texts;
}

// The bar's texts were told with the deal and with each move: the hand's line and the deal number
// are found where they stand, as shown, but never announced again.
TEST_F(TableAccessibility, TheStatusBarTextsReadAsShownAndAreNeverAnnounced) {
    auto table = ShownTable(kDeal);
    QWidget* bar = table->statusBar();
    const auto barInTheTree = [&] {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(table.get());
        for (int index = 0; index < window->childCount(); ++index) {
            QAccessibleInterface* child = window->child(index);
            if (child->object() == bar) {
                return StaticTextsUnder(child);
            }
        }
        return QStringList{QStringLiteral("(not in the tree)")};
    };
    const QString deal = QStringLiteral("Deal %1").arg(random->Current());
    EXPECT_EQ(barInTheTree(), QStringList({"Your total: 16", deal}));

    Button(*table, "Command1")->click();
    Button(*table, "Command2")->click();
    EXPECT_EQ(barInTheTree(), QStringList({"Your total: 12 · Dealer: 20 · Lost", deal}));
    for (const Told& event : told) {
        EXPECT_FALSE(event.object == bar || bar->isAncestorOf(qobject_cast<QWidget*>(event.object)))
            << "told of the bar: event " << event.type << ", " << event.name.toStdString();
    }
}
