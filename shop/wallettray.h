// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The money of one question: the wallet, the tray, the question-start wallet (Labtmpsaimai) and
// the three moves between them. Every written count is announced at once to the listener, in the
// order the counts are written (a move writes the tray first, then the wallet), so the screen can
// refresh exactly that kind inside the step.

#include <cstdint>
#include <functional>
#include <string>

#include "shop/money.h"
#include "shop/tray.h"
#include "shop/wallet.h"

namespace shop {

enum class Side { Wallet, Tray };

using CountListener = std::function<void(Side side, int kind)>;

class WalletTray final {
public:
    // One listener (the main window's per-kind refresh); replaces the previous one.
    void SetCountListener(CountListener listener);

    const Wallet& GetWallet() const { return m_wallet; }
    const Tray& GetTray() const { return m_tray; }

    // The question-start wallet, kinds 1 to 6, as decimal texts ("" before the first deal).
    const std::string& StartText(int k) const;
    std::int16_t StartCount(int k) const;

    // k = 1 to 6: one piece from the wallet into the tray, unless the wallet has none of the kind
    // or the tray slot is full.
    void PutInTray(int k);
    // k = 0 to 6: one piece from the tray back into the wallet. An empty slot is written "0まい"
    // again (and announced) without any other change. A piece whose wallet kind is already at
    // KindLimit stays in the tray.
    void TakeFromTray(int k);
    // For k = 1 to 6: the wallet takes the question-start count, then the tray count becomes "0".
    void ClearTray();

    // The writers used by the deal and by the wallet setting. WriteWallet announces the write.
    void WriteWallet(int k, std::string text);
    void WriteStart(int k, std::string text);

private:
    void WriteTray(int k, std::string text);
    void Announce(Side side, int kind) const;

    Wallet m_wallet;
    Tray m_tray;
    std::array<std::string, kKindCount> m_start{};  // element 0 is never used
    CountListener m_listener;
};

}  // namespace shop
