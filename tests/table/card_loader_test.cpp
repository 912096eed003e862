/*
 * Tests LoadCardPicture, which reads a card picture by file name from the current working folder
 * and reports each failure through a replaceable handler. The fixture gives every test a fresh
 * temporary working folder and installs a handler that only collects messages. It puts the
 * previous handler and folder back afterwards. The tests check that a picture's contents, not its
 * extension, decide its format, and that the working folder is read afresh at each load. They also
 * check that every unloadable file gives a null picture and exactly one message quoting both the
 * name and the folder. A death test checks that the program's own handler shows a message box and
 * then exits with a failure status.
 */
#include "card_loader.h"
#include "file_permissions.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

// Encodes a 6 x 8 picture of one colour as BMP bytes in memory; the oversized cases below reuse
// its first 54 bytes as a header template.
QByteArray BitmapBytes(const QColor& colour) {
    QImage image(6, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "BMP"));
    return bytes;
}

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
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
        // The lambda captures this, so TearDown must restore the previous handler before the
        // fixture and its reports_ list are destroyed.
        previousReport_ = krandel::ReplaceCardPictureFailure(
            [this](const QString& message) { reports_.append(message); });
    }

    void TearDown() override {
        krandel::ReplaceCardPictureFailure(previousReport_);
        QDir::setCurrent(startFolder_);
    }

    QTemporaryDir folder_;
    QStringList reports_;
    krandel::CardPictureFailure previousReport_;

private:
    // Read when the fixture is constructed, before SetUp moves into the temporary folder, so
    // TearDown can return to the folder the test started in.
    QString startFolder_ = QDir::currentPath();
};

TEST_F(CardPictures, LoadsTheNamedBitmapFromTheWorkingFolder) {
    WriteBitmap("Jclubs.bmp", Qt::red);

    const QImage picture = krandel::LoadCardPicture("Jclubs.bmp").toImage();

    EXPECT_TRUE(reports_.isEmpty());
    EXPECT_EQ(picture.size(), QSize(6, 8));
    EXPECT_EQ(picture.pixelColor(3, 4), QColor(Qt::red));
}

// The picture's own bytes say what it is, not its name.
TEST_F(CardPictures, APngUnderABitmapsNameLoadsAsWell) {
    QImage image(6, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save("Qhearts.bmp", "PNG"));

    const QImage picture = krandel::LoadCardPicture("Qhearts.bmp").toImage();

    EXPECT_TRUE(reports_.isEmpty());
    EXPECT_EQ(picture.pixelColor(3, 4), QColor(Qt::green));
}

TEST_F(CardPictures, FollowsTheWorkingFolderAtEveryLoad) {
    QTemporaryDir other;
    WriteBitmap("cardback.bmp", Qt::red);
    WriteBitmap(QDir(other.path()).filePath("cardback.bmp"), Qt::blue);

    // The same name, read before and after the folder changes, must give red and then blue, so
    // nothing is kept from one load to the next by name.
    const QImage first = krandel::LoadCardPicture("cardback.bmp").toImage();
    ASSERT_TRUE(QDir::setCurrent(other.path()));
    const QImage second = krandel::LoadCardPicture("cardback.bmp").toImage();

    EXPECT_TRUE(reports_.isEmpty());
    EXPECT_EQ(first.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(second.pixelColor(0, 0), QColor(Qt::blue));
}

struct UnloadableCase {
    const char* what;
    void (*make)(const QString& name);
    // QString::contains with an empty string is always true, so cases that leave reason empty
    // check nothing on that line.
    const char* reason = ""; // what the message must say, where that shows the case is real
};

// A whole 10000 x 10000 bitmap, 300 MB on disk but sparse: far past what Qt lets a picture take.
void WriteHugeBitmap(const QString& name) {
    // 10000 x 10000 pixels at 3 bytes each is 300 000 000 bytes; with the 54-byte header the file
    // is 300 000 054 bytes, which still fits in a quint32.
    constexpr quint32 kSide = 10000;
    constexpr quint32 kPixelBytes = kSide * kSide * 3;
    QByteArray header = BitmapBytes(Qt::red).left(54);
    qToLittleEndian(54 + kPixelBytes, header.data() + 2);
    qToLittleEndian(kSide, header.data() + 18);
    qToLittleEndian(kSide, header.data() + 22);
    qToLittleEndian(kPixelBytes, header.data() + 34);
    WriteBytes(name, header);
    // QFile::resize stretches the file to its full stated length without the pixel bytes ever
    // being written.
    ASSERT_TRUE(QFile::resize(name, 54 + kPixelBytes));
}

// A 10000 x 10000 bitmap packed into runs of one colour: under a megabyte on disk, yet it would
// unpack into hundreds of megabytes.
void WriteRunLengthBitmap(const QString& name) {
    constexpr int kSide = 10000;
    constexpr int kPaletteBytes = 256 * 4;
    QByteArray row;
    // Each run is a count of at most 255 followed by palette index 1: a 10000-pixel row takes 39
    // runs of 255 and one of 55, which is 80 bytes.
    for (int left = kSide; left > 0; left -= 255) {
        row.append(static_cast<char>(std::min(left, 255))).append('\1');
    }
    row.append(2, '\0'); // end of the row
    // 82 bytes per row, including the end-of-row pair, times 10000 rows gives 820 000 bytes; the
    // end-of-picture pair makes 820 002.
    QByteArray pixels = row.repeated(kSide);
    pixels.append('\0').append('\1'); // end of the picture

    QByteArray header = BitmapBytes(Qt::red).left(54);
    // The pixels follow the 54-byte header and the 1024-byte palette, so they start at byte 1078.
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

// Each case makes, under the name it is given, something that cannot be loaded; the missing-file
// case makes nothing at all.
const UnloadableCase kUnloadable[] = {
    {"missing file", [](const QString&) {}},
    {"empty file", [](const QString& name) { WriteBytes(name, {}); }},
    {"truncated bitmap",
     [](const QString& name) {
         const QByteArray whole = BitmapBytes(Qt::red);
         WriteBytes(name, whole.left(whole.size() / 2));
     }},
    {"huge bitmap", WriteHugeBitmap},
    {"huge run-length bitmap", WriteRunLengthBitmap},
    {"text file", [](const QString& name) { WriteBytes(name, "not a picture\n"); }},
    {"folder", [](const QString& name) { ASSERT_TRUE(QDir().mkdir(name)); }},
    {"named pipe",
     [](const QString& name) { ASSERT_EQ(mkfifo(QFile::encodeName(name).constData(), 0600), 0); }},
    {"file we may not read",
     [](const QString& name) {
         WriteBitmap(name, Qt::red);
         // Only the owner's write permission is left, so even the owner is refused reading.
         ASSERT_TRUE(QFile::setPermissions(name, QFile::WriteOwner));
     },
     "Permission denied"},
};

TEST_F(CardPictures, ReportsWhatCouldNotBeLoadedAndWhere) {
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    for (const UnloadableCase& unloadable : kUnloadable) {
        SCOPED_TRACE(unloadable.what);
        reports_.clear();
        // For example, "file we may not read" gives 10hearts-file-we-may-not-read.bmp, so each
        // case writes its own file.
        const QString name = QString("10hearts-%1.bmp").arg(unloadable.what).replace(' ', '-');
        unloadable.make(name);

        QPixmap picture;
        {
            FilePermissionsEnforced asAnOrdinaryUser;
            picture = krandel::LoadCardPicture(name.toStdString());
        }

        EXPECT_TRUE(picture.isNull());
        // Exactly one report per failed load, and it must quote both the file name and the working
        // folder.
        ASSERT_EQ(reports_.size(), 1);
        EXPECT_TRUE(reports_[0].contains(unloadable.reason)) << reports_[0].toStdString();
        EXPECT_TRUE(reports_[0].contains(QString("\"%1\"").arg(name))) << reports_[0].toStdString();
        EXPECT_TRUE(reports_[0].contains(QString("\"%1\"").arg(folder)))
            << reports_[0].toStdString();
    }
}

// The program's own report: a message box, then the end of the program with a failure status.
TEST_F(CardPictures, UnloadablePictureEndsTheProgramAfterItsMessage) {
    // The threadsafe style re-runs the test binary for the child process instead of forking this
    // one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the child the program's own handler is put back. The zero-delay timer fires once the
    // message box's event loop is running, prints the box's text to stderr, where the matcher
    // looks for the quoted name, and then closes the box. No Jclubs.bmp exists in this test's
    // folder, so the load fails.
    EXPECT_EXIT(
        {
            krandel::ReplaceCardPictureFailure(previousReport_);
            QTimer::singleShot(0, [] {
                QWidget* modal = QApplication::activeModalWidget();
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    std::fprintf(stderr, "%s\n", qPrintable(box->text()));
                }
                // Any modal window is closed, not just a message box, so the child does not sit
                // waiting on it.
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
