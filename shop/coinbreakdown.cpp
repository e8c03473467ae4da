// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/coinbreakdown.h"

#include <algorithm>

namespace shop {

namespace {

// Shows the first `count` slots of a row; a count below zero or beyond the row's slots shows
// what the row can, never more.
int filledSlots(int count, int slots) {
    return std::clamp(count, 0, std::max(slots, 0));
}

}  // namespace

ShownRows coinBreakdown(double written, std::int16_t remaining, const RowSlots& slots) {
    using enum MoneyKind;
    ShownRows shown{};
    if (written < 0 || remaining < 0) {
        return shown;
    }
    int rest = remaining;
    if (written >= 1000) {
        shown[note1000] = filledSlots(1, slots[note1000]);
        rest -= 1000;
    }
    if (rest >= 500) {
        shown[coin500] = filledSlots(1, slots[coin500]);
        rest -= 500;
    }
    shown[coin100] = filledSlots(rest / 100, slots[coin100]);
    int tens = rest % 100;
    if (tens >= 50) {
        shown[coin50] = filledSlots(1, slots[coin50]);
        tens -= 50;
    }
    shown[coin10] = filledSlots(tens / 10, slots[coin10]);
    int ones = tens % 10;
    if (ones >= 5) {
        shown[coin5] = filledSlots(1, slots[coin5]);
        ones -= 5;
    }
    shown[coin1] = filledSlots(ones, slots[coin1]);
    return shown;
}

}  // namespace shop
