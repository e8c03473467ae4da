// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The child's practice wallet ("おさいふの中"): a count of each coin. The wallet never holds a
// 1000-yen note. Only WalletTray writes it, so that every write is announced.

#include <cstdint>

#include "shop/money.h"

namespace shop {

class Wallet final {
public:
    // 0 before the first deal, and for the note.
    std::int16_t count(MoneyKind kind) const;
    // WalletTotal: 500 x w1 + 100 x w2 + 50 x w3 + 10 x w4 + 5 x w5 + w6.
    std::int16_t total() const;

    void write(MoneyKind kind, std::int16_t count);

private:
    KindCounts m_counts{};  // the note's count stays 0
};

}  // namespace shop
