#pragma once

namespace krandel {

// Where everything sits on the table, in twips from the top-left corner of the window's client
// area. The table never moves anything: a larger window only shows more green.

// The table itself, the window's client area as it was designed: below the menu bar and above
// the status bar, however small a frame the window was given.
inline constexpr int kTableWidth = 8400;
inline constexpr int kTableHeight = 3285;

// The cards: the player's row on top, the dealer's below, each card over its left neighbour.
inline constexpr int kCardWidth = 1095;
inline constexpr int kCardHeight = 1335;
inline constexpr int kCardSpacing = 600; // each card overlaps its left neighbour by 495
inline constexpr int kCardRowLeft = 120;
inline constexpr int kPlayerRowTop = 120;
inline constexpr int kDealerRowTop = 1800;

// The buttons, one under another at the right: Hit Me, Stay, New Game.
inline constexpr int kButtonColumnLeft = 7320;
inline constexpr int kButtonWidth = 975;
inline constexpr int kButtonHeight = 495;
inline constexpr int kHitMeTop = 120;
inline constexpr int kStayTop = 1080;
inline constexpr int kNewGameTop = 2040;

// The strip the result lines are written in: right of the player's eighth card and below the
// Hit Me button, up to the button column. No card or button ever covers it; a line too long for
// it at a large font goes on underneath.
inline constexpr int kLinesLeft = 5535;
inline constexpr int kLinesTop = 675;
inline constexpr int kLinesRight = kButtonColumnLeft;

} // namespace krandel
