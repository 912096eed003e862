#pragma once

#include <string>

namespace krandel {

// Qt aborts a program whose display cannot be opened, core file and all. Asked before the
// application is made, this tries the display of each platform Qt would choose, in Qt's order,
// and returns one line saying what could not be opened and how to start the game; empty when a
// display can be opened.
std::string UnopenableDisplay(int argc, char** argv);

} // namespace krandel
