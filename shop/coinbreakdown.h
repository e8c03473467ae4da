// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An amount as rows of note and coin pictures, the way the hint and explanation windows show it:
// at most one 1000-yen note and one each of 500, 50 and 5 yen, the rest in 100, 10 and 1-yen
// coins. Each window has its own number of picture slots per row; a row never shows more than
// its slots, and a step with no slot left is simply passed over.

#include <array>
#include <cstdint>

#include "shop/money.h"

namespace shop {

// Picture slots per row (1000, 500, 100, 50, 10, 5, 1 yen).
using RowSlots = PerKind<int>;
// How many slots of each row are shown, always filled from slot 0.
using ShownRows = PerKind<int>;

// written: the number as written, compared with 1000 for the note (999.5 shows no note);
// remaining: that number rounded to whole yen, used by every other row. A negative amount shows
// nothing.
ShownRows coinBreakdown(double written, std::int16_t remaining, const RowSlots& slots);

}  // namespace shop
