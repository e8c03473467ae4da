// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "shop/coinbreakdown.h"

namespace design {
class ClickablePicture;
}

namespace ui {

// The most pictures one row of coins has in any window.
inline constexpr int kMostCoinsInRow = 5;

// The coin pictures of a window, one row per money kind in the order of shop::kAllKinds, each row
// filled from element 0; elements the window does not have stay null.
using CoinGrid =
    std::array<std::array<design::ClickablePicture*, kMostCoinsInRow>, shop::kKindCount>;

// The rows of coin pictures that the hint and explanation windows show an amount with.
// rowSlots[k] is how many pictures row k has in the window at hand.
class CoinRows final {
public:
    CoinRows(const CoinGrid& coins, const shop::RowSlots& rowSlots);

    // Sets the shown state of every picture from the breakdown, leaving the borders alone.
    void show(const shop::ShownRows& shown) const;
    // A click on any coin picture toggles its border.
    void toggleBordersOnClick() const;
    // Takes every border away, as the window was built.
    void unframe() const;

private:
    const CoinGrid& m_coins;
    shop::RowSlots m_rowSlots;
};

}  // namespace ui
