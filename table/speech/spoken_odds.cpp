/*
 * Turns a hand's odds into four spoken sentences: the hit and stay chances, the bust chance, then
 * the better move.
 */
#include "spoken_odds.h"

#include <QLocale>
#include <array>

namespace krandel {

// Uses the default locale's decimal separator; e.g. a chance of 0.3849 gives 38.49, written "38.5"
// in English.
QString PercentFigure(double chance) {
    return QLocale().toString(100 * chance, 'f', 1);
}

QString SpokenOdds::Of(const Odds& odds) {
    // Both moves give win, draw and lose in the same order, filling the %1 to %3 slots.
    const auto figures = [](const Chances& chances) {
        return std::array{PercentFigure(chances.win), PercentFigure(chances.draw),
                          PercentFigure(chances.lose)};
    };
    const auto hit = figures(odds.hit);
    const auto stay = figures(odds.stay);
    return tr("Hit: win %1%, draw %2%, lose %3%.").arg(hit[0], hit[1], hit[2]) + QLatin1Char(' ') +
           tr("Stay: win %1%, draw %2%, lose %3%.").arg(stay[0], stay[1], stay[2]) +
           QLatin1Char(' ') +
           tr("The next card busts you with %1%.").arg(PercentFigure(odds.nextCardBusts)) +
           QLatin1Char(' ') + Better(odds.best);
}

QString SpokenOdds::Better(Move best) {
    return best == Move::Hit ? tr("Hit is better.") : tr("Stay is better.");
}

} // namespace krandel
