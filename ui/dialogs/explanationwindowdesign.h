// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

#include "coinrows.h"
#include "ui/layout/placement.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

// The controls of the explanation window the window acts on.
struct ExplanationWindowControls {
    QLineEdit* priceBox = nullptr;
    QLabel* priceCaption = nullptr;  // だいきん, shown after a payment too small
    QLineEdit* walletTotalBox = nullptr;
    QPushButton* closeButton = nullptr;  // とじる
    CoinGrid coins{};
};

// How many coin pictures each row of the explanation window has: one note, one 500, five 100,
// one 50, five 10, one 5 and five 1-yen pictures.
inline constexpr shop::RowSlots kExplanationRowSlots{1, 1, 5, 1, 5, 1, 5};
static_assert(std::ranges::all_of(kExplanationRowSlots.values,
                                  [](int pictures) { return pictures <= kMostCoinsInRow; }));

// The explanation window as designed: the price and the question-start wallet total, and the
// price as rows of coin pictures.
const design::WindowDesign& explanationWindowDesign();

}  // namespace ui
