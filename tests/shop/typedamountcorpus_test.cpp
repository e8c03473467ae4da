// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "typedamountcheck.h"

namespace shop {
namespace {

// Replays the fuzz corpus through the fuzz target's own checks, so that builds without the
// fuzzer still run every stored input.
TEST(TypedAmountCorpus, EveryStoredInputPassesTheChecks) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TYPED_AMOUNT_CORPUS)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>()};
        SCOPED_TRACE(entry.path().filename().string());
        CheckTypedAmount(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++replayed;
    }
    EXPECT_GE(replayed, 10);
}

}  // namespace
}  // namespace shop
