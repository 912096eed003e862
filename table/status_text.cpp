/*
 * Paints one line of text and asks the layout for exactly its width and height, never less.
 */
#include "status_text.h"

#include <QPainter>
#include <QStyle>

namespace krandel {

StatusText::StatusText(QWidget* parent) : QWidget(parent) {}

void StatusText::SetText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    // The size hint changes with the text, so the layout recomputes before the repaint.
    updateGeometry();
    update();
}

QSize StatusText::sizeHint() const {
    return fontMetrics().size(Qt::TextSingleLine, text_).grownBy(contentsMargins());
}

QSize StatusText::minimumSizeHint() const {
    return sizeHint();
}

void StatusText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, palette(),
                          isEnabled(), text_, foregroundRole());
}

} // namespace krandel
