// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The money of one question: the wallet, the tray, the question-start wallet and
// the three moves between them. Every written count is announced at once to the listener, in the
// order the counts are written (a move writes the tray first, then the wallet), so the screen can
// refresh exactly that kind inside the step.

#include <cstdint>
#include <functional>

#include "shop/money.h"
#include "shop/tray.h"
#include "shop/wallet.h"

namespace shop {

enum class Side { Wallet, Tray };

using CountListener = std::function<void(Side side, MoneyKind kind)>;

class WalletTray final {
public:
    // One listener (the main window's per-kind refresh); replaces the previous one.
    void setCountListener(CountListener listener);

    const Wallet& getWallet() const { return m_wallet; }
    const Tray& getTray() const { return m_tray; }

    // The question-start wallet (0 before the first deal).
    std::int16_t startCount(MoneyKind kind) const;
    // A wallet has been dealt or set at least once.
    bool hasStart() const { return m_hasStart; }

    // A coin kind: one piece from the wallet into the tray, unless the wallet has none of the
    // kind or the tray slot is full.
    void putInTray(MoneyKind kind);
    // Any kind: one piece from the tray back into the wallet. An empty slot is written again
    // (and announced) without any other change, which ends its cleared state. A piece whose
    // wallet kind is already at its most pieces stays in the tray.
    void takeFromTray(MoneyKind kind);
    // For every coin kind: the wallet takes the question-start count, then the tray slot is
    // cleared.
    void emptyTrayAndRestoreStartWallet();

    // The writers used by the deal and by the wallet setting. WriteWallet announces the write.
    void writeWallet(MoneyKind kind, std::int16_t count);
    void writeStart(MoneyKind kind, std::int16_t count);

private:
    void writeTray(MoneyKind kind, std::int16_t count);
    void announce(Side side, MoneyKind kind) const;

    Wallet m_wallet;
    Tray m_tray;
    KindCounts m_start{};  // the note's count stays 0
    bool m_hasStart = false;
    CountListener m_listener;
};

}  // namespace shop
