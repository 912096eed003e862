#include "card_widget.h"

#include <QPainter>
#include <utility>

namespace krandel {

CardWidget::CardWidget(QWidget* parent) : QWidget(parent) {
    setEnabled(false);
}

void CardWidget::SetPicture(QPixmap picture) {
    picture_ = std::move(picture);
    update();
}

void CardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The bitmaps carry twice the pixels of the box, so on a high-density screen they are drawn
    // down from full detail rather than up from a small copy.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect().adjusted(1, 1, -1, -1), picture_);
    // One logical pixel wide, the border grows with the screen's scale like every other frame;
    // its centre lies half a pixel in, so it fills exactly the box's outer ring.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace krandel
