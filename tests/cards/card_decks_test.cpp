/*
 * Tests how installed card decks are found in a personal and a system folder, which the
 * DeckFolders fixture builds afresh. It covers which folders count as decks, how a personal copy
 * shadows a system one and which title language is chosen. It also covers which names a lookup
 * refuses and which decks a player can choose. That list includes the standard deck, its
 * four-colour form, and what remains when the standard SVG cannot be found.
 */
#include "card_decks.h"
#include "deck_choice.h"
#include "deck_folders.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Keeps the decks' folder names in the order InstalledDecks returned them, so tests can check
// order as well as membership.
QStringList Names(const QList<krandel::InstalledDeck>& decks) {
    QStringList names;
    for (const krandel::InstalledDeck& deck : decks) {
        names.append(deck.name);
    }
    return names;
}

class CardDecks : public testing::Test {
protected:
    // The personal svg-plain has the same name as the system one, so the tests below see which of
    // the two wins.
    void SetUp() override {
        DeckFolders::AddDeck(folders.System(), "svg-plain", DeckFolders::Index("Plain"));
        DeckFolders::AddDeck(folders.Personal(), "svg-mine", DeckFolders::Index("Mine"));
        // The player's own copy of a system deck is the one found.
        DeckFolders::AddDeck(folders.Personal(), "svg-plain", DeckFolders::Index("Plain, mine"));
    }

    DeckFolders folders;
};

TEST_F(CardDecks, EveryDeckOfTheFoldersIsFoundOnceWithItsTitleInTheLanguageAsked) {
    const QList<krandel::InstalledDeck> decks = krandel::InstalledDecks(QStringLiteral("de"));
    const QStringList names = Names(decks);
    ASSERT_GE(names.size(), 3);
    EXPECT_EQ(names.mid(0, 2), (QStringList{"svg-mine", "svg-plain"}));
    EXPECT_EQ(names.count("svg-plain"), 1);
    // The second deck carries the personal copy's title and the SVG path under the personal
    // folder: the personal copy shadows the system one.
    EXPECT_EQ(decks[1].title, "Plain, mine (de)");
    EXPECT_EQ(decks[1].svgFile, folders.Personal() + "/svg-plain/deck.svg");
    // Installed by kdegames-card-data-kf5, which the game needs.
    EXPECT_TRUE(names.contains("svg-standard"));

    // French has no title of its own, so the untranslated name is expected. A regional tag such as
    // de_AT is expected to take the de title.
    const auto english =
        krandel::FindInstalledDeck(QStringLiteral("svg-mine"), QStringLiteral("fr"));
    ASSERT_TRUE(english);
    EXPECT_EQ(english->title, "Mine");
    EXPECT_EQ(krandel::FindInstalledDeck(QStringLiteral("svg-mine"), "de_AT")->title, "Mine (de)");
}

TEST_F(CardDecks, AFolderWithoutAWholeDescriptionIsNoDeck) {
    const struct {
        const char* name;
        QByteArray index;
    } broken[] = {
        {"no-svg-key", "[KDE Backdeck]\nName=No SVG\n"},
        {"no-title", "[KDE Backdeck]\nSVG=deck.svg\n"},
        {"other-group", "[Desktop Entry]\nName=Other\nSVG=deck.svg\n"},
        {"svg-elsewhere", "[KDE Backdeck]\nName=Elsewhere\nSVG=../svg-plain/deck.svg\n"},
        {"svg-absent", "[KDE Backdeck]\nName=Absent\nSVG=absent.svg\n"},
        {"svg-hidden", "[KDE Backdeck]\nName=Hidden\nSVG=.deck.svg\n"},
    };
    // Each index lacks part of a whole description: the right group, a name, or an SVG file that
    // exists, is not hidden and lies inside the deck's own folder.
    for (const auto& [name, index] : broken) {
        DeckFolders::AddDeck(folders.System(), name, index);
    }
    // A valid index inside a hidden folder, and a folder with no index at all, must be skipped as
    // well.
    DeckFolders::AddDeck(folders.System(), ".hidden", DeckFolders::Index("Hidden"));
    ASSERT_TRUE(QDir(folders.System()).mkdir("no-index"));

    // An empty language is passed, since only the names matter here.
    const QStringList names = Names(krandel::InstalledDecks(QString()));
    for (const auto& [name, index] : broken) {
        EXPECT_FALSE(names.contains(name)) << name;
        EXPECT_FALSE(krandel::FindInstalledDeck(name, QString())) << name;
    }
    EXPECT_FALSE(names.contains(".hidden"));
    EXPECT_FALSE(names.contains("no-index"));
}

// The settings file's deck name becomes part of a path: nothing but a deck folder's own name is
// ever looked up.
TEST_F(CardDecks, AHostileNameFindsNoDeck) {
    // The plain name is found first, so each refusal below comes from the name itself and not from
    // an empty folder.
    ASSERT_TRUE(krandel::FindInstalledDeck(QStringLiteral("svg-plain"), QString()));
    const QString hostile[] = {
        "",
        ".",
        "..",
        "../carddecks/svg-plain",
        "svg-plain/",
        "svg-plain/../svg-plain",
        "/usr/share/carddecks/svg-standard",
        folders.System() + "/svg-plain",
        "svg-plain\\",
        ".hidden",
        "svg-plain\n",
        " svg-plain",
        "svg plain",
        QString("svg-plain") + QChar(0),
        QString(500, QChar('a')),
        "~/svg-plain",
        "$HOME",
        "svg-pl%61in",
    };
    // Both lookups must refuse every name: dot names, separators, absolute and home paths, control
    // and NUL characters, spaces, an overlong name and percent escapes.
    for (const QString& name : hostile) {
        EXPECT_FALSE(krandel::FindInstalledDeck(name, QString())) << name.toStdString();
        EXPECT_FALSE(krandel::DeckNamed(name, QString())) << name.toStdString();
    }
}

TEST_F(CardDecks, TheStoredNamesOfTheDecksAPlayerCanChoose) {
    const QList<krandel::Deck> choosable = krandel::ChoosableDecks(QString());
    ASSERT_GE(choosable.size(), 4);
    // The standard deck and its four-colour form come first. The four-colour form shares the
    // standard SVG file but carries the flag and its own title.
    EXPECT_EQ(choosable[0].name, "standard");
    EXPECT_EQ(choosable[1].name, "standard:four-colour");
    EXPECT_TRUE(choosable[1].fourColour);
    EXPECT_EQ(choosable[1].svgFile, choosable[0].svgFile);
    EXPECT_EQ(choosable[1].title, "Standard in four colours");
    QStringList names;
    for (const krandel::Deck& deck : choosable) {
        names.append(deck.name);
        // Each of them is found again under the name the settings file keeps.
        const auto again = krandel::DeckNamed(deck.name, QString());
        ASSERT_TRUE(again) << deck.name.toStdString();
        EXPECT_EQ(again->svgFile, deck.svgFile);
        EXPECT_EQ(again->fourColour, deck.fourColour);
    }
    EXPECT_FALSE(names.contains("svg-standard")) << "the standard deck is listed once";
    EXPECT_TRUE(names.contains("svg-plain"));
    // The standard deck's folder name still resolves, to the standard deck itself, though it is
    // not listed.
    EXPECT_TRUE(krandel::DeckNamed(QStringLiteral("svg-standard"), QString())->IsStandard());
    // A name with no deck folder behind it gives nothing.
    EXPECT_FALSE(krandel::DeckNamed(QStringLiteral("svg-gone"), QString()));
}

TEST(CardDecksWithoutTheStandardSvg, TheStandardDeckStaysAndTheFourColourDeckGoes) {
    DeckFolders folders;
    // Only the new system folder is searched, so the standard SVG is not found. The standard deck
    // is still offered, without an SVG file, and its four-colour form is not.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(folders.System()));
    const QList<krandel::Deck> choosable = krandel::ChoosableDecks(QString());
    ASSERT_EQ(choosable.size(), 1);
    EXPECT_TRUE(choosable[0].IsStandard());
    EXPECT_TRUE(choosable[0].svgFile.isEmpty());
    EXPECT_TRUE(krandel::DeckNamed(QStringLiteral("standard"), QString()));
    EXPECT_FALSE(krandel::DeckNamed(QStringLiteral("standard:four-colour"), QString()));
}

} // namespace
