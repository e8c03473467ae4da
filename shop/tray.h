// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The money the child has put out to pay ("だす　おかね"): a count of each kind. The note slot
// exists for the totals but always stays 0. Only WalletTray writes it.
//
// Besides the counts the tray remembers which slots emptying the tray cleared and no move has
// touched since: their tooltips show the bare count ("0") where every other slot shows pieces
// ("0まい").

#include <cstdint>

#include "shop/money.h"

namespace shop {

class Tray final {
public:
    std::int16_t count(MoneyKind kind) const;
    const KindCounts& counts() const { return m_counts; }
    // TrayTotal, all seven kinds.
    std::int16_t total() const;
    // True from the tray's emptying until the next move of the kind (or the next attempt at one).
    bool clearedSinceMove(MoneyKind kind) const;

    // A move's write: the count, shown in pieces.
    void write(MoneyKind kind, std::int16_t count);
    // Emptying the tray writes this: the slot is empty and shown as a bare count.
    void clear(MoneyKind kind);

private:
    KindCounts m_counts{};
    PerKind<bool> m_cleared{};
};

}  // namespace shop
