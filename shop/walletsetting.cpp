// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/walletsetting.h"

#include "shop/numbertext.h"

namespace shop {

WalletSetting::WalletSetting() {
    Clear();
}

const std::string& WalletSetting::Text(int k) const {
    static const std::string kNone;
    return IsWalletKind(k) ? m_texts[k] : kNone;
}

std::int16_t WalletSetting::Count(int k) const {
    return static_cast<std::int16_t>(ReadNumber(Text(k)));
}

std::int16_t WalletSetting::HighestCount(int k) {
    return IsWalletKind(k) ? KindLimit[k] : 0;
}

void WalletSetting::Click(int k) {
    if (!IsWalletKind(k)) {
        return;
    }
    const int count = Count(k);
    m_texts[k] = count >= HighestCount(k) ? "0" : WriteNumber(count + 1);
}

void WalletSetting::AllKinds() {
    static constexpr int kAllKinds[kKindCount] = {0, 1, 4, 1, 4, 1, 4};
    for (int k = kFirstWalletKind; k <= kLastKind; ++k) {
        m_texts[k] = WriteNumber(kAllKinds[k]);
    }
}

void WalletSetting::Clear() {
    m_texts.fill("0");
    m_texts[0].clear();
}

std::int16_t WalletSetting::Total() const {
    int total = 0;
    for (int k = kFirstWalletKind; k <= kLastKind; ++k) {
        total += Count(k) * DenominationTable[k];
    }
    return static_cast<std::int16_t>(total);
}

std::string CheapestWarning(std::string_view labsaiyasu) {
    return "品物の最安値は" + std::string(labsaiyasu) +
           "円になっています。設定した金額では購入できず問題が進まないおそれがあります。";
}

}  // namespace shop
