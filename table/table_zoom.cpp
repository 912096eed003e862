/*
 * Parses, steps and applies a table zoom given as a percent. FromText, In and Out keep the percent
 * between 100 and 300 on a 25 step. Pixels, Rect, Size and Font all scale by that percent, with
 * Pixels as the one rounding rule.
 */
#include "table_zoom.h"

#include "twips.h"

#include <cmath>

namespace krandel {

TableZoom TableZoom::FromText(const QString& text) {
    bool isNumber = false;
    const int percent = text.trimmed().toInt(&isNumber);
    // Text such as "130" (off the step), "325" or "abc" gives the default, actual size.
    if (!isNumber || percent < kActualSize || percent > kLargest || percent % kStep != 0) {
        return {};
    }
    return TableZoom(percent);
}

TableZoom TableZoom::In() const {
    return TableZoom(CanZoomIn() ? percent_ + kStep : percent_);
}

TableZoom TableZoom::Out() const {
    return TableZoom(CanZoomOut() ? percent_ - kStep : percent_);
}

// At 100 % and 22 twips, 2200 plus 750 is 2950, and over 1500 that is 1 pixel. At 150 % the same
// 22 twips give 3300 plus 750, which is 4050, so 2 pixels.
int TableZoom::Pixels(int twips) const {
    // Hundredths of a twip, rounded as whole twips are: halves away from zero.
    const long long scaled = static_cast<long long>(twips) * percent_;
    const long long perPixel = kTwipsPerPixel * 100LL;
    const long long half = perPixel / 2;
    return static_cast<int>(scaled >= 0 ? (scaled + half) / perPixel
                                        : -((-scaled + half) / perPixel));
}

QRect TableZoom::Rect(int left, int top, int width, int height) const {
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

QSize TableZoom::Size(int width, int height) const {
    return {Pixels(width), Pixels(height)};
}

QFont TableZoom::Font(QFont font) const {
    const double scale = percent_ / 100.0;
    // A point size is used before a pixel size, and a font with neither size positive comes back
    // unchanged.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
    }
    return font;
}

} // namespace krandel
