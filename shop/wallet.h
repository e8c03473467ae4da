// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The child's practice wallet ("おさいふの中"): counts of kinds 1 to 6, each held as the text the
// screen reads (plain digits). The wallet never holds a 1000-yen note. Only WalletTray writes it,
// so that every write is announced.

#include <array>
#include <cstdint>
#include <string>

#include "shop/money.h"

namespace shop {

class Wallet final {
public:
    // Texts of kinds 1 to 6 exactly as written; "" before the first deal (reads as 0).
    const std::string& Text(int k) const;
    // The count of kind k read from its text; 0 for kinds outside 1 to 6.
    std::int16_t Count(int k) const;
    // WalletTotal: 500 x w1 + 100 x w2 + 50 x w3 + 10 x w4 + 5 x w5 + w6.
    std::int16_t Total() const;

    void Write(int k, std::string text);

private:
    std::array<std::string, kKindCount> m_texts{};  // element 0 is never used
};

}  // namespace shop
