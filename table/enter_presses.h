#pragma once

class QAbstractButton;

namespace krandel {

// Enter and Return press the button while it has the focus, as Space does. Unlike an auto-default
// button, it never becomes the window's default button for it.
void PressOnEnter(QAbstractButton* button);

} // namespace krandel
