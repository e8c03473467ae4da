// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A deterministic RandomSource for tests: the same seed gives the same draws on every run and
// every machine. Reseed leaves the sequence alone (there is no clock to mix in) and only counts.

#include <cstddef>
#include <cstdint>

#include "shop/randomsource.h"

namespace shop {

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);

    double Next() override;
    void Reseed() override;

    std::size_t Reseeds() const { return m_reseeds; }

private:
    std::uint64_t m_state;
    std::size_t m_reseeds = 0;
};

}  // namespace shop
