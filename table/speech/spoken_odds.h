#pragma once

#include "odds.h"

#include <QCoreApplication>
#include <QString>

namespace krandel {

// A chance as a percentage with one decimal, written with the player's language's decimal
// separator: "38.5" in English, "38,5" in German.
QString PercentFigure(double chance);

// The odds of a hand in one go, as a screen reader says them: each move's chances, the chance
// that the next card busts, and the better move.
class SpokenOdds {
    Q_DECLARE_TR_FUNCTIONS(SpokenOdds)

public:
    static QString Of(const Odds& odds);
    // "Hit is better." or "Stay is better.", as the table also writes it.
    static QString Better(Move best);
};

} // namespace krandel
