// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way the shop writes a number into a text, and reads the number at the start of a text
// back. The shop keeps its numbers as numbers and writes them only where they are shown.

#include <string>
#include <string_view>

namespace shop {

// The decimal number at the start of the text, after leading blanks; 0 when the text does not
// begin with a number ("3まい" reads 3, "" reads 0). An optional sign is read; digits beyond the
// range of int saturate instead of overflowing.
int readNumber(std::string_view text);

// Plain decimal digits (a sign only for a negative value, which the shop never writes).
std::string writeNumber(int value);

}  // namespace shop
