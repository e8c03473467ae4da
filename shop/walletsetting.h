// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The six counts of the wallet setting window (所持金設定), kinds 1 to 6, as the texts of its count
// boxes. The counts last for the whole run; a question deals them when the wallet-setting flag
// reads non-zero. Applying them to the shop is Shop::ApplyWalletSetting.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shop/money.h"

namespace shop {

class WalletSetting final {
public:
    WalletSetting();  // every count "0"

    const std::string& Text(int k) const;
    std::int16_t Count(int k) const;

    // A click on the picture of kind k: one more piece, back to "0" past the highest count
    // (2 for 500, 50 and 5 yen; 10 for 100, 10 and 1 yen).
    void Click(int k);
    // 全種: one 500, four 100, one 50, four 10, one 5 and four 1-yen coins (999 yen).
    void AllKinds();
    // クリア: every count "0".
    void Clear();

    std::int16_t Total() const;

    // The highest count a click reaches for kind k (1 to 6).
    static std::int16_t HighestCount(int k);

private:
    std::array<std::string, kKindCount> m_texts;  // element 0 is never used
};

// What 設定 leads to, besides the counts it has written.
struct SettingOutcome {
    bool ShowKaenai = false;    // all counts 0: the random wallet is back, かえない is shown
    std::int16_t Total = 0;     // yen of the set counts
    bool WarnCheapest = false;  // total not 0 and below the cheapest price: show the warning
};

// The text of the cheapest-price warning, with the cheapest-price text character for character.
std::string CheapestWarning(std::string_view labsaiyasu);

}  // namespace shop
