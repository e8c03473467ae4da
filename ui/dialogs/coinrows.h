// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shop/coinbreakdown.h"

namespace design {
class DesignedControls;
}

namespace ui {

// The rows of coin pictures that the hint and explanation windows show an amount with: Img1000,
// then the arrays Img500, Img100, Img50, Img10, Img5 and Img1, each filled from element 0.
// rowSlots[k] is how many pictures row k has in the window at hand.
class CoinRows final {
public:
    CoinRows(const design::DesignedControls& controls, const shop::RowSlots& rowSlots);

    // Sets the shown state of every picture from the breakdown, leaving the borders alone.
    void Show(const shop::ShownRows& shown) const;
    // The 500-, 100- and 10-yen rows take the shop window's coin pictures of those kinds; the
    // designs' second renderings never reach the screen.
    void TakeShopCoinPictures() const;
    // A click on any coin picture toggles its border.
    void ToggleBordersOnClick() const;

private:
    const design::DesignedControls& m_controls;
    shop::RowSlots m_rowSlots;
};

}  // namespace ui
