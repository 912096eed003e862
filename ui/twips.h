#pragma once

#include <QRect>

namespace krandel {

// The windows are laid out in twips, 1/1440 inch: 15 make one pixel at 96 dots per inch, which is
// one of Qt's device-independent pixels at any scaling.
inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, halves away from zero, on either side of the screen's origin.
constexpr int TwipsToPixels(int twips) {
    const int half = kTwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// A control's box, given in twips from the top-left corner of its window's client area.
inline QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

} // namespace krandel
