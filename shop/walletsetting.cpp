// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/walletsetting.h"

#include <algorithm>

#include "shop/numbertext.h"

namespace shop {

std::int16_t WalletSetting::count(MoneyKind kind) const {
    // The note reads 0 whatever its slot holds.
    return isWalletKind(kind) ? m_counts[kind] : std::int16_t{0};
}

std::int16_t WalletSetting::highestCount(MoneyKind kind) {
    return isWalletKind(kind) ? facts(kind).mostPieces : std::int16_t{0};
}

void WalletSetting::click(MoneyKind kind) {
    if (!isWalletKind(kind)) {
        return;
    }
    const std::int16_t pieces = m_counts[kind];
    // ">=" wraps the count to 0 at the highest count: a 500-yen count of 2 becomes 0 on the next
    // click.
    m_counts[kind] =
        pieces >= highestCount(kind) ? std::int16_t{0} : static_cast<std::int16_t>(pieces + 1);
}

void WalletSetting::allKinds() {
    static constexpr KindCounts kOfEach{0, 1, 4, 1, 4, 1, 4};
    m_counts = kOfEach;
}

void WalletSetting::clear() {
    m_counts = KindCounts{};
}

void WalletSetting::setCount(MoneyKind kind, std::int16_t count) {
    if (isWalletKind(kind)) {
        // Out-of-range counts are pulled to the nearest bound: 15 for 100 yen is stored as 10, and
        // -3 as 0.
        m_counts[kind] = std::clamp(count, std::int16_t{0}, highestCount(kind));
    }
}

std::int16_t WalletSetting::total() const {
    // Summed in int and narrowed at the end; after allKinds this gives 999.
    int total = 0;
    for (const MoneyKind kind : kWalletKinds) {
        total += m_counts[kind] * facts(kind).yen;
    }
    return static_cast<std::int16_t>(total);
}

std::string cheapestWarning(int cheapestPrice) {
    // The price goes between the two fixed halves of the message, as writeNumber writes it.
    return "品物の最安値は" + writeNumber(cheapestPrice) +
           "円になっています。設定した金額では購入できず問題が進まないおそれがあります。";
}

}  // namespace shop
