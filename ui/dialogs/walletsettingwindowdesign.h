// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "placement.h"
#include "shop/money.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace design {
class ClickablePicture;
}

namespace ui {

// The controls of the wallet setting window the window acts on. Element k of the arrays belongs
// to money kind k (1 = 500 yen ... 6 = 1 yen); element 0 stays null.
struct WalletSettingWindowControls {
    QLabel* instructionLabel = nullptr;
    std::array<design::ClickablePicture*, shop::kKindCount> coinPictures{};
    std::array<QLineEdit*, shop::kKindCount> countBoxes{};
    QPushButton* allKindsButton = nullptr;  // 全種
    QPushButton* clearButton = nullptr;     // クリア
    QPushButton* setButton = nullptr;       // 設定
};

// The wallet setting window as designed.
const design::WindowDesign& WalletSettingWindowDesign();

}  // namespace ui
