// SPDX-License-Identifier: GPL-3.0-or-later
#include "seededrandom.h"

namespace shop {

SeededRandom::SeededRandom(std::uint64_t seed) : m_state(seed) {}

double SeededRandom::Next() {
    // splitmix64: fully specified here, so the draws do not depend on the standard library.
    m_state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

void SeededRandom::Reseed() {
    ++m_reseeds;
}

}  // namespace shop
