// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>
#include <cstdint>

#include "typedamountcheck.h"

// Fuzzer entry point that passes each raw input to CheckTypedAmount and always returns 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    shop::CheckTypedAmount(data, size);
    return 0;
}
