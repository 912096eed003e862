#pragma once

#include <QImage>
#include <QSize>

namespace krandel {

struct Deck;

// The ace of clubs, the queen of diamonds and the back of the deck side by side, each card the
// given size in device pixels inside a one-pixel border; as the table shows them. Null when the
// deck cannot be drawn. Safe on any thread.
QImage DeckPreview(const Deck& deck, QSize card);

// The size of the preview of cards that size.
QSize DeckPreviewSize(QSize card);

} // namespace krandel
