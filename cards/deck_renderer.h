#pragma once

#include "deck_drawing.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <string>

class QSvgRenderer;

namespace krandel {

// Draws a deck's cards with QtSvg: the build's bitmaps, and in the program through the module
// that OpenDeckDrawing loads.
class DeckRenderer : public DeckDrawing {
public:
    explicit DeckRenderer(const QString& svgFile, bool fourColour = false);
    ~DeckRenderer() override;
    DeckRenderer(const DeckRenderer&) = delete;
    DeckRenderer& operator=(const DeckRenderer&) = delete;

    bool IsWhole() const override { return whole_; }
    QImage Render(const std::string& elementId, QSize size) const override;

private:
    std::unique_ptr<QSvgRenderer> svg_;
    bool whole_ = false;
};

} // namespace krandel
