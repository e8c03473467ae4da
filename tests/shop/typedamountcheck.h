// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The checks run on one typed text by the fuzz target and by the corpus replay: whatever the
// text, the conversion must stay within the window's rows and agree with the limit test.

#include <cstddef>
#include <cstdint>

namespace shop {

// Aborts with a message when a check fails.
void CheckTypedAmount(const std::uint8_t* data, std::size_t size);

}  // namespace shop
