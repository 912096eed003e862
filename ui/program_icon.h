#pragma once

#include <QIcon>

namespace krandel {

// The program's 32 x 32 icon, built into the program as plain pixels: no PNG is decoded and no
// image format plugin is loaded to show it.
QIcon ProgramIcon();

} // namespace krandel
