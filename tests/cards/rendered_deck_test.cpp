/*
 * Exercises krandel::RenderedDeck, which draws a deck's card pictures at one size into a cache
 * folder named for the deck and size, stamps it, and reads the files back on later uses. The
 * RenderedDecks fixture installs a test deck through DeckFolders whose pictures each have one
 * colour from TestDeckColour, so ExpectPicture checks any loaded picture by size and centre pixel.
 * Tests cover reuse without redrawing, redrawing after any damage or staleness, and pictures with
 * no writable cache. They also check that a broken deck gives no pictures and that PruneCardCache
 * removes folders oldest first.
 */
#include "card_decks.h"
#include "card_loader.h"
#include "deck_choice.h"
#include "deck_folders.h"
#include "file_permissions.h"
#include "rendered_deck.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

const QSize kSize(71, 87);

// The index in DeckPictures() of the picture with this file name.
int IndexOf(const std::string& name) {
    // Scans DeckPictures() in order and returns the first match, or -1 when no picture has that
    // name.
    const auto& pictures = krandel::DeckPictures();
    for (int index = 0; index < static_cast<int>(pictures.size()); ++index) {
        if (pictures[index].fileName == name) {
            return index;
        }
    }
    return -1;
}

// The test deck's picture of that name: its one colour all over, the size asked for.
void ExpectPicture(const QImage& picture, const std::string& name, QSize size = kSize) {
    // The centre pixel alone suffices because each test-deck picture is a single flat colour.
    ASSERT_EQ(picture.size(), size) << name;
    const QColor expected = TestDeckColour(IndexOf(name));
    EXPECT_EQ(picture.pixelColor(size.width() / 2, size.height() / 2), expected) << name;
}

qint64 FolderBytes(const QString& path) {
    qint64 bytes = 0;
    // Sums plain files only, so any subfolders are left out of the count.
    for (const QFileInfo& file : QDir(path).entryInfoList(QDir::Files)) {
        bytes += file.size();
    }
    return bytes;
}

QDateTime Modified(const QString& path) {
    return QFileInfo(path).lastModified();
}

// Public, for the cases below that spoil the cache through a fixture handed to them.
class RenderedDecks : public testing::Test {
public:
    void SetUp() override {
        // Installs the test deck in the fixture's system folder, then finds it by name; the
        // fixture fails here if the lookup finds nothing.
        DeckFolders::AddDeck(folders.System(), "svg-test", DeckFolders::Index("Test"));
        const auto deck = krandel::DeckNamed(QStringLiteral("svg-test"), QString());
        ASSERT_TRUE(deck);
        testDeck = *deck;
    }

    QString Cached(const char* name, QSize size = kSize) const {
        // For example, kSize and "stamp" give <cache>/deck-svg-test/71x87/stamp, and an empty name
        // gives the folder with a trailing slash.
        return folders.Cache() +
               QStringLiteral("/deck-svg-test/%1x%2/").arg(size.width()).arg(size.height()) + name;
    }

    void ChangeStamp(const char* from, const char* to) const {
        QFile stamp(Cached("stamp"));
        ASSERT_TRUE(stamp.open(QIODevice::ReadOnly));
        // Swaps text within the stamp and writes it back, so the stamp still exists but no longer
        // matches the deck or size.
        const QByteArray text = stamp.readAll().replace(from, to);
        stamp.close();
        DeckFolders::Write(Cached("stamp"), text);
    }

    // Waits long enough for a file written now to carry another time than one written before.
    static void LetTheClockTick() { QThread::msleep(20); }

    DeckFolders folders;
    krandel::Deck testDeck;
};

TEST_F(RenderedDecks, ADeckIsRenderedIntoTheCacheOnceAndReadFromThereAfter) {
    {
        krandel::RenderedDeck deck(testDeck, kSize);
        // The folder is the cache root plus deck-<name>/<width>x<height>, without a trailing
        // slash.
        EXPECT_EQ(deck.Folder(), folders.Cache() + "/deck-svg-test/71x87");
        ExpectPicture(deck.Load("Jclubs.bmp"), "Jclubs.bmp");
    }
    // All 53 pictures and the stamp, which names the deck, its SVG and the size.
    EXPECT_EQ(QDir(Cached("")).entryList(QDir::Files).size(), 54);
    QFile stamp(Cached("stamp"));
    ASSERT_TRUE(stamp.open(QIODevice::ReadOnly));
    const QString stampText = QString::fromUtf8(stamp.readAll());
    EXPECT_TRUE(stampText.contains("deck svg-test\n"));
    EXPECT_TRUE(stampText.contains("svg " + testDeck.svgFile + "\n"));
    EXPECT_TRUE(stampText.contains("size 71x87\n"));

    // A second deck at the same size must read the cached files; after the 20 ms pause, a redrawn
    // Aspades.bmp would carry a later time.
    const QDateTime rendered = Modified(Cached("Aspades.bmp"));
    LetTheClockTick();
    krandel::RenderedDeck again(testDeck, kSize);
    for (const char* name : {"Aspades.bmp", "10hearts.bmp", "cardback.bmp"}) {
        ExpectPicture(again.Load(name), name);
    }
    EXPECT_EQ(Modified(Cached("Aspades.bmp")), rendered) << "the cache was rendered again";
}

TEST_F(RenderedDecks, EachSizeHasAFolderOfItsOwn) {
    krandel::RenderedDeck small(testDeck, kSize);
    krandel::RenderedDeck large(testDeck, QSize(213, 261));
    ExpectPicture(small.Load("Qhearts.bmp"), "Qhearts.bmp");
    ExpectPicture(large.Load("Qhearts.bmp"), "Qhearts.bmp", QSize(213, 261));
    // Each size keeps a stamp of its own, so rendering one size leaves the other's cache in place.
    EXPECT_TRUE(QFileInfo(Cached("stamp")).isFile());
    EXPECT_TRUE(QFileInfo(Cached("stamp", QSize(213, 261))).isFile());
}

// Whatever is wrong with the cache, the table gets the right picture, and the cache is made whole
// again.
TEST_F(RenderedDecks, ADamagedOrStaleCacheIsRenderedAgainNeverShown) {
    // Each case damages one part of a stamped cache: the Kspades.bmp file, the stamp or the deck's
    // SVG.
    const struct {
        const char* what;
        void (*spoil)(const RenderedDecks&);
    } spoilt[] = {
        {"truncated", [](const RenderedDecks& t) { QFile(t.Cached("Kspades.bmp")).resize(1000); }},
        {"not a bitmap",
         [](const RenderedDecks& t) { DeckFolders::Write(t.Cached("Kspades.bmp"), "GIF89a"); }},
        {"another size",
         [](const RenderedDecks& t) {
             QImage other(40, 50, QImage::Format_RGB32);
             other.fill(Qt::black);
             QFile::remove(t.Cached("Kspades.bmp"));
             ASSERT_TRUE(other.save(t.Cached("Kspades.bmp"), "BMP"));
         }},
        {"missing", [](const RenderedDecks& t) { QFile::remove(t.Cached("Kspades.bmp")); }},
        {"a folder in its place",
         [](const RenderedDecks& t) {
             QFile::remove(t.Cached("Kspades.bmp"));
             QDir().mkdir(t.Cached("Kspades.bmp"));
         }},
        {"stamped for another deck",
         [](const RenderedDecks& t) { t.ChangeStamp("deck svg-test", "deck svg-other"); }},
        {"stamped for another size",
         [](const RenderedDecks& t) { t.ChangeStamp("size 71x87", "size 72x88"); }},
        {"unstamped", [](const RenderedDecks& t) { QFile::remove(t.Cached("stamp")); }},
        {"its SVG changed since",
         [](const RenderedDecks& t) {
             DeckFolders::Write(t.testDeck.svgFile, TestDeckSvg() + "<!-- changed -->\n");
         }},
    };
    for (const auto& [what, spoil] : spoilt) {
        SCOPED_TRACE(what);
        // Rendering first gives each case a whole, stamped cache, even after the previous case's
        // damage.
        krandel::RenderedDeck(testDeck, kSize).Load("Aspades.bmp");
        ASSERT_TRUE(QFileInfo(Cached("stamp")).isFile());
        spoil(*this);
        LetTheClockTick();
        krandel::RenderedDeck deck(testDeck, kSize);
        ExpectPicture(deck.Load("Kspades.bmp"), "Kspades.bmp");
        ExpectPicture(deck.Load("Aspades.bmp"), "Aspades.bmp");
        if (QFileInfo(Cached("Kspades.bmp")).isDir()) {
            // Nothing can be written over a folder; the picture was drawn for the table.
            QDir().rmdir(Cached("Kspades.bmp"));
            continue;
        }
        QString whyNot;
        // Reading the cached file directly shows the damaged file was replaced on disk, not only
        // drawn for the table.
        ExpectPicture(krandel::ReadCardPicture(Cached("Kspades.bmp"), whyNot), "Kspades.bmp");
        EXPECT_TRUE(QFileInfo(Cached("stamp")).isFile()) << "the cache is whole again";
    }
}

TEST_F(RenderedDecks, WithoutACacheToWriteThePicturesAreDrawnForTheTableAlone) {
    // The cache root stays readable and searchable but not writable, so no deck folder can be made
    // in it.
    ASSERT_TRUE(QDir().mkpath(folders.Cache()));
    ASSERT_TRUE(QFile::setPermissions(folders.Cache(), QFile::ReadOwner | QFile::ExeOwner));
    {
        const FilePermissionsEnforced asAnyone;
        krandel::RenderedDeck deck(testDeck, kSize);
        ExpectPicture(deck.Load("7diamonds.bmp"), "7diamonds.bmp");
        ExpectPicture(deck.Load("cardback.bmp"), "cardback.bmp");
    }
    // With no stamp, nothing was cached, yet both pictures came out right.
    EXPECT_FALSE(QFileInfo(Cached("stamp")).exists());
    // Gives back write permission, which removing the folder's contents later needs.
    QFile::setPermissions(folders.Cache(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // With a relative XDG_CACHE_HOME and no HOME, CardCacheFolder gives an empty path, yet
    // pictures are still drawn.
    qputenv("XDG_CACHE_HOME", "relative/cache");
    qunsetenv("HOME");
    EXPECT_EQ(krandel::CardCacheFolder(), QString());
    krandel::RenderedDeck homeless(testDeck, kSize);
    ExpectPicture(homeless.Load("7diamonds.bmp"), "7diamonds.bmp");
}

TEST_F(RenderedDecks, ADeckThatLacksACardGivesNoPictures) {
    // One deck's SVG is built without queen_heart and the other's is not SVG at all; both are
    // still installed and found by name.
    DeckFolders::AddDeck(folders.System(), "svg-short", DeckFolders::Index("Short"),
                         TestDeckSvg("queen_heart"));
    DeckFolders::AddDeck(folders.System(), "svg-junk", DeckFolders::Index("Junk"),
                         "not svg at all");
    for (const char* name : {"svg-short", "svg-junk"}) {
        const auto deck = krandel::DeckNamed(QString::fromLatin1(name), QString());
        ASSERT_TRUE(deck) << "installed, if broken";
        krandel::RenderedDeck rendered(*deck, kSize);
        // No picture loads from either deck, and neither gets a stamp.
        EXPECT_TRUE(rendered.Load("Aspades.bmp").isNull()) << name;
        EXPECT_FALSE(QFileInfo(rendered.Folder() + "/stamp").exists()) << name;
    }
}

TEST_F(RenderedDecks, TheCacheKeepsToItsLimitByRemovingTheLeastRecentlyRendered) {
    const QSize sizes[] = {{71, 87}, {72, 88}, {73, 89}, {74, 90}};
    qint64 each = 0;
    // Sizes are rendered in turn with pauses, so 71x87 is the least recent and 74x90 the most
    // recent; each holds the largest folder's byte count.
    for (const QSize& size : sizes) {
        krandel::RenderedDeck(testDeck, size).Load("Aspades.bmp");
        each = std::max(each, FolderBytes(Cached("", size)));
        LetTheClockTick();
    }
    // A file the cache did not write, placed in the newest folder.
    DeckFolders::Write(Cached("notes.txt", sizes[3]), "mine");
    // Room for two and a half: the two least recently rendered go, the one just rendered stays
    // even were it alone too large.
    krandel::PruneCardCache(folders.Cache(), Cached("", sizes[0]), each * 5 / 2);
    // With 71x87 kept as current and a limit of 2.5 folders, keeping 74x90 too makes two. That
    // leaves no room for 72x88 or 73x89: 73x89 loses its folder, and 72x88 at least its stamp.
    EXPECT_FALSE(QFileInfo(Cached("stamp", sizes[1])).exists());
    EXPECT_FALSE(QDir(Cached("", sizes[2])).exists());
    EXPECT_TRUE(QFileInfo(Cached("stamp", sizes[3])).isFile());
    EXPECT_TRUE(QFileInfo(Cached("stamp", sizes[0])).isFile());
    // A 1-byte limit leaves only the current folder whole. 74x90 loses its stamp and pictures, but
    // notes.txt stays and keeps its folder.
    krandel::PruneCardCache(folders.Cache(), Cached("", sizes[0]), 1);
    EXPECT_FALSE(QFileInfo(Cached("stamp", sizes[3])).exists());
    EXPECT_FALSE(QFileInfo(Cached("Aspades.bmp", sizes[3])).exists());
    // What Krandel did not write stays, and with it its folder.
    EXPECT_TRUE(QFileInfo(Cached("notes.txt", sizes[3])).isFile());
    EXPECT_TRUE(QFileInfo(Cached("stamp", sizes[0])).isFile());
}

} // namespace
