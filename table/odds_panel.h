#pragma once

#include "odds.h"

#include <QFont>
#include <QString>
#include <QWidget>
#include <array>

namespace krandel {

// The odds of the hand, written small on the table beside the dealer's two cards: Stay and Hit by
// win, draw and lose, then the chance that the next card busts and the better move. Like every
// control it keeps its place and size whatever the font, so its text takes the largest font, no
// larger than the table's, at which all of it fits, the two lines under the grid wrapped where
// they must be. A screen reader meets it as one sentence.
class OddsPanel : public QWidget {
    Q_OBJECT

public:
    explicit OddsPanel(QWidget* table);

    // Writes these odds and shows them.
    void Show(const Odds& odds);

    // The font the odds are written in, and the room they take in it.
    const QFont& TextFont() const { return textFont_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Layout;
    Layout LaidOut(const QFont& font) const;
    void FitFont();

    // The grid's rows, heading first, each a move's name and its three chances.
    std::array<std::array<QString, 4>, 3> grid_;
    QString busts_;
    QString better_;
    QFont textFont_;
};

} // namespace krandel
