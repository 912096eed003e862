#pragma once

#include <string>
#include <vector>

namespace krandel {

// One picture of a deck: the file name the table loads it by ("Jclubs.bmp", "cardback.bmp")
// and the element of a KDE card deck's SVG that draws it ("jack_club", "back").
struct DeckPicture {
    std::string fileName;
    std::string elementId;
};

// The 53 pictures of a deck: the back, then the faces suit by suit, as FacePictureName names
// them.
const std::vector<DeckPicture>& DeckPictures();

// The element that draws the picture of this file name; empty for a name no picture has.
std::string DeckElementOf(const std::string& fileName);

} // namespace krandel
