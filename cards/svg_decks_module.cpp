// The module OpenDeckDrawing loads: QtSvg, and with it everything that draws decks, apart from
// the program, which needs none of it to play with the shipped bitmaps.

#include "deck_renderer.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT krandel::DeckDrawing* krandel_open_deck(const QString& svgFile,
                                                                 bool fourColour) {
    return new krandel::DeckRenderer(svgFile, fourColour);
}
