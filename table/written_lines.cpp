#include "written_lines.h"

#include "twips.h"

#include <QPainter>

namespace krandel {

namespace {

// Right of the player's eighth card and below the Hit Me button: no card ever covers this strip,
// and a long first line can run on past the button column without passing under a button.
constexpr int kFirstLineLeft = 5535;
constexpr int kFirstLineTop = 675;

} // namespace

WrittenLines::WrittenLines(QWidget* parent) : QWidget(parent) {}

void WrittenLines::AddLine(const QString& line) {
    lines_.append(line);
    // Painted text is lost on a screen reader, so the lines so far are also the table's
    // description; setting it tells the reader of the change.
    setAccessibleDescription(lines_.join(QLatin1Char('\n')));
    update();
}

QPoint WrittenLines::LineOrigin(int index) const {
    return {TwipsToPixels(kFirstLineLeft),
            TwipsToPixels(kFirstLineTop) + index * fontMetrics().lineSpacing()};
}

void WrittenLines::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int ascent = fontMetrics().ascent();
    for (int index = 0; index < lines_.size(); ++index) {
        painter.drawText(LineOrigin(index) + QPoint(0, ascent), lines_[index]);
    }
}

} // namespace krandel
