#include "written_lines.h"

#include <QPainter>
#include <QRegularExpression>

namespace krandel {

namespace {

constexpr int kWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The game writes a number's full stop after a blank ("Dealer Total:  20 ."); wrapped there, the
// stop would start a line of its own. Drawn with a no-break space it stays with its number.
QString Shown(QString line) {
    static const QRegularExpression loneStop(QStringLiteral(" (?=\\.(?: |$))"));
    return line.replace(loneStop, QStringLiteral("\u00a0"));
}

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
                                    kWrapFlags, Shown(lines_[before]));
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
                         Shown(lines_[index]));
    }
}

} // namespace krandel
