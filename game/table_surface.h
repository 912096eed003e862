#pragma once

#include "line_format.h"

#include <vector>

namespace krandel {

// What the game may do to the table. Nothing here re-enables a button, clears a line or clears a
// picture: a fresh table is the only way back to the starting look.
class TableSurface {
public:
    virtual ~TableSurface() = default;

    // Hiding a slot keeps its picture.
    virtual void SetSlotVisible(int slot, bool visible) = 0;
    // Loads the card's face at once; whether the slot is shown does not change.
    virtual void SetSlotFace(int slot, int rank, int suit) = 0;
    // The card back that lies over the dealer's hole card.
    virtual void SetCoverVisible(bool visible) = 0;
    virtual void SetCoverBack() = 0;
    // One to three items, laid out by FormatLine, each line below the one before.
    virtual void WriteLine(const std::vector<LineItem>& items) = 0;
    // Hit Me, then Stay; New Game is never touched.
    virtual void DisablePlayButtons() = 0;
};

} // namespace krandel
