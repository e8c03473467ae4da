// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/wallet.h"

#include <utility>

#include "shop/numbertext.h"

namespace shop {

const std::string& Wallet::Text(int k) const {
    static const std::string kNone;
    return IsWalletKind(k) ? m_texts[k] : kNone;
}

std::int16_t Wallet::Count(int k) const {
    return IsWalletKind(k) ? static_cast<std::int16_t>(ReadNumber(m_texts[k])) : 0;
}

std::int16_t Wallet::Total() const {
    int total = 0;
    for (int k = kFirstWalletKind; k <= kLastKind; ++k) {
        total += Count(k) * DenominationTable[k];
    }
    return static_cast<std::int16_t>(total);
}

void Wallet::Write(int k, std::string text) {
    if (IsWalletKind(k)) {
        m_texts[k] = std::move(text);
    }
}

}  // namespace shop
