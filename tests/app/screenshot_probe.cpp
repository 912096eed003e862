// Measures what a screenshot shows, for the end-to-end scripts:
//
//   screenshot_probe contrast IMAGE X Y W H
//     The contrast ratio (WCAG) between the text in a box and the box's background: the background
//     is the box's most common colour, the text the pixel that stands out most from it.
//   screenshot_probe likeness IMAGE SCALE X Y PW PH W H BITMAP
//     How closely a bitmap drawn at X Y into a picture PW by PH logical pixels (the screen at SCALE
//     device pixels to one) matches the screenshot in that picture's top-left W by H part,
//     which is all a card under its right neighbour shows. Prints two mean differences per channel
//     (0 to 255): against the bitmap scaled straight to the device size, and against one scaled
//     first to the logical size, as an upscale from a small copy would show it.
//
// X and Y are device pixels of the screenshot.

#include "text_contrast.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double MeanDifference(const QImage& shown, const QImage& expected) {
    double sum = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b));
        }
    }
    return sum / (3.0 * shown.width() * shown.height());
}

int Usage() {
    std::fputs("usage: screenshot_probe contrast IMAGE X Y W H\n"
               "       screenshot_probe likeness IMAGE SCALE X Y PW PH W H BITMAP\n",
               stderr);
    return 2;
}

int Number(const char* text) {
    return std::atoi(text);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        return Usage();
    }
    const QImage image(QString::fromLocal8Bit(argv[2]));
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    if (std::strcmp(argv[1], "contrast") == 0 && argc == 7) {
        const QRect box(Number(argv[3]), Number(argv[4]), Number(argv[5]), Number(argv[6]));
        if (!image.rect().contains(box)) {
            std::fputs("the box lies outside the screenshot\n", stderr);
            return 1;
        }
        std::printf("%.2f\n", InkContrast(image, box));
        return 0;
    }
    if (std::strcmp(argv[1], "likeness") == 0 && argc == 11) {
        const int scale = Number(argv[3]);
        const QPoint at(Number(argv[4]), Number(argv[5]));
        const QSize logical(Number(argv[6]), Number(argv[7]));
        const QSize part(Number(argv[8]) * scale, Number(argv[9]) * scale);
        const QImage bitmap(QString::fromLocal8Bit(argv[10]));
        const QRect shownPart(at, part);
        if (bitmap.isNull() || scale < 1 || !image.rect().contains(shownPart)) {
            std::fputs("no bitmap, no scale, or the picture lies outside the screenshot\n", stderr);
            return 1;
        }
        const QSize device = logical * scale;
        const QImage shown = image.copy(shownPart);
        const QImage straight =
            bitmap.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage upscaled =
            bitmap.scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        std::printf("%.1f %.1f\n", MeanDifference(shown, straight.copy(QRect({0, 0}, part))),
                    MeanDifference(shown, upscaled.copy(QRect({0, 0}, part))));
        return 0;
    }
    return Usage();
}
