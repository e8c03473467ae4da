// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The money the child has put out to pay ("だす　おかね"): counts of kinds 0 to 6, each held as
// the text the tooltips show ("3まい" after a move, the bare "0" after ClearTray). The note slot
// exists for the totals but always stays 0. Only WalletTray writes it.

#include <array>
#include <cstdint>
#include <string>

#include "shop/money.h"

namespace shop {

class Tray final {
public:
    Tray();

    const std::string& Text(int k) const;
    std::int16_t Count(int k) const;
    KindCounts Counts() const;
    // TrayTotal, all seven kinds.
    std::int16_t Total() const;

    void Write(int k, std::string text);

private:
    std::array<std::string, kKindCount> m_texts;
};

}  // namespace shop
