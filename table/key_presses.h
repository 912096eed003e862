#pragma once

class QAbstractButton;

namespace krandel {

// The keys that press a button while it has the focus: Space, as everywhere, and Enter and Return
// too; unlike an auto-default button, it never becomes the window's default button for them.
// A key held down presses once, however long it is held: its repeats press nothing, and so a key
// still down when the focus comes to another button does not press that one either.
void PressByKeys(QAbstractButton* button);

} // namespace krandel
