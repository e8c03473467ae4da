// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "placement.h"

namespace design {

// The shop window as designed: the visible controls and the menu tree. The never-seen holders of
// pictures and values live as plain data in the shop state and the picture set.
const WindowDesign& Form1Design();
std::span<const MenuPlacement> Form1Menu();

}  // namespace design
