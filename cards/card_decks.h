#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace krandel {

// A deck in one of the system's card-deck folders, the "carddecks" of KDE's card games, as its
// index.desktop describes it.
struct InstalledDeck {
    QString name;    // its folder's name, such as "svg-oxygen-white"
    QString title;   // what people call it, in the language asked for where the deck says
    QString svgFile; // the one SVG picture that holds all its cards
};

// The card-deck folders, the player's own first: "carddecks" below $XDG_DATA_HOME and below
// each of $XDG_DATA_DIRS.
QStringList CardDeckFolders();

// Every installed deck, each name once (from the first folder that has it), in folder order.
// A title comes in the given language ("de", "pt_BR") when the deck has it, else in English.
QList<InstalledDeck> InstalledDecks(const QString& language);

// The installed deck of that name. The name comes from outside (the settings file) and becomes
// part of a path, so only a plain folder name is looked up: letters, digits, '.', '_', '+' and
// '-', not starting with a dot. Anything else, and a name no card-deck folder holds a deck
// under, gives nothing without a look at the file system beyond those folders.
std::optional<InstalledDeck> FindInstalledDeck(const QString& name, const QString& language);

// Whether the name could be a deck's folder name at all (see FindInstalledDeck).
bool IsPlainDeckName(const QString& name);

} // namespace krandel
