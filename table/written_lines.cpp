#include "written_lines.h"

#include <QPainter>

namespace krandel {

namespace {

constexpr int kWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

WrittenLines::WrittenLines(QWidget* parent) : QWidget(parent) {}

void WrittenLines::SetStrip(int left, int top, int right) {
    stripLeft_ = left;
    stripTop_ = top;
    stripWidth_ = right - left;
    update();
}

void WrittenLines::AddLine(const QString& line) {
    lines_.append(line);
    // Painted text is lost on a screen reader, so the lines so far are also the table's
    // description; setting it tells the reader of the change.
    setAccessibleDescription(lines_.join(QLatin1Char('\n')));
    update();
}

QRect WrittenLines::LineRect(int index) const {
    const QFontMetrics metrics = fontMetrics();
    QRect line;
    int top = stripTop_;
    for (int before = 0; before <= index; ++before) {
        line = metrics.boundingRect(QRect(stripLeft_, top, stripWidth_, QWIDGETSIZE_MAX),
                                    kWrapFlags, lines_[before]);
        top = line.bottom() + 1 + metrics.leading();
    }
    return line;
}

void WrittenLines::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int index = 0; index < lines_.size(); ++index) {
        // Laid out across the whole strip, as it was measured.
        const QRect line = LineRect(index);
        painter.drawText(QRect(stripLeft_, line.top(), stripWidth_, line.height()), kWrapFlags,
                         lines_[index]);
    }
}

} // namespace krandel
