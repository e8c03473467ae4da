// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/walletsetting.h"

#include "shop/numbertext.h"

namespace shop {

WalletSetting::WalletSetting() {
    clear();
}

const std::string& WalletSetting::text(int k) const {
    static const std::string kNone;
    return isWalletKind(k) ? m_texts[k] : kNone;
}

std::int16_t WalletSetting::count(int k) const {
    return static_cast<std::int16_t>(readNumber(text(k)));
}

std::int16_t WalletSetting::highestCount(int k) {
    return isWalletKind(k) ? kMoney[k].mostPieces : 0;
}

void WalletSetting::click(int k) {
    if (!isWalletKind(k)) {
        return;
    }
    const int pieces = count(k);
    m_texts[k] = pieces >= highestCount(k) ? "0" : writeNumber(pieces + 1);
}

void WalletSetting::allKinds() {
    static constexpr int kAllKinds[kKindCount] = {0, 1, 4, 1, 4, 1, 4};
    for (int k = kFirstWalletKind; k <= kLastKind; ++k) {
        m_texts[k] = writeNumber(kAllKinds[k]);
    }
}

void WalletSetting::clear() {
    m_texts.fill("0");
    m_texts[0].clear();
}

std::int16_t WalletSetting::total() const {
    int total = 0;
    for (int k = kFirstWalletKind; k <= kLastKind; ++k) {
        total += count(k) * kMoney[k].yen;
    }
    return static_cast<std::int16_t>(total);
}

std::string cheapestWarning(int cheapestPrice) {
    return "品物の最安値は" + writeNumber(cheapestPrice) +
           "円になっています。設定した金額では購入できず問題が進まないおそれがあります。";
}

}  // namespace shop
