// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The picture slots per row of the two windows that show an amount as coins, as their designs lay
// them out. The rule takes the slots as a parameter; these are the layouts it meets in the shop.

#include "shop/coinbreakdown.h"

namespace shop {

inline constexpr RowSlots kHintWindowSlots{1, 1, 5, 1, 5, 1, 4};
inline constexpr RowSlots kExplanationWindowSlots{1, 1, 5, 1, 5, 1, 5};

}  // namespace shop
