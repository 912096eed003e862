#pragma once

#include <QIcon>

namespace krandel {

// The program's 32 x 32 icon, built into the program as plain pixels: no PNG is decoded and no
// image format plugin is loaded to show it.
QIcon ProgramIcon();

// The same icon with larger drawings of it beside, for a screen scaled up; each is a PNG to
// decode, so it serves windows the player opens, not the start.
QIcon ScalableProgramIcon();

} // namespace krandel
