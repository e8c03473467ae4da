// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace design {

// The designs measure in twips: 1/1440 inch, so fifteen twips make one pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel; the designs keep to whole pixels almost everywhere.
constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// Font sizes are given in points at 96 dots per inch: 21.75 pt is 29 pixels.
constexpr int PointsToPixels(double points) {
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

}  // namespace design
