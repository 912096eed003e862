#include "card_widget.h"

#include <QPainter>
#include <cmath>

namespace krandel {

namespace {

// The bitmaps carry twice the pixels of the box, so on a high-density screen they are drawn
// down from full detail rather than up from a small copy.
void DrawStretched(QPainter& painter, const QRect& box, const QImage& picture) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(box, picture);
}

} // namespace

CardWidget::CardWidget(QWidget* parent) : QWidget(parent) {
    setEnabled(false);
}

QRect CardWidget::PictureRect() const {
    return rect().adjusted(1, 1, -1, -1);
}

QSize CardWidget::DevicePictureSize() const {
    const QSizeF device = QSizeF(PictureRect().size()) * devicePixelRatioF();
    return {static_cast<int>(std::lround(device.width())),
            static_cast<int>(std::lround(device.height()))};
}

// Stretching the picture when it arrives rather than at every paint keeps a quarter of the
// pixels in memory. Where the box is no whole number of device pixels (a scale such as 150 %)
// its edges fall between pixels, so there the picture is kept whole and stretched as it is drawn.
void CardWidget::SetPicture(const QImage& picture) {
    const QSizeF device = QSizeF(PictureRect().size()) * devicePixelRatioF();
    const QSize whole(static_cast<int>(device.width()), static_cast<int>(device.height()));
    if (picture.isNull() || QSizeF(whole) != device) {
        picture_ = picture;
    } else {
        QImage drawn(whole, QImage::Format_RGB32);
        drawn.setDevicePixelRatio(devicePixelRatioF());
        QPainter painter(&drawn);
        DrawStretched(painter, QRect(QPoint(), PictureRect().size()), picture);
        painter.end();
        picture_ = std::move(drawn);
    }
    update();
}

void CardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawStretched(painter, PictureRect(), picture_);
    // One logical pixel wide, the border grows with the screen's scale like every other frame;
    // its centre lies half a pixel in, so it fills exactly the box's outer ring.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace krandel
