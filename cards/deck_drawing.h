#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <string>

namespace krandel {

// Draws the pictures of one deck from its SVG file, read once.
class DeckDrawing {
public:
    virtual ~DeckDrawing() = default;

    // The SVG could be read and draws every one of the 53 pictures (DeckPictures).
    virtual bool IsWhole() const = 0;
    // One picture, by its SVG element, filling the size given, on white: a bitmap has no
    // transparency, and the shipped pictures have white corners too.
    virtual QImage Render(const std::string& elementId, QSize size) const = 0;
};

// A deck's SVG file opened for drawing; the four-colour deck is the standard deck's SVG
// recoloured. Drawing SVG takes QtSvg, which a game with the shipped bitmaps never needs: it lives
// in a module beside the program, loaded the first time a deck is drawn. Null when the module
// cannot be loaded. Safe on any thread.
std::unique_ptr<DeckDrawing> OpenDeckDrawing(const QString& svgFile, bool fourColour);

// Where the module is for a program that does not live beside it, such as a test.
void UseDeckDrawingModule(const QString& path);

} // namespace krandel
