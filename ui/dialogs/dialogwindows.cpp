// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogwindows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "dialogscale.h"
#include "exchangewindows.h"
#include "explanationwindow.h"
#include "hintwindow.h"
#include "shophost.h"
#include "walletsettingwindow.h"

namespace ui {
namespace {

// The screen the shop window is on, where every dialog window opens.
QRect AvailableArea(const QWidget* owner) {
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : QRect();
}

// Places a new window with its client area centred on the area, kept on the screen so that its
// close box can always be reached. Frames are not known before a window is first shown, so
// client areas are centred on each other.
void CentreOn(QWidget* window, const QRect& area, const QRect& available) {
    QRect placed(QPoint(), window->size());
    placed.moveCenter(area.center());
    if (available.isValid()) {
        placed.moveLeft(
            std::clamp(placed.left(), available.left(),
                       std::max(available.left(), available.right() - placed.width() + 1)));
        placed.moveTop(
            std::clamp(placed.top(), available.top(),
                       std::max(available.top(), available.bottom() - placed.height() + 1)));
    }
    window->setGeometry(placed);
}

// Owned windows open over the shop window, or over the screen while the shop is not shown.
void CentreOverOwner(QWidget* window, const QWidget* owner) {
    const QRect available = AvailableArea(owner);
    CentreOn(window, owner && owner->isVisible() ? owner->geometry() : available, available);
}

// A window being shown comes up on top by itself; one already on screen is raised over the others.
void ShowInFront(QWidget* window) {
    if (window->isVisible()) {
        window->raise();
    } else {
        window->show();
    }
    window->activateWindow();
}

}  // namespace

DialogWindows::DialogWindows(ShopHost& host, QObject* parent)
    : QObject(parent), m_host(host), m_exchange(new ExchangeWindows(host.ownerWindow(), this)) {}

DialogWindows::~DialogWindows() {
    // The wallet setting window has no owner that would take it along.
    delete m_walletSetting.data();
}

void DialogWindows::openHint() {
    if (!m_hint) {
        m_hint = new HintWindow(m_host);
        connect(m_hint, &HintWindow::unloaded, this, [this] { m_hint = nullptr; });
        ScaleLikeShop(m_hint, m_host.ownerWindow());
        CentreOverOwner(m_hint, m_host.ownerWindow());
    }
    ShowInFront(m_hint);
}

void DialogWindows::openExplanation() {
    if (!m_explanation) {
        m_explanation = new ExplanationWindow(m_host);
        connect(m_explanation, &ExplanationWindow::unloaded, this,
                [this] { m_explanation = nullptr; });
        ScaleLikeShop(m_explanation, m_host.ownerWindow());
        CentreOverOwner(m_explanation, m_host.ownerWindow());
    }
    ShowInFront(m_explanation);
}

void DialogWindows::openExchangeMenu() {
    m_exchange->openMenu();
}

void DialogWindows::openWalletSetting() {
    if (!m_walletSetting) {
        m_walletSetting = new WalletSettingWindow(m_host);
        ScaleLikeShop(m_walletSetting, m_host.ownerWindow());
        // Without an owner the window opens in the middle of the screen.
        const QRect available = AvailableArea(m_host.ownerWindow());
        CentreOn(m_walletSetting, available, available);
    } else if (!m_walletSetting->isVisible()) {
        // A hidden window comes back as the child left it, at the shop's scale of the moment.
        const QSize before = m_walletSetting->size();
        ScaleLikeShop(m_walletSetting, m_host.ownerWindow());
        if (m_walletSetting->size() != before) {
            const QRect available = AvailableArea(m_host.ownerWindow());
            CentreOn(m_walletSetting, available, available);
        }
    }
    ShowInFront(m_walletSetting);
}

void DialogWindows::unloadHint() {
    if (m_hint) {
        m_hint->close();
    }
}

void DialogWindows::unloadExplanation() {
    if (m_explanation) {
        m_explanation->close();
    }
}

void DialogWindows::closeAll() {
    unloadHint();
    unloadExplanation();
    m_exchange->closeAll();
    delete m_walletSetting.data();
}

HintWindow* DialogWindows::hint() const {
    return m_hint;
}
ExplanationWindow* DialogWindows::explanation() const {
    return m_explanation;
}
WalletSettingWindow* DialogWindows::walletSetting() const {
    return m_walletSetting;
}

}  // namespace ui
