// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/wallet.h"

namespace shop {

// Kinds that are not wallet kinds read 0 whatever their slot holds, so the note always counts 0.
std::int16_t Wallet::count(MoneyKind kind) const {
    return isWalletKind(kind) ? m_counts[kind] : std::int16_t{0};
}

std::int16_t Wallet::total() const {
    // Summed in int and narrowed at the end: two 500s and three 10s give 1030.
    int total = 0;
    for (const MoneyKind kind : kWalletKinds) {
        total += m_counts[kind] * facts(kind).yen;
    }
    return static_cast<std::int16_t>(total);
}

void Wallet::write(MoneyKind kind, std::int16_t count) {
    // Writes for the note are dropped.
    if (isWalletKind(kind)) {
        m_counts[kind] = count;
    }
}

}  // namespace shop
