/*
 * Draws a deck preview: the three listed cards side by side, each in a black one-pixel frame, with
 * a gap between them that grows with card width. The size function and the drawing loop use the
 * same spacing, so the loop fills the image exactly.
 */
#include "deck_preview.h"

#include "deck_choice.h"
#include "deck_drawing.h"

#include <QPainter>
#include <algorithm>
#include <iterator>
#include <memory>

namespace krandel {

namespace {

// Clubs and diamonds tell the four-colour deck from the standard one at a glance.
const char* const kShownCards[] = {"1_club", "queen_diamond", "back"};

// A twelfth of the card's width, but at least 2 pixels; a 54-wide card gets 4.
int Gap(QSize card) {
    return std::max(2, card.width() / 12);
}

} // namespace

QSize DeckPreviewSize(QSize card) {
    const int cards = static_cast<int>(std::size(kShownCards));
    // For a 54x66 card: 3*56 + 2*4 = 176 wide and 68 high.
    return {cards * (card.width() + 2) + (cards - 1) * Gap(card), card.height() + 2};
}

QImage DeckPreview(const Deck& deck, QSize card) {
    const std::unique_ptr<DeckDrawing> drawing = OpenDeckDrawing(deck.svgFile, deck.fourColour);
    // A deck whose drawing cannot be opened or is not whole gives a null image.
    if (!drawing || !drawing->IsWhole()) {
        return {};
    }
    QImage preview(DeckPreviewSize(card), QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::transparent);
    QPainter painter(&preview);
    int left = 0;
    for (const char* element : kShownCards) {
        painter.fillRect(QRect(left, 0, card.width() + 2, card.height() + 2), Qt::black);
        painter.drawImage(left + 1, 1, drawing->Render(element, card));
        left += card.width() + 2 + Gap(card);
    }
    return preview;
}

} // namespace krandel
