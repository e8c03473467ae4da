// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/wallet.h"

#include <utility>

#include "shop/numbertext.h"

namespace shop {

const std::string& Wallet::text(int k) const {
    static const std::string kNone;
    return isWalletKind(k) ? m_texts[k] : kNone;
}

std::int16_t Wallet::count(int k) const {
    return isWalletKind(k) ? static_cast<std::int16_t>(readNumber(m_texts[k])) : 0;
}

std::int16_t Wallet::total() const {
    int total = 0;
    for (int k = kFirstWalletKind; k <= kLastKind; ++k) {
        total += count(k) * kMoney[k].yen;
    }
    return static_cast<std::int16_t>(total);
}

void Wallet::write(int k, std::string text) {
    if (isWalletKind(k)) {
        m_texts[k] = std::move(text);
    }
}

}  // namespace shop
