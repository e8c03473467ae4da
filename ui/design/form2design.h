// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "placement.h"

namespace design {

// The hint window as designed: the amount field with its buttons and the rows of coin pictures,
// one note, one 500, five 100, one 50, five 10, one 5 and four 1-yen pictures.
const WindowDesign& Form2Design();

}  // namespace design
