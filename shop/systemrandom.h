// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The generator the program runs with: a 64-bit Mersenne Twister whose state is stirred, never
// replaced, by the time of day.

#include <cstdint>
#include <random>

#include "shop/randomsource.h"

namespace shop {

class SystemRandom final : public RandomSource {
public:
    SystemRandom();
    double Next() override;
    void Reseed() override;

private:
    std::mt19937_64 m_engine;
    std::uint64_t m_reseeds = 0;
};

}  // namespace shop
