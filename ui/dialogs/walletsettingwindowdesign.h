// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "shop/money.h"
#include "ui/layout/placement.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace design {
class ClickablePicture;
}

namespace ui {

// The controls of the wallet setting window the window acts on. The arrays have one element per
// money kind, in the order of shop::kAllKinds; the note's stays null.
struct WalletSettingWindowControls {
    QLabel* instructionLabel = nullptr;
    std::array<design::ClickablePicture*, shop::kKindCount> coinPictures{};
    std::array<QLineEdit*, shop::kKindCount> countBoxes{};
    QPushButton* allKindsButton = nullptr;  // 全種
    QPushButton* clearButton = nullptr;     // クリア
    QPushButton* setButton = nullptr;       // 設定

    // The controls of a coin: the one place where a kind becomes an array index.
    design::ClickablePicture* coinPicture(shop::MoneyKind kind) const {
        return coinPictures[shop::indexOf(kind)];
    }
    QLineEdit* countBox(shop::MoneyKind kind) const { return countBoxes[shop::indexOf(kind)]; }
};

// The wallet setting window as designed.
const design::WindowDesign& walletSettingWindowDesign();

}  // namespace ui
