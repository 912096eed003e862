#include "card_loader.h"
#include "card_widget.h"
#include "deck_folders.h"
#include "frm_cards.h"
#include "table_fixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// The colour at the middle of a card's picture.
QRgb Middle(const krandel::CardWidget& card) {
    const QImage& picture = card.Picture();
    return picture.pixel(picture.width() / 2, picture.height() / 2);
}

krandel::CardWidget& Card(const QWidget& table, const char* name) {
    return *table.findChild<krandel::CardWidget*>(QLatin1String(name));
}

class TableDecks : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        folders = std::make_unique<DeckFolders>();
        DeckFolders::AddDeck(folders->System(), "svg-test", DeckFolders::Index("A Test Deck"));
        DeckFolders::AddDeck(folders->System(), "svg-short", DeckFolders::Index("A Short Deck"),
                             TestDeckSvg("king_spade"));
    }

    void TearDown() override {
        folders.reset();
        TableFixture::TearDown();
    }

    // A table dealt the ace of spades, the king of diamonds, the two of diamonds and the three of
    // spades first, from the deck stored under this name, as a fresh run reads it.
    std::unique_ptr<krandel::frmMain> TableWithDeck(const QString& deck) {
        Store("Deck", deck, "Appearance");
        NextRun();
        return Table({{1, 1}, {13, 2}, {2, 2}, {3, 1}});
    }

    // The test deck's colour for the picture of this file name.
    static QRgb TestColour(const std::string& name) {
        const auto& pictures = krandel::DeckPictures();
        for (int index = 0; index < static_cast<int>(pictures.size()); ++index) {
            if (pictures[index].fileName == name) {
                return TestDeckColour(index).rgb();
            }
        }
        return 0;
    }

    // The shipped bitmap's colour at the middle of a card drawn from it.
    static QRgb ShippedMiddle(const char* name) {
        krandel::CardWidget card(nullptr);
        card.resize(73, 89);
        card.SetPicture(krandel::LoadCardPicture(name));
        return Middle(card);
    }

    std::unique_ptr<DeckFolders> folders;
};

TEST_F(TableDecks, TheStoredDeckDealsItsOwnPicturesReadFromTheCache) {
    const auto table = TableWithDeck(QStringLiteral("svg-test"));
    EXPECT_EQ(Middle(Card(*table, "Card1_0")), TestColour("Aspades.bmp"));
    EXPECT_EQ(Middle(Card(*table, "Card1_1")), TestColour("Kdiamonds.bmp"));
    EXPECT_EQ(Middle(Card(*table, "Image1")), TestColour("cardback.bmp"));
    EXPECT_EQ(Card(*table, "Card1_0").Picture().size(),
              Card(*table, "Card1_0").DevicePictureSize());
    EXPECT_TRUE(QFileInfo(folders->Cache() + "/deck-svg-test/71x87/stamp").isFile());
}

TEST_F(TableDecks, ACardsChoiceIsShownOnTheOpenTableAtOnceAndKept) {
    const auto table = TableWithDeck(QStringLiteral("standard"));
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
    const QRgb standardAce = Middle(Card(*table, "Card1_0"));
    EXPECT_EQ(standardAce, ShippedMiddle("Aspades.bmp"));

    table->ChooseCards();
    auto* dialog = table->findChild<krandel::frmCards*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isModal());
    auto* list = dialog->findChild<QListWidget*>();
    list->setCurrentItem(list->findItems("A Test Deck", Qt::MatchExactly).value(0));
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();

    EXPECT_EQ(Middle(Card(*table, "Card1_0")), TestColour("Aspades.bmp"));
    EXPECT_EQ(Middle(Card(*table, "Card1_3")), TestColour("3spades.bmp")) << "not dealt yet";
    EXPECT_EQ(Middle(Card(*table, "Image1")), TestColour("cardback.bmp"));
    EXPECT_EQ(Stored("Deck", "Appearance"), "svg-test");
    // The next table of the run deals from it too.
    const auto next = Table({{4, 2}});
    EXPECT_EQ(Middle(Card(*next, "Card1_0")), TestColour("4diamonds.bmp"));
}

// A deck stored that cannot be shown, whatever the reason, leaves the table to the standard
// deck, and the Cards dialog says so; nothing is made of the name.
TEST_F(TableDecks, ADeckThatCannotBeShownGivesWayToTheStandardDeck) {
    const QString unusable[] = {"svg-gone",
                                "svg-short",
                                "../svg-test",
                                "svg-test/..",
                                folders->System() + "/svg-test",
                                "",
                                "standard:five-colour"};
    for (const QString& name : unusable) {
        SCOPED_TRACE(name.toStdString());
        const auto table = TableWithDeck(name);
        EXPECT_EQ(Middle(Card(*table, "Card1_0")), ShippedMiddle("Aspades.bmp"));
        EXPECT_EQ(Middle(Card(*table, "Image1")), ShippedMiddle("cardback.bmp"));
        table->ChooseCards();
        auto* dialog = table->findChild<krandel::frmCards*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QLabel*>("lblMissing")->isVisibleTo(dialog), !name.isEmpty());
        EXPECT_EQ(dialog->findChild<QListWidget*>()->currentRow(), 0);
        dialog->reject();
        EXPECT_EQ(Stored("Deck", "Appearance"), name)
            << "the choice stays for a run that can show it";
    }
    const QStringList cached = QDir(folders->Cache()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_TRUE(cached.isEmpty()) << cached.join(' ').toStdString();
}

TEST_F(TableDecks, TheStandardDeckAtAnotherZoomIsRenderedFromItsOwnSvg) {
    Store("Zoom", QStringLiteral("200"), "Appearance");
    const auto table = TableWithDeck(QStringLiteral("standard"));
    const krandel::CardWidget& ace = Card(*table, "Card1_0");
    EXPECT_EQ(ace.Picture().size(), QSize(144, 176));
    EXPECT_TRUE(QFileInfo(folders->Cache() + "/standard/144x176/Aspades.bmp").isFile());
    // Not the shipped bitmap stretched: rendered at this size, it differs from it somewhere.
    const QImage shipped = krandel::LoadCardPicture("Aspades.bmp")
                               .scaled(144, 176, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_NE(ace.Picture().convertToFormat(QImage::Format_RGB32),
              shipped.convertToFormat(QImage::Format_RGB32));
}

} // namespace
