// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "placement.h"

namespace design {

// The wallet setting window as designed: the instruction, one clickable coin picture and count box
// per money kind from 500 yen down to 1 yen, and the buttons 全種, クリア and 設定.
const WindowDesign& Form8Design();

}  // namespace design
