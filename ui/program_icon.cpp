#include "program_icon.h"

#include <QImage>
#include <QPixmap>

namespace krandel {

namespace {

constexpr int kSide = 32;

// Aligned as the QImage that reads them in place expects of its rows.
alignas(4) constexpr QRgb kPixels[kSide * kSide] = {
#include "krandel_icon_pixels.inc"
};

} // namespace

QIcon ProgramIcon() {
    const QImage pixels(reinterpret_cast<const uchar*>(kPixels), kSide, kSide,
                        QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(pixels));
}

QIcon ScalableProgramIcon() {
    QIcon icon;
    for (int side : {32, 48, 64, 96, 128}) {
        icon.addFile(QStringLiteral(":/krandel-%1.png").arg(side), QSize(side, side));
    }
    return icon;
}

} // namespace krandel
