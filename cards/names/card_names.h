#pragma once

#include <string>
#include <string_view>

namespace krandel {

inline constexpr std::string_view kCardBackPictureName = "cardback.bmp";

// The bitmap that shows the card's face, such as "Jclubs.bmp" or "10hearts.bmp". A rank and suit
// that name no card give an empty name.
std::string FacePictureName(int rank, int suit);

} // namespace krandel
