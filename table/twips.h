#pragma once

namespace krandel {

// The table is laid out in twips, 1/1440 inch: 15 make one pixel at 96 dots per inch, which is
// one of Qt's device-independent pixels at any scaling.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

} // namespace krandel
