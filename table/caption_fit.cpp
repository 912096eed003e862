/*
 * Shrinks one shared font in half-point steps, starting from the first button's font, until every
 * caption fits the content rectangle its button's style gives. Every button then gets that same
 * font.
 */
#include "caption_fit.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace krandel {

namespace {

constexpr double kStepPoints = 0.5;
constexpr double kSmallestPoints = 4;

bool CaptionFits(const QPushButton& button, const QFont& font) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QRect caption = QFontMetrics(font).boundingRect(
        contents, Qt::AlignCenter | Qt::TextShowMnemonic, button.text());
    // A pixel to spare at either end: a caption that only just fits looks cut.
    return contents.adjusted(1, 0, -1, 0).contains(caption);
}

} // namespace

void FitCaptionFont(std::initializer_list<QPushButton*> buttons) {
    QFont font = (*buttons.begin())->font();
    const auto allFit = [&] {
        for (const QPushButton* button : buttons) {
            if (!CaptionFits(*button, font)) {
                return false;
            }
        }
        return true;
    };
    // The floor keeps the font at 4 pt or more: from 8 pt, with captions fitting only at 7 pt, two
    // steps give 7.5 then 7; if none fits, it stops at 4.
    while (!allFit() && font.pointSizeF() - kStepPoints >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kStepPoints);
    }
    for (QPushButton* button : buttons) {
        button->setFont(font);
    }
}

} // namespace krandel
