// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The judgement of a payment: not enough, too much (a kind the child put out would come straight
// back in the change), or accepted with the change.

#include <cstdint>

#include "shop/money.h"

namespace shop {

enum class Outcome { NotEnough, TooMuch, Accepted };

struct Judgement {
    Outcome result = Outcome::NotEnough;
    std::int16_t change = 0;  // tray total minus price; meaningful for TooMuch and Accepted
};

// The change as the shop would hand it: at most one 500, 50 and 5-yen piece, never a note.
KindCounts changeSplit(std::int16_t change);

// True when a kind the child paid with would come straight back in the change: a kind present
// in the tray also occurs in changeSplit(change). Such a payment is too much.
bool changeReturnsAPaidKind(std::int16_t change, const KindCounts& tray);

// No side effects: the caller makes the state changes of the outcome in its own order.
Judgement judgePayment(std::int16_t price, const KindCounts& tray);

}  // namespace shop
