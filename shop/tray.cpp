// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/tray.h"

namespace shop {

// A value outside the money kinds reads as 0, and write and clear ignore it.
std::int16_t Tray::count(MoneyKind kind) const {
    return isKind(kind) ? m_counts[kind] : std::int16_t{0};
}

// The sum is taken in int and only then narrowed to int16.
std::int16_t Tray::total() const {
    int total = 0;
    for (const MoneyKind kind : kAllKinds) {
        total += m_counts[kind] * facts(kind).yen;
    }
    return static_cast<std::int16_t>(total);
}

// True only after clear with no later write to that kind.
bool Tray::clearedSinceMove(MoneyKind kind) const {
    return isKind(kind) && m_cleared[kind];
}

void Tray::write(MoneyKind kind, std::int16_t count) {
    if (isKind(kind)) {
        m_counts[kind] = count;
        m_cleared[kind] = false;
    }
}

void Tray::clear(MoneyKind kind) {
    if (isKind(kind)) {
        m_counts[kind] = 0;
        m_cleared[kind] = true;
    }
}

}  // namespace shop
