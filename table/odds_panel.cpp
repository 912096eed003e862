/*
 * Turns the odds into text and draws it in a fixed box on the table. Show fills the three-row grid
 * and the two lines beneath it, then FitFont picks the font. LaidOut measures where every piece
 * goes for a given font, and it serves three callers: the font search, sizeHint and painting.
 * Painting uses the same layout with the font that was chosen, so what is drawn matches what was
 * measured.
 */
#include "odds_panel.h"

#include "spoken_odds.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace krandel {

namespace {

// FitFont shrinks the text in half-point steps and stops at 4 points even if it still overflows,
// so from 9 points it takes at most ten steps.
constexpr double kStepPoints = 0.5;
constexpr double kSmallestPoints = 4;
// The same flags measure and draw the two lines under the grid, so the painted wrapping matches
// the measured one.
constexpr int kWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

} // namespace

// Where each piece of text goes, in the panel's own pixels.
struct OddsPanel::Layout {
    std::array<int, 4> columnRight{}; // the move's name is left-aligned, the chances right-aligned
    int rowHeight = 0;
    QRect busts;
    QRect better;
    QSize size;
};

OddsPanel::OddsPanel(QWidget* table) : QWidget(table) {
    // Clicks pass through to the table beneath, and the panel stays hidden until the first Show.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    textFont_ = font();
    hide();
}

void OddsPanel::Show(const Odds& odds) {
    const auto percent = [](double chance) {
        //: A chance in percent, such as 38.5%, in a narrow column of the odds
        return tr("%1%").arg(PercentFigure(chance));
    };
    const auto row = [&percent](const QString& move, const Chances& chances) {
        return std::array{move, percent(chances.win), percent(chances.draw), percent(chances.lose)};
    };
    //: The headings of the columns of chances; short, they share a narrow strip of the table
    grid_ = {std::array{QString(), tr("Win"), tr("Draw"), tr("Lose")},
             //: The moves as the rows of the odds; as short as the buttons Stay and Hit Me
             row(tr("Stay"), odds.stay), row(tr("Hit"), odds.hit)};
    busts_ = tr("Next card busts: %1%").arg(PercentFigure(odds.nextCardBusts));
    better_ = SpokenOdds::Better(odds.best);
    setAccessibleName(SpokenOdds::Of(odds));
    // The new text may be wider than the last, so the font is fitted before the repaint.
    FitFont();
    update();
    show();
}

OddsPanel::Layout OddsPanel::LaidOut(const QFont& font) const {
    const QFontMetrics metrics(font);
    // Columns are spaced two spaces apart: with widest entries of 30, 20, 25 and 22 pixels and an
    // 8-pixel gap, the right edges are 30, 58, 91 and 121.
    const int gap = metrics.horizontalAdvance(QLatin1Char(' ')) * 2;
    Layout layout;
    int right = 0;
    for (std::size_t column = 0; column < 4; ++column) {
        int widest = 0;
        for (const auto& row : grid_) {
            widest = std::max(widest, metrics.horizontalAdvance(row[column]));
        }
        right += (column == 0 ? 0 : gap) + widest;
        layout.columnRight[column] = right;
    }
    layout.rowHeight = metrics.height();
    const int gridBottom = layout.rowHeight * static_cast<int>(grid_.size());
    // The width is at least 1, so the wrapped lines have a width to measure against before the
    // panel has been sized.
    const int width = std::max(1, this->width());
    layout.busts =
        metrics.boundingRect(QRect(0, gridBottom, width, QWIDGETSIZE_MAX), kWrapFlags, busts_);
    // The better move is written in bold on the row below the busts line, so it is measured in
    // bold.
    layout.better = QFontMetrics(Bold(font))
                        .boundingRect(QRect(0, layout.busts.bottom() + 1, width, QWIDGETSIZE_MAX),
                                      kWrapFlags, better_);
    layout.size = QSize(std::max({right, layout.busts.right() + 1, layout.better.right() + 1}),
                        layout.better.bottom() + 1);
    return layout;
}

QSize OddsPanel::sizeHint() const {
    return LaidOut(textFont_).size;
}

void OddsPanel::FitFont() {
    QFont font = this->font();
    const auto fits = [&] {
        const QSize needed = LaidOut(font).size;
        return needed.width() <= width() && needed.height() <= height();
    };
    // The search starts from the widget's own font, so the text is never larger than the table's
    // font.
    while (!fits() && font.pointSizeF() - kStepPoints >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kStepPoints);
    }
    textFont_ = font;
}

void OddsPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The widget's font is the starting point of the search, so a new font or style needs a fresh
    // fit.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        FitFont();
    }
}

// A zoom gives the panel a new size, and the text is fitted to it anew.
void OddsPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitFont();
}

void OddsPanel::paintEvent(QPaintEvent*) {
    const Layout layout = LaidOut(textFont_);
    QPainter painter(this);
    painter.setFont(textFont_);
    for (std::size_t row = 0; row < grid_.size(); ++row) {
        const int top = layout.rowHeight * static_cast<int>(row);
        painter.drawText(QRect(0, top, layout.columnRight[0], layout.rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, grid_[row][0]);
        for (std::size_t column = 1; column < 4; ++column) {
            // Each chance is right-aligned between the previous column's right edge and its own,
            // so the gap falls to the left of every figure.
            const int left = layout.columnRight[column - 1];
            painter.drawText(QRect(left, top, layout.columnRight[column] - left, layout.rowHeight),
                             Qt::AlignRight | Qt::AlignVCenter, grid_[row][column]);
        }
    }
    painter.drawText(QRect(0, layout.busts.top(), width(), layout.busts.height()), kWrapFlags,
                     busts_);
    painter.setFont(Bold(textFont_));
    painter.drawText(QRect(0, layout.better.top(), width(), layout.better.height()), kWrapFlags,
                     better_);
}

} // namespace krandel
