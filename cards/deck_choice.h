#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace krandel {

// The deck of the shipped bitmaps, rendered from KDE's "svg-standard", under the name the
// settings file keeps it by; an absent name means it too.
inline constexpr char kStandardDeckName[] = "standard";
// The standard deck with clubs and diamonds in colours of their own. No installed deck has four
// colours, so it is made from the standard deck's SVG; its name holds a character no deck folder
// name does, so it can never be taken for one.
inline constexpr char kFourColourDeckName[] = "standard:four-colour";

// A deck the table can show.
struct Deck {
    QString name;    // as the settings file keeps it
    QString title;   // what the player calls it
    QString svgFile; // what it is rendered from; for the standard deck empty when not installed
    bool fourColour = false;

    bool IsStandard() const { return name == QLatin1String(kStandardDeckName); }
};

// The standard deck, always there: its shipped bitmaps do not depend on the card-deck folders.
Deck StandardDeck(const QString& language);

// The deck kept under this name, or nothing when no such deck can be shown here, for the caller
// to fall back on the standard deck. Installed decks are found by their folder name alone
// (FindInstalledDeck); "svg-standard" is the standard deck.
std::optional<Deck> DeckNamed(const QString& name, const QString& language);

// What the player can choose from: the standard deck, its four-colour form where the standard
// SVG is installed, then every other installed deck by title.
QList<Deck> ChoosableDecks(const QString& language);

} // namespace krandel
