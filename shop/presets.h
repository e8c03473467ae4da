// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings an adult can preset for a whole run, before the child starts. Left as they are,
// they are the designed start: 10-yen steps, tax on, no money help, no wallet total, a random
// wallet.

#include <cstdint>

#include "shop/money.h"

namespace shop {

struct Presets {
    std::int16_t priceStep = 10;  // 10 or 100
    bool taxOn = true;
    bool moneyHelp = false;
    bool showWalletTotal = false;
    KindCounts wallet{};  // the wallet setting's counts; all 0 keeps the random wallet

    friend bool operator==(const Presets&, const Presets&) = default;
};

}  // namespace shop
