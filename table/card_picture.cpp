#include "table/card_picture.h"

#include <QPainter>
#include <utility>

namespace krandel {

CardPicture::CardPicture(QWidget* parent) : QWidget(parent) {
    setEnabled(false);
}

void CardPicture::SetPicture(QPixmap picture) {
    picture_ = std::move(picture);
    update();
}

void CardPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The bitmaps carry twice the pixels of the box, so on a high-density screen they are drawn
    // down from full detail rather than up from a small copy.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect().adjusted(1, 1, -1, -1), picture_);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace krandel
