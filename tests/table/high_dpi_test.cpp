#include "card_loader.h"
#include "card_names.h"
#include "card_widget.h"
#include "status_text.h"
#include "table_fixture.h"
#include "written_lines.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

// Run once at each scale (QT_SCALE_FACTOR): the table is grabbed in device pixels and looked at
// there.

namespace {

constexpr QRgb kFrameBlack = 0xff000000;

double ScaleFactor() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

int Device(double logical) {
    return static_cast<int>(std::lround(logical * ScaleFactor()));
}

bool IsFrame(QRgb pixel) {
    return qRed(pixel) <= 0x20 && qGreen(pixel) <= 0x20 && qBlue(pixel) <= 0x20;
}

// How much detail a picture holds: the mean step in lightness between neighbouring pixels.
double Detail(const QImage& image) {
    double steps = 0;
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            const int here = qGray(image.pixel(x, y));
            steps += std::abs(here - qGray(image.pixel(x + 1, y))) +
                     std::abs(here - qGray(image.pixel(x, y + 1)));
        }
    }
    return steps / ((image.width() - 1) * (image.height() - 1));
}

QImage WithoutRim(const QImage& image, int rim) {
    return image.copy(image.rect().adjusted(rim, rim, -rim, -rim));
}

// Device pixels from the last pixel of table colour to the first of the card's black edge, going
// from start by step; a blurred edge passes through shades of grey on the way.
int EdgeWidth(const QImage& table, QPoint start, QPoint step) {
    const QRgb background = table.pixel(start);
    QPoint at = start;
    while (table.pixel(at + step) == background) {
        at += step;
    }
    int width = 0;
    do {
        at += step;
        ++width;
    } while (!IsFrame(table.pixel(at)) && width < 10);
    return width;
}

class HighDpi : public TableFixture {
protected:
    // The table of a game whose player holds the 5 of spades and the King of hearts.
    QImage GrabTable() {
        table = Table({{5, 1}, {13, 4}});
        table->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(table.get()));
        const QPixmap grab = table->centralWidget()->grab();
        EXPECT_DOUBLE_EQ(grab.devicePixelRatio(), ScaleFactor());
        return grab.toImage();
    }

    std::unique_ptr<krandel::frmMain> table;
};

} // namespace

TEST_F(HighDpi, CardEdgesMeetTheTableWithoutBlur) {
    const QImage image = GrabTable();
    ASSERT_EQ(image.size(), QSize(Device(table->centralWidget()->width()),
                                  Device(table->centralWidget()->height())));
    // Slot 0 starts at 8 across; slot 1 ends at 121 across and 97 down, with slot 2 not dealt.
    const int middle = Device(52);
    EXPECT_LE(EdgeWidth(image, {Device(4), middle}, {1, 0}), 2) << "left edge of slot 0";
    EXPECT_LE(EdgeWidth(image, {Device(130), middle}, {-1, 0}), 2) << "right edge of slot 1";
    EXPECT_LE(EdgeWidth(image, {Device(84), Device(104)}, {0, -1}), 2) << "lower edge of slot 1";
}

TEST_F(HighDpi, CardsAreDrawnFromTheFullBitmap) {
    const QImage image = GrabTable();
    const QImage bitmap(QStringLiteral("Khearts.bmp"));
    ASSERT_EQ(bitmap.size(), QSize(146, 178));
    // The picture inside slot 1's border, against the bitmap scaled straight to that size and
    // against a copy scaled first to the box's logical size, as a blurry upscale would draw it.
    const int rim = Device(2);
    const QSize inside(Device(71), Device(87));
    const QImage shown = WithoutRim(image.copy(QRect(QPoint(Device(49), Device(9)), inside)), rim);
    const QImage straight = bitmap.scaled(inside, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage upscaled =
        bitmap.scaled(QSize(71, 87), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .scaled(inside, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const double full = Detail(WithoutRim(straight, rim));
    EXPECT_GE(Detail(shown), 0.9 * full);
    if (ScaleFactor() > 1) {
        ASSERT_LT(Detail(WithoutRim(upscaled, rim)), 0.8 * full) << "the measure tells them apart";
    }
}

// A card box as it was drawn when the pictures came whole from Qt's own reader and were
// stretched at every paint, on the ground a grab of the box starts from.
QImage DrawnFromQtsReader(const QString& name, const QColor& ground) {
    QImage box(Device(73), Device(89), QImage::Format_RGB32);
    box.fill(ground);
    box.setDevicePixelRatio(ScaleFactor());
    QPainter painter(&box);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(1, 1, 71, 87), QPixmap::fromImage(QImageReader(name).read()));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRectF(0.5, 0.5, 72, 88));
    painter.end();
    return box;
}

TEST_F(HighDpi, EveryCardLooksAsQtsReaderShowedItToTheLastPixel) {
    std::vector<std::string> names{std::string(krandel::kCardBackPictureName)};
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            names.push_back(krandel::FacePictureName(rank, suit));
        }
    }
    krandel::CardWidget card(nullptr);
    card.resize(73, 89);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        card.SetPicture(krandel::LoadCardPicture(name));
        const QImage drawn = card.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(drawn, DrawnFromQtsReader(QString::fromStdString(name),
                                            card.palette().color(QPalette::Window)));
    }
}

TEST_F(HighDpi, TheCardBorderAndTheWrittenLinesGrowWithTheScale) {
    krandel::CardWidget card(nullptr);
    card.resize(73, 89);
    QImage white(146, 178, QImage::Format_RGB32);
    white.fill(Qt::white);
    card.SetPicture(white);
    const QImage framed = card.grab().toImage();
    int border = 0;
    while (framed.pixel(border, framed.height() / 2) == kFrameBlack) {
        ++border;
    }
    EXPECT_GE(border, static_cast<int>(ScaleFactor())) << "at least a logical pixel";
    EXPECT_LE(border, static_cast<int>(std::ceil(ScaleFactor())));

    // A two-card 21 writes its line at once; its ink spans the line's advance at this scale.
    table = Table({{1, 1}, {13, 1}});
    auto* lines = table->findChild<krandel::WrittenLines*>();
    const QImage written = lines->grab().toImage();
    const QRect line = lines->LineRect(0);
    int left = written.width();
    int right = -1;
    for (int y = Device(line.top()); y < Device(line.bottom()); ++y) {
        for (int x = Device(line.left()) - 2; x < Device(line.right() + 4); ++x) {
            if (qGray(written.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    const double inkWidth = right - left + 1;
    EXPECT_GT(inkWidth, 0.8 * line.width() * ScaleFactor());
    EXPECT_LT(inkWidth, 1.1 * line.width() * ScaleFactor());
}

// The status bar's line, below the table, drawn whole at the scale: its ink spans the text's
// advance.
TEST_F(HighDpi, TheStatusBarLineIsDrawnWholeAtTheScale) {
    table = Table({{1, 1}, {13, 1}});
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    auto* line = table->findChild<krandel::StatusText*>(QStringLiteral("HandLine"));
    ASSERT_NE(line, nullptr);
    EXPECT_GT(line->mapTo(table.get(), QPoint()).y(), table->centralWidget()->geometry().bottom());
    const QImage drawn = line->grab().toImage();
    ASSERT_EQ(drawn.size(), QSize(Device(line->width()), Device(line->height())));
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qGray(drawn.pixel(x, y)) < 128) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    const double advance = line->fontMetrics().horizontalAdvance(line->Text()) * ScaleFactor();
    EXPECT_GT(ink.width(), 0.9 * advance);
    EXPECT_LT(ink.width(), 1.05 * advance);
}
