/*
 * Checks the card bitmap folder. It must hold exactly the back and the 52 faces under the names
 * card_names.h gives. Each file's BMP header and decoded image must be 146 by 178 at 24 bits. A
 * few pixel counts must match the deck's look, and no two pictures may decode to the same bytes.
 * Names come from AllCardNames, pictures from LoadCard, and the artwork checks count pixels with
 * CountPixels and the colour predicates.
 */
#include "card_names.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QDir kCardFolder(KRANDEL_CARD_BITMAP_FOLDER);

QString BackName() {
    return QString::fromUtf8(krandel::kCardBackPictureName.data(),
                             static_cast<qsizetype>(krandel::kCardBackPictureName.size()));
}

QString FaceName(int rank, int suit) {
    return QString::fromStdString(krandel::FacePictureName(rank, suit));
}

// The back comes first, then suits 1 to 4, each with ranks 1 to 13, giving 1 + 4 × 13 = 53 names.
QStringList AllCardNames() {
    QStringList names = {BackName()};
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            names.append(FaceName(rank, suit));
        }
    }
    return names;
}

QImage LoadCard(const QString& name) {
    // The format is forced to BMP, so a file is read as one whatever its name says. A failed read
    // is recorded as a test failure, but the null image is still returned, so a caller that
    // asserts a size stops there.
    QImageReader reader(kCardFolder.filePath(name), "bmp");
    const QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << name.toStdString() << ": "
                                 << reader.errorString().toStdString();
    return image;
}

// Reads size bytes from offset, lowest byte first: the last byte is shifted in first, so bytes 92
// 00 00 00 at offset 18 give 0x92 = 146.
quint32 LittleEndian(const QByteArray& bytes, int offset, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<quint8>(bytes[offset + i]);
    }
    return value;
}

bool IsDark(const QColor& colour) {
    return qGray(colour.rgb()) < 64;
}

// Strong red, as the hearts' and diamonds' pips are drawn.
bool IsRed(const QColor& colour) {
    return colour.red() > 180 && colour.green() < 80 && colour.blue() < 80;
}

// Both bounds are inclusive because QRect's right() and bottom() are its last column and row. A 20
// by 20 box at 63, 79 covers x 63 to 82 and y 79 to 98, which is 400 pixels.
int CountPixels(const QImage& image, const QRect& area, bool (*matches)(const QColor&)) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

TEST(CardBitmaps, FolderHoldsTheFiftyThreeCardsAndNothingElse) {
    const QStringList expected = AllCardNames();
    const QStringList found = kCardFolder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    EXPECT_EQ(QSet<QString>(found.begin(), found.end()),
              QSet<QString>(expected.begin(), expected.end()));
    EXPECT_EQ(found.size(), 53);
}

TEST(CardBitmaps, EachIsA24BitWindowsBitmapTwiceTheSlotSize) {
    for (const QString& name : AllCardNames()) {
        SCOPED_TRACE(name.toStdString());
        QFile file(kCardFolder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(54);
        ASSERT_EQ(header.size(), 54);
        EXPECT_TRUE(header.startsWith("BM"));
        // In a BMP file, offsets 18, 22 and 28 hold the width, the height and the bits per pixel.
        EXPECT_EQ(LittleEndian(header, 18, 4), 146u);
        EXPECT_EQ(LittleEndian(header, 22, 4), 178u);
        EXPECT_EQ(LittleEndian(header, 28, 2), 24u);

        const QImage card = LoadCard(name);
        ASSERT_EQ(card.size(), QSize(146, 178));
        // The card's rounded corners leave the bitmap's corners showing the white fill.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(145, 0), QPoint(0, 177), QPoint(145, 177)}) {
            EXPECT_GT(qGray(card.pixel(corner)), 200) << corner.x() << "," << corner.y();
        }
    }
}

TEST(CardBitmaps, ShowTheDecksArtwork) {
    const QImage ace = LoadCard(FaceName(1, 1));
    const QRect aceCentre(63, 79, 20, 20);
    // Over a quarter of the 400 centre pixels, so more than 100, must be dark on the ace.
    EXPECT_GT(CountPixels(ace, aceCentre, IsDark), aceCentre.width() * aceCentre.height() / 4);

    const QImage back = LoadCard(BackName());
    const auto isWhite = [](const QColor& colour) { return qGray(colour.rgb()) > 240; };
    EXPECT_LT(CountPixels(back, back.rect(), isWhite), back.width() * back.height() / 2);

    for (int suit = 1; suit <= 4; ++suit) {
        // On ranks 1 to 10, suits 2 and 4 must show more than 100 strong-red pixels and the other
        // suits at most 100.
        const bool redSuit = suit == 2 || suit == 4;
        for (int rank = 1; rank <= 10; ++rank) {
            const QImage card = LoadCard(FaceName(rank, suit));
            EXPECT_EQ(CountPixels(card, card.rect(), IsRed) > 100, redSuit)
                << FaceName(rank, suit).toStdString();
        }
    }
}

TEST(CardBitmaps, NoTwoCardsLookAlike) {
    QSet<QByteArray> pictures;
    for (const QString& name : AllCardNames()) {
        const QImage card = LoadCard(name);
        // The whole pixel buffer is taken, so two cards count as alike only when they decode to
        // identical bytes. The set keeps one copy of each, so 53 entries means every picture
        // differs.
        pictures.insert(QByteArray(reinterpret_cast<const char*>(card.constBits()),
                                   static_cast<qsizetype>(card.sizeInBytes())));
    }
    EXPECT_EQ(pictures.size(), 53);
}

} // namespace
