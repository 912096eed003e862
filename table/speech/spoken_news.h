#pragma once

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
};

// A sighted player takes in a move at a glance; a blind player hears it in the same order: the
// new cards, the total they make, the dealer's cards, then the written lines, and the odds where
// the table keeps them in view.
class SpokenNews {
    Q_DECLARE_TR_FUNCTIONS(SpokenNews)

public:
    static QString Of(const MoveNews& move);
    static QString PlayerTotal(int total);
};

} // namespace krandel
