#pragma once

#include "deal_number.h"
#include "game_state.h"
#include "table_zoom.h"

#include <QStatusBar>
#include <optional>

class QGridLayout;

namespace krandel {

class DealNumberLabel;
class StatusText;

// The bar along the foot of the table window, where card games keep their score: the player's
// total from the deal on and, once the hand is over, the dealer's total and the outcome in a word.
// It lies below the table, so it never covers a card, a button or a result line, at any font.
// At its right end, as card games keep the game's number there, the number of the deal.
class TableStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit TableStatusBar(QWidget* parent);

    // Shows the hand as the game counts it; called after every move.
    void ShowHand(const GameState& state);
    void ShowDeal(DealNumber number, bool practice);
    // The bar grows with the table: its text, its margins under the cards and the buttons, and
    // whether the deal number still has room beside the hand's line.
    void Zoom(TableZoom zoom);

private:
    std::optional<TableZoom> zoom_; // what the bar is laid out for
    QWidget* lines_ = nullptr;
    QGridLayout* grid_ = nullptr;
    StatusText* hand_ = nullptr;
    DealNumberLabel* deal_ = nullptr;
};

} // namespace krandel
