// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "placement.h"

namespace design {

// The six exchange windows. Each shows one piece of money at the top and, in rows between
// horizontal lines, the sets of smaller money worth the same.
const WindowDesign& Form3Design();   // 1000 yen
const WindowDesign& Form4Design();   // 500 yen
const WindowDesign& Form5Design();   // 100 yen
const WindowDesign& Form9Design();   // 50 yen
const WindowDesign& Form10Design();  // 10 yen
const WindowDesign& Form11Design();  // 5 yen

// The exchange window of a money kind that breaks into smaller money: 0 = 1000 yen, 1 = 500,
// 2 = 100, 3 = 50, 4 = 10, 5 = 5 yen.
inline constexpr int kExchangeKinds = 6;
const WindowDesign& ExchangeDesign(int kind);

}  // namespace design
