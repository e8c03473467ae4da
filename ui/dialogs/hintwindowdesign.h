// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

#include "coinrows.h"
#include "ui/layout/placement.h"

class QLineEdit;
class QPushButton;

namespace ui {

// The controls of the hint window the window acts on.
struct HintWindowControls {
    QLineEdit* amountBox = nullptr;
    QPushButton* convertButton = nullptr;  // 変換
    QPushButton* closeButton = nullptr;    // とじる
    CoinGrid coins{};
};

// How many coin pictures each row of the hint window has: one note, one 500, five 100, one 50,
// five 10, one 5 and four 1-yen pictures. The breakdown of an amount fills no more than these.
inline constexpr shop::RowSlots kHintRowSlots{1, 1, 5, 1, 5, 1, 4};
static_assert(std::ranges::all_of(kHintRowSlots.values,
                                  [](int pictures) { return pictures <= kMostCoinsInRow; }));

// The hint window as designed: the amount field with its buttons and the rows of coin pictures.
const design::WindowDesign& hintWindowDesign();

}  // namespace ui
