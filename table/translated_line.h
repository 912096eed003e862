#pragma once

#include "line_format.h"

#include <QString>
#include <vector>

namespace krandel {

// A result line in the player's language. The game writes its lines in English; each of its
// texts is replaced by its translation, and numbers keep their blank on each side.
QString TranslatedLine(const std::vector<LineItem>& items);

} // namespace krandel
