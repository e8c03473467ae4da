// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/wallettray.h"

#include <utility>

namespace shop {

void WalletTray::setCountListener(CountListener listener) {
    m_listener = std::move(listener);
}

std::int16_t WalletTray::startCount(MoneyKind kind) const {
    return isWalletKind(kind) ? m_start[kind] : std::int16_t{0};
}

void WalletTray::putInTray(MoneyKind kind) {
    if (!isWalletKind(kind)) {
        return;
    }
    const std::int16_t inWallet = m_wallet.count(kind);
    const std::int16_t inTray = m_tray.count(kind);
    if (inWallet == 0 || inTray >= facts(kind).mostPieces) {
        return;
    }
    writeTray(kind, static_cast<std::int16_t>(inTray + 1));
    writeWallet(kind, static_cast<std::int16_t>(inWallet - 1));
}

void WalletTray::takeFromTray(MoneyKind kind) {
    if (!isKind(kind)) {
        return;
    }
    const std::int16_t inTray = m_tray.count(kind);
    if (inTray <= 0) {
        writeTray(kind, 0);
        return;
    }
    const std::int16_t inWallet = m_wallet.count(kind);
    if (inWallet >= facts(kind).mostPieces) {
        // A wallet dealt or set afresh while money lay in the tray can already be full; the piece
        // then stays in the tray (クリア brings the question-start wallet back) rather than making
        // a count the wallet has no picture for.
        return;
    }
    writeTray(kind, static_cast<std::int16_t>(inTray - 1));
    writeWallet(kind, static_cast<std::int16_t>(inWallet + 1));
}

void WalletTray::emptyTrayAndRestoreStartWallet() {
    for (const MoneyKind kind : kWalletKinds) {
        writeWallet(kind, m_start[kind]);
        m_tray.clear(kind);
        announce(Side::Tray, kind);
    }
}

void WalletTray::writeWallet(MoneyKind kind, std::int16_t count) {
    if (!isWalletKind(kind)) {
        return;
    }
    m_wallet.write(kind, count);
    announce(Side::Wallet, kind);
}

void WalletTray::writeStart(MoneyKind kind, std::int16_t count) {
    if (isWalletKind(kind)) {
        m_start[kind] = count;
        m_hasStart = true;
    }
}

void WalletTray::writeTray(MoneyKind kind, std::int16_t count) {
    m_tray.write(kind, count);
    announce(Side::Tray, kind);
}

void WalletTray::announce(Side side, MoneyKind kind) const {
    if (m_listener) {
        m_listener(side, kind);
    }
}

}  // namespace shop
