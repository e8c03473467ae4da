// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/systemrandom.h"

#include <chrono>

namespace shop {

namespace {

std::uint64_t timeOfDayTicks() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

SystemRandom::SystemRandom() {
    std::random_device device;
    std::seed_seq seq{device(),
                      device(),
                      device(),
                      device(),
                      static_cast<std::uint32_t>(timeOfDayTicks()),
                      static_cast<std::uint32_t>(timeOfDayTicks() >> 32)};
    m_engine.seed(seq);
}

double SystemRandom::next() {
    // The top 53 bits give every double in [0, 1) on the 2^-53 grid and never 1.0.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

void SystemRandom::reseed() {
    // The new state is built from the old state's output as well as the clock and a counter, so
    // reseeding twice within one clock tick still moves on to fresh numbers.
    const std::uint64_t ticks = timeOfDayTicks();
    const std::uint64_t a = m_engine();
    const std::uint64_t b = m_engine();
    ++m_reseeds;
    std::seed_seq seq{static_cast<std::uint32_t>(a),        static_cast<std::uint32_t>(a >> 32),
                      static_cast<std::uint32_t>(b),        static_cast<std::uint32_t>(b >> 32),
                      static_cast<std::uint32_t>(ticks),    static_cast<std::uint32_t>(ticks >> 32),
                      static_cast<std::uint32_t>(m_reseeds)};
    m_engine.seed(seq);
}

}  // namespace shop
