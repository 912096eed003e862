/*
 * Turns the names kept in the settings file into decks the table can show, and lists the decks the
 * player can choose from. The standard deck answers both to its own name and to its folder
 * "svg-standard". The four-colour deck is the standard deck's SVG with the fourColour flag set.
 */
#include "deck_choice.h"

#include "card_decks.h"

#include <QCollator>
#include <QCoreApplication>
#include <algorithm>

namespace krandel {

namespace {

const QString kStandardFolder = QStringLiteral("svg-standard");

Deck FourColourDeck(const InstalledDeck& standard) {
    return {QLatin1String(kFourColourDeckName),
            QCoreApplication::translate("Decks", "%1 in four colours").arg(standard.title),
            standard.svgFile, true};
}

} // namespace

Deck StandardDeck(const QString& language) {
    if (const std::optional<InstalledDeck> standard =
            FindInstalledDeck(kStandardFolder, language)) {
        return {QLatin1String(kStandardDeckName), standard->title, standard->svgFile, false};
    }
    // Without svg-standard installed, the standard deck still exists, with a translated title and
    // no SVG.
    return {QLatin1String(kStandardDeckName), QCoreApplication::translate("Decks", "Standard"),
            QString(), false};
}

std::optional<Deck> DeckNamed(const QString& name, const QString& language) {
    if (name == QLatin1String(kStandardDeckName) || name == kStandardFolder) {
        return StandardDeck(language);
    }
    if (name == QLatin1String(kFourColourDeckName)) {
        if (const std::optional<InstalledDeck> standard =
                FindInstalledDeck(kStandardFolder, language)) {
            return FourColourDeck(*standard);
        }
        // The four-colour deck needs the standard SVG to be installed; without it, the name gives
        // nothing.
        return std::nullopt;
    }
    if (const std::optional<InstalledDeck> deck = FindInstalledDeck(name, language)) {
        return Deck{deck->name, deck->title, deck->svgFile, false};
    }
    return std::nullopt;
}

QList<Deck> ChoosableDecks(const QString& language) {
    QList<Deck> decks{StandardDeck(language)};
    QList<Deck> others;
    for (const InstalledDeck& deck : InstalledDecks(language)) {
        // svg-standard is already listed as the standard deck, so the four-colour deck takes its
        // place, right after it.
        if (deck.name == kStandardFolder) {
            decks.append(FourColourDeck(deck));
        } else {
            others.append({deck.name, deck.title, deck.svgFile, false});
        }
    }
    QCollator collator;
    // Titles are ordered by QCollator's locale order. Only the others are sorted, so the standard
    // deck and its four-colour form stay in front.
    std::ranges::sort(others, [&collator](const Deck& a, const Deck& b) {
        return collator.compare(a.title, b.title) < 0;
    });
    return decks + others;
}

} // namespace krandel
