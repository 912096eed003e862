#pragma once

#include <initializer_list>

class QPushButton;

namespace krandel {

// The buttons keep their places and sizes whatever the font and the style, so a caption that
// would be cut shrinks instead: the buttons take the largest font, no larger than their own, at
// which every caption fits inside its button's frame. Takes at least one button.
void FitCaptionFont(std::initializer_list<QPushButton*> buttons);

} // namespace krandel
