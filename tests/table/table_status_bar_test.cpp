#include "dark_palette.h"
#include "find_button.h"
#include "status_text.h"
#include "table_fixture.h"
#include "table_layout.h"
#include "text_contrast.h"
#include "twips.h"

#include <QStatusBar>
#include <QTest>
#include <string>
#include <vector>

namespace {

using krandel::TwipsToPixels;

QString BarLine(const krandel::frmMain& table) {
    return table.findChild<krandel::StatusText*>(QStringLiteral("HandLine"))->Text();
}

// A hand played to its end: the player's cards from slot 0 on, the dealer's from slot 8 on; the
// player hits `hits` times, then stays if the hand is still open.
struct Hand {
    const char* name;
    std::vector<Card> player;
    std::vector<Card> dealer;
    int hits;
    const char* line;
};

// The player's row is filled up to slot 7 with clubs and hearts below five, which no hand here
// draws.
std::vector<Card> Cards(const Hand& hand) {
    std::vector<Card> cards = hand.player;
    for (auto slot = cards.size(); slot < krandel::kPlayerSlotCount; ++slot) {
        cards.push_back({static_cast<int>(slot) % 4 + 1, slot < 4 ? 3 : 4});
    }
    cards.insert(cards.end(), hand.dealer.begin(), hand.dealer.end());
    return cards;
}

const Hand kHands[] = {
    {"two-card 21, the hole card still face down",
     {{1, 1}, {13, 1}},
     {{13, 2}, {1, 2}},
     0,
     "Your total: 21 · Twenty-one"},
    {"later 21 against the dealer's two-card 21",
     {{5, 1}, {6, 1}, {13, 1}},
     {{13, 2}, {1, 2}},
     1,
     "Your total: 21 · Dealer: 21 · Draw"},
    {"bust", {{10, 1}, {6, 1}, {9, 1}}, {{10, 2}, {7, 2}}, 1, "Your total: 25 · Dealer: 17 · Bust"},
    // The result line says 22: the game does not count the dealer's aces down after a bust.
    {"bust against two aces",
     {{10, 1}, {6, 1}, {9, 1}},
     {{1, 2}, {1, 3}},
     1,
     "Your total: 25 · Dealer: 12 · Bust"},
    {"dealer bust",
     {{10, 1}, {8, 1}},
     {{10, 2}, {4, 2}, {12, 2}},
     0,
     "Your total: 18 · Dealer: 24 · Won"},
    {"dealer wins", {{10, 1}, {7, 1}}, {{10, 2}, {9, 2}}, 0, "Your total: 17 · Dealer: 19 · Lost"},
    {"player wins", {{10, 1}, {9, 1}}, {{10, 2}, {7, 2}}, 0, "Your total: 19 · Dealer: 17 · Won"},
    {"draw", {{10, 1}, {8, 1}}, {{10, 2}, {8, 2}}, 0, "Your total: 18 · Dealer: 18 · Draw"},
};

} // namespace

using StatusBar = TableFixture;

TEST_F(StatusBar, ShowsThePlayersTotalAsTheGameCountsItFromTheDealOn) {
    // 5 and 9, then a 2, an ace that must count 1, and a 3; the dealer stands on 19.
    auto table =
        Table({{5, 1}, {9, 1}, {2, 1}, {1, 1}, {3, 1}, {2, 3}, {3, 3}, {4, 3}, {10, 2}, {9, 2}});
    EXPECT_EQ(BarLine(*table), "Your total: 14");
    for (const char* after : {"Your total: 16", "Your total: 17", "Your total: 20"}) {
        Button(*table, "Command1")->click();
        EXPECT_EQ(BarLine(*table), after);
    }
    Button(*table, "Command2")->click();
    EXPECT_EQ(BarLine(*table), "Your total: 20 · Dealer: 19 · Won");
}

TEST_F(StatusBar, OnceTheHandIsOverTellsTheDealersTotalAndTheOutcomeInAWord) {
    for (const Hand& hand : kHands) {
        SCOPED_TRACE(hand.name);
        auto table = Table(Cards(hand));
        for (int hit = 0; hit < hand.hits; ++hit) {
            Button(*table, "Command1")->click();
        }
        if (Button(*table, "Command2")->isEnabled()) {
            Button(*table, "Command2")->click();
        }
        EXPECT_EQ(BarLine(*table), hand.line);
    }
}

// Nothing on the table moves with the window, so the window makes room for the table as designed
// and the bar below it; a frame stored smaller than that grows, and the next run keeps it.
TEST_F(StatusBar, AFrameTooSmallForTheTableAndTheBarGrowsToHoldThem) {
    const QSize designed(TwipsToPixels(krandel::kTableWidth), TwipsToPixels(krandel::kTableHeight));
    Store("MainWidth", QStringLiteral("3000"));
    Store("MainHeight", QStringLiteral("1500"));
    auto table = Table();
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    EXPECT_EQ(table->centralWidget()->size(), designed);
    const QStatusBar* bar = table->statusBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->y(), table->centralWidget()->geometry().bottom() + 1);
    EXPECT_EQ(bar->geometry().bottom(), table->height() - 1);

    const QSize grown = table->frameGeometry().size();
    table->close();
    EXPECT_EQ(Stored("MainWidth"), QString::number(krandel::PixelsToTwips(grown.width())));
    EXPECT_EQ(Stored("MainHeight"), QString::number(krandel::PixelsToTwips(grown.height())));
}

TEST_F(StatusBar, TheLineStandsOutOnADarkWindow) {
    const DarkPalette dark;
    auto table = Table({{10, 1}, {8, 1}});
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    const QWidget* line = table->findChild<krandel::StatusText*>(QStringLiteral("HandLine"));
    const QImage shot = table->grab().toImage();
    EXPECT_GE(InkContrast(shot, QRect(line->mapTo(table.get(), QPoint()), line->size())), 4.5);
}
