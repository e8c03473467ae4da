// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A RandomSource for tests that returns a given list of reals in order, so a test can pin every
// draw of the shop. Once the list is used up it returns 0 and remembers that it ran dry.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "shop/randomsource.h"

namespace shop {

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<double> values);
    ScriptedRandom(std::initializer_list<double> values);

    double Next() override;
    void Reseed() override;

    // Appends values to the script.
    void Add(std::initializer_list<double> values);

    std::size_t Draws() const { return m_next; }
    std::size_t Reseeds() const { return m_reseeds; }
    std::size_t Left() const { return m_values.size() - m_next; }
    // True once Next was called with nothing left.
    bool RanDry() const { return m_ranDry; }

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
    std::size_t m_reseeds = 0;
    bool m_ranDry = false;
};

}  // namespace shop
