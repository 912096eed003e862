#include "card_decks.h"
#include "deck_choice.h"
#include "deck_drawing.h"
#include "four_colour.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// The pixels of a card that are neither white nor grey, counted by the colour they lean to.
std::map<std::string, int> Inks(const QImage& card) {
    std::map<std::string, int> inks;
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            const QColor colour = card.pixelColor(x, y);
            const int r = colour.red();
            const int g = colour.green();
            const int b = colour.blue();
            if (r > 200 && g > 200 && b > 200) {
                continue;
            }
            if (r > g + 80 && r > b + 80) {
                ++inks["red"];
            } else if (g > r + 60 && g > b + 60) {
                ++inks["green"];
            } else if (b > r + 80 && b > g + 40) {
                ++inks["blue"];
            } else if (r < 60 && g < 60 && b < 60) {
                ++inks["black"];
            }
        }
    }
    return inks;
}

// The standard deck, drawn through the program's module, in its own colours or in four.
std::unique_ptr<krandel::DeckDrawing> Standard(bool fourColour) {
    const auto standard = krandel::FindInstalledDeck(QStringLiteral("svg-standard"), QString());
    EXPECT_TRUE(standard) << "kdegames-card-data-kf5 installs it";
    auto drawing = krandel::OpenDeckDrawing(standard ? standard->svgFile : QString(), fourColour);
    EXPECT_TRUE(drawing && drawing->IsWhole());
    return drawing;
}

TEST(FourColourDeck, ClubsAreGreenAndDiamondsBlueOnPipsAndIndices) {
    const auto plainDeck = Standard(false);
    const auto fourDeck = Standard(true);
    ASSERT_TRUE(plainDeck && fourDeck);
    const krandel::DeckDrawing& plain = *plainDeck;
    const krandel::DeckDrawing& four = *fourDeck;
    const QSize size(142, 174);
    // Pip cards: the suit's ink all in its new colour.
    auto clubs = Inks(four.Render("7_club", size));
    EXPECT_GT(clubs["green"], 500);
    EXPECT_LE(clubs["black"], Inks(plain.Render("7_heart", size))["black"])
        << "only the card's outline stays black";
    auto diamonds = Inks(four.Render("7_diamond", size));
    EXPECT_GT(diamonds["blue"], 500);
    EXPECT_EQ(diamonds["red"], 0);
    // Court cards: the corner index and pips recoloured, the figure as drawn.
    auto queen = Inks(four.Render("queen_diamond", size));
    auto plainQueen = Inks(plain.Render("queen_diamond", size));
    EXPECT_GT(queen["blue"], 100);
    EXPECT_GT(queen["red"], 0) << "the figure keeps its red";
    EXPECT_LT(queen["red"], plainQueen["red"]);
    // Spades, hearts and the back are the standard deck's own.
    for (const char* element : {"7_spade", "7_heart", "king_heart", "back"}) {
        EXPECT_EQ(four.Render(element, size), plain.Render(element, size)) << element;
    }
}

TEST(FourColourDeck, TextThatIsNoXmlGivesNothing) {
    EXPECT_TRUE(
        krandel::FourColourSvg("<svg><g id=\"1_club\"><rect fill=\"#000\"></svg>").isEmpty());
    EXPECT_EQ(
        krandel::FourColourSvg("<svg><g id=\"1_club\"><rect fill=\"#000\"/></g><rect "
                               "id=\"x\" fill=\"#000\"/></svg>"),
        "<svg><g id=\"1_club\"><rect fill=\"#008000\"/></g><rect id=\"x\" fill=\"#000\"/></svg>");
}

} // namespace
