// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/wallettray.h"

#include <utility>

#include "shop/numbertext.h"
#include "shop/shoptexts.h"

namespace shop {

void WalletTray::SetCountListener(CountListener listener) {
    m_listener = std::move(listener);
}

const std::string& WalletTray::StartText(int k) const {
    static const std::string kNone;
    return IsWalletKind(k) ? m_start[k] : kNone;
}

std::int16_t WalletTray::StartCount(int k) const {
    return static_cast<std::int16_t>(ReadNumber(StartText(k)));
}

void WalletTray::PutInTray(int k) {
    if (!IsWalletKind(k)) {
        return;
    }
    const std::int16_t inWallet = m_wallet.Count(k);
    const std::int16_t inTray = m_tray.Count(k);
    if (inWallet == 0 || inTray >= KindLimit[k]) {
        return;
    }
    WriteTray(k, TrayCountText(inTray + 1));
    WriteWallet(k, WriteNumber(inWallet - 1));
}

void WalletTray::TakeFromTray(int k) {
    if (!IsKind(k)) {
        return;
    }
    const std::int16_t inTray = m_tray.Count(k);
    if (inTray <= 0) {
        WriteTray(k, TrayCountText(0));
        return;
    }
    const std::int16_t inWallet = m_wallet.Count(k);
    if (inWallet >= KindLimit[k]) {
        // A wallet dealt or set afresh while money lay in the tray can already be full; the piece
        // then stays in the tray (クリア brings the question-start wallet back) rather than making
        // a count the wallet has no picture for.
        return;
    }
    WriteTray(k, TrayCountText(inTray - 1));
    WriteWallet(k, WriteNumber(inWallet + 1));
}

void WalletTray::ClearTray() {
    for (int k = kFirstWalletKind; k <= kLastKind; ++k) {
        WriteWallet(k, m_start[k]);
        WriteTray(k, "0");
    }
}

void WalletTray::WriteWallet(int k, std::string text) {
    if (!IsWalletKind(k)) {
        return;
    }
    m_wallet.Write(k, std::move(text));
    Announce(Side::Wallet, k);
}

void WalletTray::WriteStart(int k, std::string text) {
    if (IsWalletKind(k)) {
        m_start[k] = std::move(text);
    }
}

void WalletTray::WriteTray(int k, std::string text) {
    m_tray.Write(k, std::move(text));
    Announce(Side::Tray, k);
}

void WalletTray::Announce(Side side, int kind) const {
    if (m_listener) {
        m_listener(side, kind);
    }
}

}  // namespace shop
