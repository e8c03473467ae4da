// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The six counts of the wallet setting window (所持金設定), one per coin, as its count boxes show
// them. The counts last for the whole run; a question deals them when the wallet-setting flag
// reads non-zero. Applying them to the shop is Shop::ApplyWalletSetting.

#include <cstdint>
#include <string>
#include <string_view>

#include "shop/money.h"

namespace shop {

class WalletSetting final {
public:
    // 0 for every kind, and always for the note.
    std::int16_t count(MoneyKind kind) const;

    // A click on the picture of a coin: one more piece, back to 0 past the highest count
    // (2 for 500, 50 and 5 yen; 10 for 100, 10 and 1 yen).
    void click(MoneyKind kind);
    // 全種: one 500, four 100, one 50, four 10, one 5 and four 1-yen coins (999 yen).
    void allKinds();
    // クリア: every count 0.
    void clear();
    // A count an adult preset: kept within 0 and the coin's highest count; the note stays 0.
    void setCount(MoneyKind kind, std::int16_t count);

    std::int16_t total() const;

    // The highest count a click reaches for a coin; 0 for the note.
    static std::int16_t highestCount(MoneyKind kind);

private:
    KindCounts m_counts{};  // the note's count stays 0
};

// What 設定 leads to, besides the counts it has written.
struct SettingOutcome {
    // かえない is shown: all counts 0 (the random wallet is back) or a total below the cheapest
    // price.
    bool showCannotBuy = false;
    std::int16_t total = 0;     // yen of the set counts
    bool warnCheapest = false;  // total not 0 and below the cheapest price: show the warning
};

// The text of the warning that the set wallet cannot buy even the cheapest goods.
std::string cheapestWarning(int cheapestPrice);

}  // namespace shop
