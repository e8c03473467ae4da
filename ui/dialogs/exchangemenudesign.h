// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "placement.h"

class QPushButton;

namespace ui {

// The money kinds that break into smaller money: 0 = 1000 yen, 1 = 500, 2 = 100, 3 = 50, 4 = 10,
// 5 = 5 yen.
inline constexpr int kExchangeKinds = 6;

// The exchange menu's picture buttons, one per kind that breaks into smaller money.
struct ExchangeMenuControls {
    std::array<QPushButton*, kExchangeKinds> kindButtons{};
};

// The exchange menu as designed.
const design::WindowDesign& ExchangeMenuDesign();

}  // namespace ui
