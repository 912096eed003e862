#pragma once

#include "game_state.h"

#include <QStatusBar>

namespace krandel {

class StatusText;

// The bar along the foot of the table window, where card games keep their score: the player's
// total from the deal on and, once the hand is over, the dealer's total and the outcome in a word.
// It lies below the table, so it never covers a card, a button or a result line, at any font.
// Whatever else the table comes to report joins the hand's line here.
class TableStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit TableStatusBar(QWidget* parent);

    // Shows the hand as the game counts it; called after every move.
    void ShowHand(const GameState& state);

private:
    StatusText* hand_ = nullptr;
};

} // namespace krandel
