/*
 * Chooses a picture source when built and falls back step by step when a picture fails to load.
 */
#include "table_pictures.h"

#include "appearance.h"
#include "card_loader.h"
#include "rendered_deck.h"

namespace krandel {

TablePictures::TablePictures(Appearance& appearance, TableZoom zoom, QSize devicePixels)
    : appearance_(appearance), zoom_(zoom), size_(devicePixels) {
    Choose();
}

TablePictures::~TablePictures() = default;

void TablePictures::Choose() {
    if (appearance_.ShowsStandardDeck() && zoom_.IsActualSize()) {
        rendered_.reset();
    } else {
        rendered_ = std::make_unique<RenderedDeck>(appearance_.ShownDeck(), size_);
    }
}

QImage TablePictures::Load(const std::string& name) {
    if (rendered_) {
        if (QImage picture = rendered_->Load(name); !picture.isNull()) {
            return picture;
        }
        // A deck other than the standard one that fails is reported to the appearance; the source
        // is then chosen again and the load retried.
        if (!appearance_.ShowsStandardDeck()) {
            appearance_.DeckCannotBeDrawn();
            Choose();
            return Load(name);
        }
        // The standard SVG failed too: dropping the renderer sends this load and every later one
        // to the shipped bitmaps.
        rendered_.reset();
    }
    return LoadCardPicture(name);
}

} // namespace krandel
