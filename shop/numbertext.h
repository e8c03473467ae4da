// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way the shop writes a number into a text. The shop keeps its numbers as numbers and
// writes them only where they are shown.

#include <string>

namespace shop {

// Plain decimal digits (a sign only for a negative value, which the shop never writes).
std::string writeNumber(int value);

}  // namespace shop
