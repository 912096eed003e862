#pragma once

#include "deal_number.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace krandel {

// What one move of the game put on the table, in words.
struct MoveNews {
    QStringList playerCards; // turned up by the move
    int playerTotal = 0;
    QString dealerUpCard;    // when the move dealt it
    QStringList dealerCards; // every dealer card shown, when the move turned the hole card
    QStringList lines;       // written by the move
    QString odds;            // the odds after the move, when they are kept on the table
    DealNumber deal = 0;     // when the move dealt the hand
    bool practice = false;   // the deal was asked for by its number
};

// A sighted player takes in a move at a glance; a blind player hears it in the same order: the
// new cards, the total they make, the dealer's cards, then the written lines and the odds where
// the table keeps them in view; last, as at the foot of the table, the number of a new deal.
class SpokenNews {
    Q_DECLARE_TR_FUNCTIONS(SpokenNews)

public:
    static QString Of(const MoveNews& move);
    static QString PlayerTotal(int total);
};

} // namespace krandel
