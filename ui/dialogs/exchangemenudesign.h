// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

#include "shop/money.h"
#include "ui/layout/placement.h"

class QPushButton;

namespace ui {

// The money kinds that break into smaller money, largest first: every kind but the 1-yen coin.
// The menu's buttons and the exchange windows follow this order.
inline constexpr std::array<shop::MoneyKind, shop::kKindCount - 1> kExchangeKinds{
    shop::MoneyKind::note1000, shop::MoneyKind::coin500, shop::MoneyKind::coin100,
    shop::MoneyKind::coin50,   shop::MoneyKind::coin10,  shop::MoneyKind::coin5};

constexpr bool isExchangeKind(shop::MoneyKind kind) {
    return shop::isKind(kind) && kind != shop::MoneyKind::coin1;
}
// The kind's place in kExchangeKinds, for arrays with one element per exchange kind.
constexpr std::size_t exchangeIndexOf(shop::MoneyKind kind) {
    // Both orders start at the note, so the places agree.
    return shop::indexOf(kind);
}

// The exchange menu's picture buttons, one per kind that breaks into smaller money, in the order
// of kExchangeKinds.
struct ExchangeMenuControls {
    std::array<QPushButton*, kExchangeKinds.size()> kindButtons{};

    QPushButton* kindButton(shop::MoneyKind kind) const {
        return kindButtons[exchangeIndexOf(kind)];
    }
};

// The exchange menu as designed.
const design::WindowDesign& exchangeMenuDesign();

}  // namespace ui
