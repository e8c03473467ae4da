// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/wallettray.h"

#include <utility>

#include "shop/numbertext.h"
#include "shop/shoptexts.h"

namespace shop {

void WalletTray::setCountListener(CountListener listener) {
    m_listener = std::move(listener);
}

const std::string& WalletTray::startText(int k) const {
    static const std::string kNone;
    return isWalletKind(k) ? m_start[k] : kNone;
}

std::int16_t WalletTray::startCount(int k) const {
    return static_cast<std::int16_t>(readNumber(startText(k)));
}

void WalletTray::putInTray(int k) {
    if (!isWalletKind(k)) {
        return;
    }
    const std::int16_t inWallet = m_wallet.count(k);
    const std::int16_t inTray = m_tray.count(k);
    if (inWallet == 0 || inTray >= kMoney[k].mostPieces) {
        return;
    }
    writeTray(k, trayCountText(inTray + 1));
    writeWallet(k, writeNumber(inWallet - 1));
}

void WalletTray::takeFromTray(int k) {
    if (!isKind(k)) {
        return;
    }
    const std::int16_t inTray = m_tray.count(k);
    if (inTray <= 0) {
        writeTray(k, trayCountText(0));
        return;
    }
    const std::int16_t inWallet = m_wallet.count(k);
    if (inWallet >= kMoney[k].mostPieces) {
        // A wallet dealt or set afresh while money lay in the tray can already be full; the piece
        // then stays in the tray (クリア brings the question-start wallet back) rather than making
        // a count the wallet has no picture for.
        return;
    }
    writeTray(k, trayCountText(inTray - 1));
    writeWallet(k, writeNumber(inWallet + 1));
}

void WalletTray::clearTray() {
    for (int k = kFirstWalletKind; k <= kLastKind; ++k) {
        writeWallet(k, m_start[k]);
        writeTray(k, "0");
    }
}

void WalletTray::writeWallet(int k, std::string text) {
    if (!isWalletKind(k)) {
        return;
    }
    m_wallet.write(k, std::move(text));
    announce(Side::Wallet, k);
}

void WalletTray::writeStart(int k, std::string text) {
    if (isWalletKind(k)) {
        m_start[k] = std::move(text);
    }
}

void WalletTray::writeTray(int k, std::string text) {
    m_tray.write(k, std::move(text));
    announce(Side::Tray, k);
}

void WalletTray::announce(Side side, int kind) const {
    if (m_listener) {
        m_listener(side, kind);
    }
}

}  // namespace shop
