// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogkeeper.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "exchangemenu.h"
#include "exchangewindow.h"
#include "explanationwindow.h"
#include "hintwindow.h"
#include "runrecordwindow.h"
#include "shop/shop.h"
#include "walletsettingwindow.h"

namespace ui {
namespace {

// The screen the shop window is on, where every dialog window opens.
QRect availableArea(const QWidget* owner) {
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : QRect();
}

// Places a window with its client area centred on the area, kept on the screen so that its
// close box can always be reached. Frames are not known before a window is first shown, so
// client areas are centred on each other.
void centreOn(QWidget* window, const QRect& area, const QRect& available) {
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

}  // namespace

DialogKeeper::DialogKeeper(shop::Shop& shop, QWidget* owner, QObject* parent)
    : QObject(parent), m_shop(shop), m_owner(owner) {}

DialogKeeper::~DialogKeeper() {
    // The wallet setting window has no owner that would take it along; the others go with theirs.
    delete m_walletSetting.data();
}

template <class Window>
void DialogKeeper::track(QPointer<Window>& place, Window* window) {
    connect(window, &DesignedWindow::closed, this, [&place, window] {
        if (place == window) {
            place = nullptr;
        }
    });
    connect(window, &DesignedWindow::helpRequested, this, &DialogKeeper::helpRequested);
    place = window;
}

void DialogKeeper::makeHint() {
    auto* hint = new HintWindow(m_shop, m_owner);
    track(m_hint, hint);
    connect(hint, &HintWindow::explainButtonNoLongerNeeded, this,
            &DialogKeeper::explainButtonNoLongerNeeded);
}

void DialogKeeper::makeExplanation() {
    auto* explanation = new ExplanationWindow(m_shop, m_owner);
    track(m_explanation, explanation);
    connect(explanation, &ExplanationWindow::explainButtonNoLongerNeeded, this,
            &DialogKeeper::explainButtonNoLongerNeeded);
    connect(explanation, &ExplanationWindow::closed, this, &DialogKeeper::explanationClosed);
}

void DialogKeeper::makeWalletSetting() {
    auto* setting = new WalletSettingWindow(m_shop);
    track(m_walletSetting, setting);
    connect(setting, &WalletSettingWindow::walletCannotBuy, this, &DialogKeeper::walletCannotBuy);
}

void DialogKeeper::makeExchangeMenu() {
    auto* menu = new ExchangeMenu(m_owner);
    track(m_exchangeMenu, menu);
    connect(menu, &ExchangeMenu::kindChosen, this, &DialogKeeper::openExchangeWindow);
}

void DialogKeeper::makeExchangeWindow(shop::MoneyKind kind) {
    track(m_exchangeWindows[exchangeIndexOf(kind)], new ExchangeWindow(kind, m_owner));
}

template <class Window, class Make>
void DialogKeeper::open(QPointer<Window>& place, Make make, OpensOver over) {
    const bool made = !place;
    if (made) {
        make();
    }
    present(place, made, over);
}

void DialogKeeper::present(DesignedWindow* window, bool made, OpensOver over) {
    const auto centre = [this, window, over] {
        const QRect available = availableArea(m_owner);
        // Owned windows open over the shop window, or over the screen while the shop is not shown.
        const bool overOwner = over == OpensOver::owner && m_owner && m_owner->isVisible();
        centreOn(window, overOwner ? m_owner->geometry() : available, available);
    };
    if (made) {
        window->scaleLikeShop(m_owner);
        centre();
    } else if (!window->isVisible()) {
        // A hidden window comes back as the child left it, at the shop's scale of the moment.
        const QSize before = window->size();
        window->scaleLikeShop(m_owner);
        if (window->size() != before) {
            centre();
        }
    }
    // A window being shown comes up on top by itself; one already on screen is raised.
    if (window->isVisible()) {
        window->raise();
    } else {
        window->show();
    }
    window->activateWindow();
}

void DialogKeeper::openHint() {
    m_shop.noteHelpOpened(shop::HelpWindow::hint);
    open(
        m_hint, [this] { makeHint(); }, OpensOver::owner);
}

void DialogKeeper::openExplanation() {
    m_shop.noteHelpOpened(shop::HelpWindow::explanation);
    open(
        m_explanation, [this] { makeExplanation(); }, OpensOver::owner);
}

void DialogKeeper::openWalletSetting() {
    // Without an owner the window opens in the middle of the screen.
    open(
        m_walletSetting, [this] { makeWalletSetting(); }, OpensOver::screen);
}

void DialogKeeper::openExchangeMenu() {
    m_shop.noteHelpOpened(shop::HelpWindow::exchange);
    open(
        m_exchangeMenu, [this] { makeExchangeMenu(); }, OpensOver::owner);
}

void DialogKeeper::openExchangeWindow(shop::MoneyKind kind) {
    if (!isExchangeKind(kind)) {
        return;
    }
    open(
        m_exchangeWindows[exchangeIndexOf(kind)], [this, kind] { makeExchangeWindow(kind); },
        OpensOver::owner);
}

void DialogKeeper::openRunRecord() {
    // The adult's window is no part of the shop's design: it opens at its own size and shows the
    // record as it stands; open, it is raised and shows the record anew.
    if (!m_runRecord) {
        m_runRecord = new RunRecordWindow(m_shop.record(), m_owner);
    }
    m_runRecord->showRecord();
}

void DialogKeeper::closeHint() {
    if (m_hint) {
        m_hint->close();
    }
}

void DialogKeeper::closeExplanation() {
    if (m_explanation) {
        m_explanation->close();
    }
}

void DialogKeeper::closeAll() {
    closeHint();
    closeExplanation();
    if (m_exchangeMenu) {
        m_exchangeMenu->close();
    }
    for (const QPointer<ExchangeWindow>& window : m_exchangeWindows) {
        // A window hidden by とじる is closed too, and goes with the shop.
        if (window) {
            window->close();
        }
    }
    delete m_walletSetting.data();
    if (m_runRecord) {
        m_runRecord->close();
    }
}

RunRecordWindow* DialogKeeper::runRecord() const {
    return m_runRecord.data();
}

HintWindow* DialogKeeper::hint() const {
    return m_hint;
}
ExplanationWindow* DialogKeeper::explanation() const {
    return m_explanation;
}
WalletSettingWindow* DialogKeeper::walletSetting() const {
    return m_walletSetting;
}
ExchangeMenu* DialogKeeper::exchangeMenu() const {
    return m_exchangeMenu;
}
ExchangeWindow* DialogKeeper::exchangeWindow(shop::MoneyKind kind) const {
    if (!isExchangeKind(kind)) {
        return nullptr;
    }
    return m_exchangeWindows[exchangeIndexOf(kind)];
}

}  // namespace ui
