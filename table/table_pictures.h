#pragma once

#include "table_zoom.h"

#include <QImage>
#include <QSize>
#include <memory>
#include <string>

namespace krandel {

class Appearance;
class RenderedDeck;

// Where one table's card pictures come from. The standard deck at actual size is the shipped
// bitmaps in the working folder, read as they always were; any other deck, and the standard deck
// at any other zoom, is rendered for the size the cards are drawn at, in device pixels. A deck
// that cannot be drawn gives way to the standard deck, and where the standard deck's SVG cannot
// be drawn either, the shipped bitmaps are stretched.
class TablePictures {
public:
    TablePictures(Appearance& appearance, TableZoom zoom, QSize devicePixels);
    ~TablePictures();
    TablePictures(const TablePictures&) = delete;
    TablePictures& operator=(const TablePictures&) = delete;

    QImage Load(const std::string& name);

private:
    void Choose();

    Appearance& appearance_;
    TableZoom zoom_;
    QSize size_;
    std::unique_ptr<RenderedDeck> rendered_; // none for the shipped bitmaps
};

} // namespace krandel
