/*
 * Caches the Appearance section's deck and zoom, reading each from the store when first asked, and
 * saves and flushes it at once when it changes. ShownDeck turns the chosen name into a deck; when
 * no deck has that name, it falls back to the standard deck and notes the unfound name in
 * missing_.
 */
#include "appearance.h"

namespace krandel {

namespace {

const QString kDeckKey = QStringLiteral("Deck");
const QString kZoomKey = QStringLiteral("Zoom");

} // namespace

Appearance::Appearance() : store_(QByteArrayLiteral("Appearance")) {}

QString Appearance::ChosenName() {
    if (!chosenName_) {
        chosenName_ = store_.GetSetting(kDeckKey, QLatin1String(kStandardDeckName)).trimmed();
    }
    return *chosenName_;
}

bool Appearance::ShowsStandardDeck() {
    if (!shown_) {
        const QString chosen = ChosenName();
        // While no deck is loaded, an empty or standard name is answered without looking any deck
        // up.
        if (chosen.isEmpty() || chosen == QLatin1String(kStandardDeckName)) {
            return true;
        }
    }
    return ShownDeck().IsStandard();
}

const Deck& Appearance::ShownDeck() {
    if (!shown_) {
        const QString chosen = ChosenName();
        shown_ = chosen.isEmpty() ? std::nullopt : DeckNamed(chosen, QString());
        // An empty name leaves missing_ empty, so MissingDeck then reports nothing.
        if (!shown_) {
            missing_ = chosen;
            shown_ = StandardDeck(QString());
        }
    }
    return *shown_;
}

QString Appearance::MissingDeck() {
    ShownDeck();
    return missing_;
}

void Appearance::ChooseDeck(const Deck& deck) {
    chosenName_ = deck.name;
    shown_ = deck;
    missing_.clear();
    store_.SaveSetting(kDeckKey, deck.name);
    store_.Flush();
}

void Appearance::DeckCannotBeDrawn() {
    // Only the shown deck changes, while chosenName_ and the store keep the choice.
    if (!ShownDeck().IsStandard()) {
        missing_ = ShownDeck().name;
        shown_ = StandardDeck(QString());
    }
}

TableZoom Appearance::Zoom() {
    if (!zoom_) {
        zoom_ = TableZoom::FromText(store_.GetSetting(kZoomKey, QString()));
    }
    return *zoom_;
}

void Appearance::SetZoom(TableZoom zoom) {
    zoom_ = zoom;
    store_.SaveSetting(kZoomKey, zoom.Text());
    store_.Flush();
}

} // namespace krandel
