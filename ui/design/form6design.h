// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "placement.h"

namespace design {

// The exchange menu: six picture buttons, one for each kind of money that breaks into smaller
// money.
const WindowDesign& Form6Design();

}  // namespace design
