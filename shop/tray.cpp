// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/tray.h"

#include <utility>

#include "shop/numbertext.h"

namespace shop {

Tray::Tray() {
    m_texts.fill("0まい");
}

const std::string& Tray::text(int k) const {
    static const std::string kNone;
    return isKind(k) ? m_texts[k] : kNone;
}

std::int16_t Tray::count(int k) const {
    return isKind(k) ? static_cast<std::int16_t>(readNumber(m_texts[k])) : 0;
}

KindCounts Tray::counts() const {
    KindCounts counts{};
    for (int k = 0; k < kKindCount; ++k) {
        counts[k] = count(k);
    }
    return counts;
}

std::int16_t Tray::total() const {
    int total = 0;
    for (int k = 0; k < kKindCount; ++k) {
        total += count(k) * kMoney[k].yen;
    }
    return static_cast<std::int16_t>(total);
}

void Tray::write(int k, std::string text) {
    if (isKind(k)) {
        m_texts[k] = std::move(text);
    }
}

}  // namespace shop
