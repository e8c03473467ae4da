// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "placement.h"

namespace design {

// The explanation window as designed: the advice line, the money held and the price, and the rows
// of coin pictures, one note, one 500, five 100, one 50, five 10, one 5 and five 1-yen pictures.
const WindowDesign& Form7Design();

}  // namespace design
