#include "frm_about.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

// Run at each scale above 100 % (QT_SCALE_FACTOR): the icon is grabbed in device pixels.

namespace {

double ScaleFactor() {
    return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
}

int Device(int logical) {
    return static_cast<int>(std::lround(logical * ScaleFactor()));
}

// The icon box's background, which shows through the icon's corners.
const QColor kGround(0xC0, 0xC0, 0xC0);

QImage OnGround(const std::function<void(QPainter&, const QRect&)>& draw) {
    QImage image(Device(32), Device(32), QImage::Format_RGB32);
    image.fill(kGround);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter, image.rect());
    return image;
}

// The mean difference of two pictures of the same size, over every channel of every pixel.
double MeanDifference(const QImage& one, const QImage& other) {
    double sum = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b));
        }
    }
    return sum / (3.0 * one.width() * one.height());
}

TEST(AboutIcon, IsDrawnAsSharpAsTheScreenShowsIt) {
    ASSERT_GT(ScaleFactor(), 1.0);
    krandel::frmAbout box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QImage grabbed = box.findChild<QLabel*>(QStringLiteral("picIcon"))->grab().toImage();
    // The 32-pixel picture sits inside the box's two-pixel frame.
    const QImage shown =
        grabbed.copy(QRect(QPoint(Device(2), Device(2)), QSize(Device(32), Device(32))))
            .convertToFormat(QImage::Format_RGB32);

    QSvgRenderer drawing(QStringLiteral(KRANDEL_ICON_SVG));
    ASSERT_TRUE(drawing.isValid());
    const QImage sharp =
        OnGround([&](QPainter& painter, const QRect& box) { drawing.render(&painter, box); });
    const QImage stretched = OnGround([](QPainter& painter, const QRect& box) {
        painter.drawImage(box, QImage(QStringLiteral(":/krandel-32.png")));
    });
    ASSERT_GT(MeanDifference(stretched, sharp), 6) << "the measure tells a blurred icon apart";
    EXPECT_LT(MeanDifference(shown, sharp), 2);
}

} // namespace
