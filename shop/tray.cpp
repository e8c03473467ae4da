// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/tray.h"

#include <utility>

#include "shop/numbertext.h"

namespace shop {

Tray::Tray() {
    m_texts.fill("0まい");
}

const std::string& Tray::Text(int k) const {
    static const std::string kNone;
    return IsKind(k) ? m_texts[k] : kNone;
}

std::int16_t Tray::Count(int k) const {
    return IsKind(k) ? static_cast<std::int16_t>(ReadNumber(m_texts[k])) : 0;
}

KindCounts Tray::Counts() const {
    KindCounts counts{};
    for (int k = 0; k < kKindCount; ++k) {
        counts[k] = Count(k);
    }
    return counts;
}

std::int16_t Tray::Total() const {
    int total = 0;
    for (int k = 0; k < kKindCount; ++k) {
        total += Count(k) * DenominationTable[k];
    }
    return static_cast<std::int16_t>(total);
}

void Tray::Write(int k, std::string text) {
    if (IsKind(k)) {
        m_texts[k] = std::move(text);
    }
}

}  // namespace shop
