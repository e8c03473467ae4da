// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace design {

// The designs measure in twips: 1/1440 inch, so fifteen twips make one pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel; the designs keep to whole pixels almost everywhere.
constexpr int twipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// A designed pixel measure on a window scaled by a factor. The designed pixels are scaled, not the
// twips, so that factor 1 is the designed window pixel for pixel.
inline int scalePixels(int pixels, double factor) {
    return static_cast<int>(std::lround(pixels * factor));
}

// Twips to the pixels of a window scaled by a factor: every position and size goes through here.
inline int twipsToPixels(int twips, double factor) {
    return scalePixels(twipsToPixels(twips), factor);
}

// Font sizes are given in points at 96 dots per inch: 21.75 pt is 29 pixels.
constexpr int pointsToPixels(double points) {
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

}  // namespace design
