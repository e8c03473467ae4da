// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/coinbreakdown.h"

#include <algorithm>

namespace shop {

namespace {

// Shows the first `count` slots of a row; a count below zero or beyond the row's slots shows
// what the row can, never more.
int Fill(int count, int slots) {
    return std::clamp(count, 0, std::max(slots, 0));
}

}  // namespace

ShownRows CoinBreakdown(double written, std::int16_t remaining, const RowSlots& slots) {
    ShownRows shown{};
    if (written < 0 || remaining < 0) {
        return shown;
    }
    int rest = remaining;
    if (written >= 1000) {
        shown[0] = Fill(1, slots[0]);
        rest -= 1000;
    }
    if (rest >= 500) {
        shown[1] = Fill(1, slots[1]);
        rest -= 500;
    }
    shown[2] = Fill(rest / 100, slots[2]);
    int tens = rest % 100;
    if (tens >= 50) {
        shown[3] = Fill(1, slots[3]);
        tens -= 50;
    }
    shown[4] = Fill(tens / 10, slots[4]);
    int ones = tens % 10;
    if (ones >= 5) {
        shown[5] = Fill(1, slots[5]);
        ones -= 5;
    }
    shown[6] = Fill(ones, slots[6]);
    return shown;
}

}  // namespace shop
