#pragma once

#include "deck_choice.h"
#include "settings_store.h"
#include "table_zoom.h"

#include <QString>
#include <optional>

namespace krandel {

// How the player wants the table to look, kept in section [Appearance] of the settings file: the
// deck under "Deck" (its name as ChoosableDecks gives it; absent for the standard deck) and the
// zoom under "Zoom" (a whole number of percent). Read when first asked, written as soon as the
// player changes it; it outlives every table window of the run.
class Appearance {
public:
    Appearance();

    // Whether the table shows the standard deck; asks nothing of the card-deck folders.
    bool ShowsStandardDeck();
    // The deck the table shows: the one chosen, or the standard deck when that one is gone.
    const Deck& ShownDeck();
    // The name of the deck chosen that the table cannot show, or nothing.
    QString MissingDeck();
    void ChooseDeck(const Deck& deck);
    // The deck shown could not be drawn: the table shows the standard deck for the rest of the
    // run, and the stored choice stays for a later run that can draw it.
    void DeckCannotBeDrawn();

    TableZoom Zoom();
    void SetZoom(TableZoom zoom);

private:
    QString ChosenName();

    SettingsStore store_;
    std::optional<QString> chosenName_;
    std::optional<Deck> shown_;
    QString missing_;
    std::optional<TableZoom> zoom_;
};

} // namespace krandel
