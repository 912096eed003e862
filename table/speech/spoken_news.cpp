/*
 * Builds one run of spoken sentences from a move's news, joined by spaces; each part is said only
 * when the move has it.
 */
#include "spoken_news.h"

namespace krandel {

QString SpokenNews::Of(const MoveNews& move) {
    const QString listSeparator = tr(", ");
    QStringList sentences;
    // Two or more cards are listed together, e.g. "Your cards: Ace of spades, 10 of hearts."; a
    // single card reads "You drew Ace of spades."
    if (move.playerCards.size() > 1) {
        sentences << tr("Your cards: %1.").arg(move.playerCards.join(listSeparator));
    } else if (!move.playerCards.isEmpty()) {
        sentences << tr("You drew %1.").arg(move.playerCards.front());
    }
    // The total follows any turned player card, whether one or many.
    if (!move.playerCards.isEmpty()) {
        sentences << PlayerTotal(move.playerTotal);
    }
    if (!move.dealerUpCard.isEmpty()) {
        sentences << tr("Dealer's up card: %1.").arg(move.dealerUpCard);
    }
    if (!move.dealerCards.isEmpty()) {
        sentences << tr("Dealer's cards: %1.").arg(move.dealerCards.join(listSeparator));
    }
    sentences << move.lines;
    if (!move.odds.isEmpty()) {
        sentences << move.odds;
    }
    // Zero means the move dealt no hand.
    if (move.deal != 0) {
        sentences << (move.practice ? tr("Practice deal %1.").arg(move.deal)
                                    : tr("Deal %1.").arg(move.deal));
    }
    return sentences.join(QLatin1Char(' '));
}

QString SpokenNews::PlayerTotal(int total) {
    return tr("Your total: %1.").arg(total);
}

} // namespace krandel
