/*
 * Checks krandel::LoadCardPicture, which reads a card bitmap by name from the working folder into
 * a QImage and passes any failure to a replaceable report function. The CardPictures fixture gives
 * each test an empty temporary working folder and swaps in a report function that only collects
 * messages, so failures can be counted instead of ending the run. Helpers build bitmaps either
 * through Qt's own writer or field by field from the Windows bitmap header layout. That lets the
 * loader be compared with Qt's reader on each form it reads, and fed headers no writer would
 * produce. A final death test restores the real report function and checks that the program exits
 * after showing its message.
 */
#include "card_loader.h"
#include "card_names.h"
#include "file_permissions.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Encodes a 6 x 8 picture of one colour as BMP bytes in memory. EXPECT is used rather than ASSERT
// because ASSERT can only return from a function that returns void.
QByteArray BitmapBytes(const QColor& colour) {
    QImage image(6, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "BMP"));
    return bytes;
}

// ASSERT here returns only from this helper, so a failed write is recorded as a test failure and
// the test goes on to a load that then fails too.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void WriteBitmap(const QString& path, const QColor& colour) {
    WriteBytes(path, BitmapBytes(colour));
}

// Runs each test in a fresh working folder and keeps the reports instead of ending the program.
class CardPictures : public testing::Test {
protected:
    // The working folder changes before the report function is swapped. The previous function that
    // the swap returns is kept so TearDown can put it back.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
        previousReport_ = krandel::ReplaceCardPictureFailure(
            [this](const QString& message) { reports_.append(message); });
    }

    // Undoes SetUp in reverse order, leaving folder_ as the working folder before the fixture's
    // destruction removes it.
    void TearDown() override {
        krandel::ReplaceCardPictureFailure(previousReport_);
        QDir::setCurrent(startFolder_);
    }

    QTemporaryDir folder_;
    QStringList reports_;
    krandel::CardPictureFailure previousReport_;

private:
    // Initialised at construction, which runs before SetUp moves into folder_, so this holds the
    // folder the run started in.
    QString startFolder_ = QDir::currentPath();
};

TEST_F(CardPictures, LoadsTheNamedBitmapFromTheWorkingFolder) {
    WriteBitmap("Jclubs.bmp", Qt::red);

    // The name is relative, so it resolves against the folder SetUp moved into.
    const QImage picture = krandel::LoadCardPicture("Jclubs.bmp");

    EXPECT_TRUE(reports_.isEmpty());
    EXPECT_EQ(picture.size(), QSize(6, 8));
    EXPECT_EQ(picture.pixelColor(3, 4), QColor(Qt::red));
}

TEST_F(CardPictures, FollowsTheWorkingFolderAtEveryLoad) {
    QTemporaryDir other;
    WriteBitmap("cardback.bmp", Qt::red);
    WriteBitmap(QDir(other.path()).filePath("cardback.bmp"), Qt::blue);

    // One relative name is read twice around a change of folder and must give two colours, so the
    // name has to be resolved anew on each call.
    const QImage first = krandel::LoadCardPicture("cardback.bmp");
    ASSERT_TRUE(QDir::setCurrent(other.path()));
    const QImage second = krandel::LoadCardPicture("cardback.bmp");

    EXPECT_TRUE(reports_.isEmpty());
    EXPECT_EQ(first.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(second.pixelColor(0, 0), QColor(Qt::blue));
}

// A Windows bitmap with the common 40-byte info header, built from its parts.
QByteArray Bitmap(qint32 width, qint32 height, quint16 bitsPerPixel, quint32 compression,
                  const QByteArray& palette, const QByteArray& pixels) {
    // 54 bytes are the 14-byte file header and the 40-byte info header; every field not set below
    // stays zero.
    constexpr int kHeadersSize = 54;
    QByteArray bytes(kHeadersSize, '\0');
    const auto put32 = [&bytes](int at, quint32 value) {
        qToLittleEndian(value, bytes.data() + at);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Offset 2 holds the whole file size and offset 10 where the pixels start, after headers and
    // palette; with RunLengthBitmap's 8-byte palette the pixels start at 62.
    put32(2, kHeadersSize + palette.size() + pixels.size());
    put32(10, kHeadersSize + palette.size());
    // Offsets 14 to 28 hold the info header size, width, height, one plane and bits per pixel.
    // Signed sizes go through quint32 so their bit pattern, negative heights included, is kept.
    put32(14, 40);
    put32(18, static_cast<quint32>(width));
    put32(22, static_cast<quint32>(height));
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian(bitsPerPixel, bytes.data() + 28);
    // Compression goes at 30 and pixel data size at 34. The colour count at 46 is the palette's
    // four-byte entries, so 12 bytes of masks passed as the palette sit right after the 40-byte
    // header and count as 3.
    put32(30, compression);
    put32(34, pixels.size());
    put32(46, palette.size() / 4);
    return bytes + palette + pixels;
}

// Compression codes from the bitmap format: 1 packs 8-bit palette indices in runs, 2 packs 4-bit
// ones.
constexpr quint32 kRle8 = 1;
constexpr quint32 kRle4 = 2;

// Black and white, as blue, green, red and a spare byte each.
const QByteArray kTwoColours("\0\0\0\0\xff\xff\xff\0", 8);

// A 4 x 2 picture with two colours, packed in runs.
QByteArray RunLengthBitmap(quint32 compression, const QByteArray& pixels) {
    // The bit depth follows the compression, 8 for kRle8 and 4 otherwise, since each run-length
    // scheme belongs to one depth.
    return Bitmap(4, 2, compression == kRle8 ? 8 : 4, compression, kTwoColours, pixels);
}

// Builds bytes from small numbers, so run-length codes can be written as the numbers themselves,
// zero bytes included.
QByteArray Bytes(std::initializer_list<unsigned char> bytes) {
    QByteArray result;
    for (unsigned char byte : bytes) {
        result.append(static_cast<char>(byte));
    }
    return result;
}

// Writes the bytes under the name the test gives, to stand in for a card bitmap.
auto Writes(QByteArray bytes) {
    // The bytes are captured by value, so the returned function still holds them when a case table
    // calls it later.
    return [bytes](const QString& name) { WriteBytes(name, bytes); };
}

// A picture with a different colour at every pixel, and an odd width so rows need padding.
QImage Varied() {
    // Seven 3-byte pixels make 21 bytes a row, padded to 24 in a 24-bit bitmap. Each channel stays
    // within 0 to 255: x * 36 reaches 216 and y * 60 reaches 240.
    QImage image(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(x * 36, y * 60, (x * 7 + y * 13) % 256));
        }
    }
    return image;
}

QByteArray SavedByQt(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "BMP"));
    return bytes;
}

QImage WithColours(int colours) {
    // Palette entries and pixel indices both stay below colours, so with 5 colours only indices 0
    // to 4 occur.
    QImage image(7, 5, QImage::Format_Indexed8);
    image.setColorCount(colours);
    for (int i = 0; i < colours; ++i) {
        image.setColor(i, qRgb(i * 255 / colours, 255 - i, i * 7 % 256));
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, (x * 5 + y * 11) % colours);
        }
    }
    return image;
}

// 7 x 5 pixels of the given width in bytes, each byte different, rows padded to 4 bytes.
QByteArray PixelBytes(int bytesPerPixel) {
    // Rounds each row up to a multiple of four: 2 bytes a pixel gives 14 rounded to 16, and 4
    // bytes gives 28 exactly.
    const int rowBytes = (7 * bytesPerPixel + 3) / 4 * 4;
    QByteArray pixels(rowBytes * 5, '\0');
    for (int y = 0; y < 5; ++y) {
        for (int i = 0; i < 7 * bytesPerPixel; ++i) {
            // Only pixel bytes are filled and padding stays zero; the cast keeps the low 8 bits,
            // so for example y = 1, i = 2 gives 53 + 58 + 7 = 118.
            pixels[y * rowBytes + i] = static_cast<char>(y * 53 + i * 29 + 7);
        }
    }
    return pixels;
}

// Three little-endian 32-bit masks in red, green, blue order, 12 bytes in all.
QByteArray Masks(quint32 red, quint32 green, quint32 blue) {
    QByteArray masks(12, '\0');
    qToLittleEndian(red, masks.data());
    qToLittleEndian(green, masks.data() + 4);
    qToLittleEndian(blue, masks.data() + 8);
    return masks;
}

// The later 124-byte header, as image editors write it, with its colour masks inside.
QByteArray WithLongHeader(const QByteArray& bitmap, quint32 compression, const QByteArray& masks) {
    // Keeps the 54 bytes of file header and short info header, then adds 84 zero bytes that
    // lengthen the info header to 124. The masks go at the start of those bytes, right after the
    // first 40 header bytes.
    QByteArray header = bitmap.left(54);
    QByteArray extra(124 - 40, '\0');
    extra.replace(0, masks.size(), masks);
    qToLittleEndian<quint32>(124, header.data() + 14);
    qToLittleEndian(compression, header.data() + 30);
    // Pixels now start at 138, so the input must have its pixels right at offset 54 with no
    // palette between.
    qToLittleEndian<quint32>(54 + extra.size(), header.data() + 10);
    qToLittleEndian<quint32>(bitmap.size() + extra.size(), header.data() + 2);
    return header + extra + bitmap.mid(54);
}

QByteArray TopDown(QByteArray bitmap) {
    // The row size comes from dividing everything after the pixel offset by the height: a 7 x 5
    // 24-bit picture has 120 such bytes, so 24 a row.
    const qint32 height = qFromLittleEndian<qint32>(bitmap.constData() + 22);
    const qint32 pixelsAt = qFromLittleEndian<qint32>(bitmap.constData() + 10);
    const int rowBytes = (bitmap.size() - pixelsAt) / height;
    QByteArray rows;
    // Rows are copied from last stored to first, and the height is negated to mark top-down order,
    // so the picture shown stays the same.
    for (int y = height - 1; y >= 0; --y) {
        rows += bitmap.mid(pixelsAt + y * rowBytes, rowBytes);
    }
    qToLittleEndian<qint32>(-height, bitmap.data() + 22);
    return bitmap.left(pixelsAt) + rows;
}

struct BitmapForm {
    const char* what;
    QByteArray bytes;
};

// Every form the loader reads, each as Qt's own reader shows it.
TEST_F(CardPictures, ReadsEachBitmapFormAsQtDoes) {
    // Compression 3 in the bitmap format takes each pixel's colour through the three masks after
    // the header.
    constexpr quint32 kMasks = 3;
    // In the 8-bit runs, 1 1 gives one pixel of index 1. Then 0 3 lists pixels 0 1 1 plus a pad
    // byte to keep an even count, and 0 0 ends the row. Next, 4 0 fills the second row with index
    // 0 and 0 1 ends the picture. The 4-bit runs give the same first row and alternate 0 and 1 on
    // the second.
    const BitmapForm forms[] = {
        {"24 bits", SavedByQt(Varied())},
        {"24 bits, rows from the top", TopDown(SavedByQt(Varied()))},
        {"1 bit", SavedByQt(Varied().convertToFormat(QImage::Format_Mono))},
        {"4 bits", SavedByQt(WithColours(16))},
        {"4 bits, fewer colours", SavedByQt(WithColours(5))},
        {"8 bits", SavedByQt(WithColours(200))},
        {"16 bits", Bitmap(7, 5, 16, 0, {}, PixelBytes(2))},
        {"16 bits, 5-6-5 masks",
         Bitmap(7, 5, 16, kMasks, Masks(0xf800, 0x07e0, 0x001f), PixelBytes(2))},
        {"32 bits", Bitmap(7, 5, 32, 0, {}, PixelBytes(4))},
        {"32 bits, masks",
         Bitmap(7, 5, 32, kMasks, Masks(0x0000ff00, 0x00ff0000, 0xff000000), PixelBytes(4))},
        {"124-byte header, 24 bits", WithLongHeader(SavedByQt(Varied()), 0, {})},
        {"124-byte header, 32 bits, masks",
         WithLongHeader(Bitmap(7, 5, 32, 0, {}, PixelBytes(4)), kMasks,
                        Masks(0x00ff0000, 0x0000ff00, 0x000000ff))},
        {"8-bit runs", RunLengthBitmap(kRle8, Bytes({1, 1, 0, 3, 0, 1, 1, 0, 0, 0, 4, 0, 0, 1}))},
        {"4-bit runs",
         RunLengthBitmap(kRle4, Bytes({1, 0x10, 0, 3, 0x01, 0x10, 0, 0, 4, 0x01, 0, 1}))},
    };
    // Every form is written under the one name, replacing the last, before both readers see it.
    for (const BitmapForm& form : forms) {
        SCOPED_TRACE(form.what);
        WriteBytes("Kspades.bmp", form.bytes);
        // Qt's reader is the reference, converted to RGB32 so indexed and masked forms compare
        // pixel by pixel with the loader's output.
        const QImage expected = QImage("Kspades.bmp", "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull());

        const QImage picture = krandel::LoadCardPicture("Kspades.bmp");

        EXPECT_TRUE(reports_.isEmpty()) << reports_.join('\n').toStdString();
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), expected);
    }
}

TEST_F(CardPictures, TheGamesOwnBitmapsReadExactlyAsQtReadsThem) {
    // The build supplies this folder as a macro, so the names below resolve to the bitmaps the
    // game ships.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(KRANDEL_CARD_BITMAP_FOLDER)));
    // The card back plus 4 suits of 13 ranks: 53 names in all.
    std::vector<std::string> names{std::string(krandel::kCardBackPictureName)};
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            names.push_back(krandel::FacePictureName(rank, suit));
        }
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const QImage expected = QImageReader(QString::fromStdString(name)).read();
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(krandel::LoadCardPicture(name), expected.convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_TRUE(reports_.isEmpty());
}

struct UnloadableCase {
    const char* what;
    std::function<void(const QString& name)> make;
    const char* reason = ""; // what the message must say, where that shows the case is real
};

// A whole 10000 x 10000 bitmap, 300 MB on disk but sparse: far past what Qt lets a picture take.
void WriteHugeBitmap(const QString& name) {
    // 10000 x 10000 at 3 bytes is 300,000,000 pixel bytes; rows of 30,000 bytes are already
    // multiples of four, so there is no padding.
    constexpr quint32 kSide = 10000;
    constexpr quint32 kPixelBytes = kSide * kSide * 3;
    // Starts from a real 24-bit header and overwrites only the sizes, so every other field stays
    // valid.
    QByteArray header = BitmapBytes(Qt::red).left(54);
    qToLittleEndian(54 + kPixelBytes, header.data() + 2);
    qToLittleEndian(kSide, header.data() + 18);
    qToLittleEndian(kSide, header.data() + 22);
    qToLittleEndian(kPixelBytes, header.data() + 34);
    WriteBytes(name, header);
    // Resizing pads the file with zero bytes up to the full length the header promises.
    ASSERT_TRUE(QFile::resize(name, 54 + kPixelBytes));
}

// A 10000 x 10000 bitmap packed into runs of one colour: under a megabyte on disk, yet it would
// unpack into hundreds of megabytes.
void WriteRunLengthBitmap(const QString& name) {
    constexpr int kSide = 10000;
    constexpr int kPaletteBytes = 256 * 4;
    QByteArray row;
    // A run holds at most 255 pixels, so each row is 39 runs of 255 and one of 55, all of index 1.
    // That is 40 two-byte runs plus the row end, 82 bytes a row, and 820,002 bytes for all rows
    // with the picture end.
    for (int left = kSide; left > 0; left -= 255) {
        row.append(static_cast<char>(std::min(left, 255))).append('\1');
    }
    row.append(2, '\0'); // end of the row
    QByteArray pixels = row.repeated(kSide);
    pixels.append('\0').append('\1'); // end of the picture

    // Patches a real header to 8 bits, compression 1 and a 256-entry palette, whose 1024 bytes put
    // the pixels at offset 1078.
    QByteArray header = BitmapBytes(Qt::red).left(54);
    const quint32 pixelsAt = 54 + kPaletteBytes;
    qToLittleEndian<quint32>(pixelsAt + pixels.size(), header.data() + 2);
    qToLittleEndian<quint32>(pixelsAt, header.data() + 10);
    qToLittleEndian<qint32>(kSide, header.data() + 18);
    qToLittleEndian<qint32>(kSide, header.data() + 22);
    qToLittleEndian<quint16>(8, header.data() + 28); // bits per pixel
    qToLittleEndian<quint32>(1, header.data() + 30); // run-length packed, 8 bits
    qToLittleEndian<quint32>(pixels.size(), header.data() + 34);
    qToLittleEndian<quint32>(256, header.data() + 46); // colours in the palette
    WriteBytes(name, header + QByteArray(kPaletteBytes, '\x7f') + pixels);
}

// Each case builds something under the given name that must not load. These cover names that are
// absent, other formats, not regular files or unreadable, and bitmaps whose header or runs
// disagree with their data or their row width. For example, 5 1 asks for five pixels in a 4-wide
// row, and 0 2 2 0 jumps two pixels along the row.
const UnloadableCase kUnloadable[] = {
    {"missing file", [](const QString&) {}},
    {"empty file", [](const QString& name) { WriteBytes(name, {}); }},
    {"truncated bitmap",
     [](const QString& name) {
         // Half of a valid 6 x 8 bitmap keeps the whole header, which still promises all the pixel
         // bytes.
         const QByteArray whole = BitmapBytes(Qt::red);
         WriteBytes(name, whole.left(whole.size() / 2));
     }},
    {"huge bitmap", WriteHugeBitmap},
    {"huge run-length bitmap", WriteRunLengthBitmap},
    {"header promising 2^31-1 x 2^31-1 at 32 bits",
     Writes(Bitmap(0x7fffffff, 0x7fffffff, 32, 0, {}, QByteArray(64, '\0')))},
    {"header promising a top-down height of -2^31",
     Writes(Bitmap(4, std::numeric_limits<qint32>::min(), 24, 0, {}, QByteArray(64, '\0')))},
    {"width of zero", Writes(Bitmap(0, 2, 24, 0, {}, QByteArray(16, '\0')))},
    {"pixels said to start past the end of the file",
     [](const QString& name) {
         // Moves the pixel offset to 1 << 20, that is 1,048,576, in a file of a few hundred bytes.
         QByteArray bytes = BitmapBytes(Qt::red);
         qToLittleEndian<quint32>(1 << 20, bytes.data() + 10);
         WriteBytes(name, bytes);
     }},
    {"run-length rows cut short",
     Writes(RunLengthBitmap(kRle8, Bytes({4, 1, 0, 0})))},
    {"run overrunning its row",
     Writes(RunLengthBitmap(kRle8, Bytes({5, 1, 0, 0, 4, 1, 0, 1})))},
    {"literal run overrunning its row",
     Writes(RunLengthBitmap(kRle8, Bytes({0, 5, 1, 1, 1, 1, 1, 0, 0, 0, 4, 1, 0, 1})))},
    {"run-length row ending early",
     Writes(RunLengthBitmap(kRle8, Bytes({3, 1, 0, 0, 4, 1, 0, 1})))},
    {"run-length picture ending before its last row",
     Writes(RunLengthBitmap(kRle8, Bytes({4, 1, 0, 1})))},
    {"run-length jump over pixels",
     Writes(RunLengthBitmap(kRle8, Bytes({2, 1, 0, 2, 2, 0, 0, 0, 4, 1, 0, 1})))},
    {"4-bit run-length rows cut short", Writes(RunLengthBitmap(kRle4, Bytes({4, 0x11, 0, 0})))},
    {"4-bit run overrunning its row",
     Writes(RunLengthBitmap(kRle4, Bytes({6, 0x11, 0, 0, 4, 0x11, 0, 1})))},
    {"4-bit run-length picture ending before its last row",
     Writes(RunLengthBitmap(kRle4, Bytes({4, 0x11, 0, 1})))},
    {"PNG named .bmp",
     [](const QString& name) {
         // Real picture data of another format under a .bmp name, so the name alone cannot make it
         // load.
         QImage image(6, 8, QImage::Format_RGB32);
         image.fill(Qt::green);
         ASSERT_TRUE(image.save(name, "PNG"));
     }},
    {"GIF named .bmp",
     Writes(QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs="))},
    {"SVG named .bmp",
     Writes("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"8\">"
            "<rect width=\"6\" height=\"8\" fill=\"green\"/></svg>\n")},
    {"text file", [](const QString& name) { WriteBytes(name, "not a picture\n"); }},
    {"folder", [](const QString& name) { ASSERT_TRUE(QDir().mkdir(name)); }},
    {"named pipe",
     [](const QString& name) { ASSERT_EQ(mkfifo(QFile::encodeName(name).constData(), 0600), 0); }},
    {"file we may not read",
     [](const QString& name) {
         // A valid bitmap left writable but not readable by its owner; for this case the report
         // must also carry the system's reason text.
         WriteBitmap(name, Qt::red);
         ASSERT_TRUE(QFile::setPermissions(name, QFile::WriteOwner));
     },
     "Permission denied"},
};

TEST_F(CardPictures, ReportsWhatCouldNotBeLoadedAndWhere) {
    // The folder must appear in native separators and in quotes, just as the file name must.
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    for (const UnloadableCase& unloadable : kUnloadable) {
        SCOPED_TRACE(unloadable.what);
        reports_.clear();
        // For example, "missing file" gives 10hearts-missing-file.bmp, so each case gets its own
        // name in the one folder and earlier cases leave later ones untouched.
        const QString name = QString("10hearts-%1.bmp").arg(unloadable.what).replace(' ', '-');
        unloadable.make(name);

        QImage picture;
        {
            FilePermissionsEnforced asAnOrdinaryUser;
            picture = krandel::LoadCardPicture(name.toStdString());
        }

        EXPECT_TRUE(picture.isNull());
        EXPECT_EQ(reports_.size(), 1);
        // Without exactly one report the checks below could index an empty list, so the case stops
        // here.
        if (reports_.size() != 1) {
            continue;
        }
        EXPECT_TRUE(reports_[0].contains(unloadable.reason)) << reports_[0].toStdString();
        EXPECT_TRUE(reports_[0].contains(QString("\"%1\"").arg(name))) << reports_[0].toStdString();
        EXPECT_TRUE(reports_[0].contains(QString("\"%1\"").arg(folder)))
            << reports_[0].toStdString();
    }
}

// The program's own report: a message box, then the end of the program with a failure status.
TEST_F(CardPictures, UnloadablePictureEndsTheProgramAfterItsMessage) {
    // The threadsafe style runs the child by starting the test binary again for this test alone,
    // rather than forking the running process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the child, with the handler from before SetUp back in place, loading a file absent from
    // the fresh folder must exit with EXIT_FAILURE and leave the quoted name on stderr. The "still
    // running" line could only appear if the load returned.
    EXPECT_EXIT(
        {
            krandel::ReplaceCardPictureFailure(previousReport_);
            QTimer::singleShot(0, [] {
                // This runs from the event loop the modal message box spins. It prints the box's
                // text to stderr, where the exit pattern is matched, and closes the box so the
                // report can go on to end the program.
                QWidget* modal = QApplication::activeModalWidget();
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    std::fprintf(stderr, "%s\n", qPrintable(box->text()));
                }
                if (modal != nullptr) {
                    modal->close();
                }
            });
            krandel::LoadCardPicture("Jclubs.bmp");
            std::fprintf(stderr, "still running\n");
        },
        testing::ExitedWithCode(EXIT_FAILURE), "\"Jclubs\\.bmp\"");
}

} // namespace
