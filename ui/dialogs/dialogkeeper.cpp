// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogkeeper.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "exchangemenu.h"
#include "exchangewindow.h"
#include "exchangewindowdesigns.h"
#include "explanationwindow.h"
#include "hintwindow.h"
#include "runrecordwindow.h"
#include "shop/shop.h"
#include "walletsettingwindow.h"

namespace ui {
namespace {

// The 1000-, 500- and 100-yen windows are closed by とじる and start afresh; the 50-, 10- and 5-yen
// windows are only hidden, so that they come back as the child left them.
ExchangeWindow::Closing closingOf(shop::MoneyKind kind) {
    using enum shop::MoneyKind;
    return kind == note1000 || kind == coin500 || kind == coin100 ? ExchangeWindow::Closing::Discard
                                                                  : ExchangeWindow::Closing::Hide;
}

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
    delete m_walletSetting.window.data();
}

template <class Window>
Window* DialogKeeper::keep(Kept<Window>& kept, Window* window) {
    connect(window, &DesignedWindow::closed, this, [&kept, window] {
        if (kept.window == window) {
            kept.current = false;
        }
    });
    connect(window, &DesignedWindow::helpRequested, this, &DialogKeeper::helpRequested);
    kept.window = window;
    kept.current = true;
    return window;
}

HintWindow* DialogKeeper::makeHint() {
    HintWindow* hint = keep(m_hint, new HintWindow(m_shop, m_owner));
    connect(hint, &HintWindow::explainButtonNoLongerNeeded, this,
            &DialogKeeper::explainButtonNoLongerNeeded);
    return hint;
}

ExplanationWindow* DialogKeeper::makeExplanation() {
    ExplanationWindow* explanation = keep(m_explanation, new ExplanationWindow(m_shop, m_owner));
    connect(explanation, &ExplanationWindow::explainButtonNoLongerNeeded, this,
            &DialogKeeper::explainButtonNoLongerNeeded);
    connect(explanation, &ExplanationWindow::closed, this, &DialogKeeper::explanationClosed);
    return explanation;
}

WalletSettingWindow* DialogKeeper::makeWalletSetting() {
    WalletSettingWindow* setting = keep(m_walletSetting, new WalletSettingWindow(m_shop));
    connect(setting, &WalletSettingWindow::walletCannotBuy, this, &DialogKeeper::walletCannotBuy);
    return setting;
}

ExchangeMenu* DialogKeeper::makeExchangeMenu() {
    ExchangeMenu* menu = keep(m_exchangeMenu, new ExchangeMenu(m_owner));
    connect(menu, &ExchangeMenu::kindChosen, this, &DialogKeeper::openExchangeWindow);
    return menu;
}

ExchangeWindow* DialogKeeper::makeExchangeWindow(shop::MoneyKind kind) {
    return keep(m_exchangeWindows[exchangeIndexOf(kind)],
                new ExchangeWindow(exchangeWindowDesign(kind), closingOf(kind), m_owner));
}

template <class Window, class Make>
void DialogKeeper::addPreparation(Kept<Window>& kept, Make make) {
    m_preparation.push_back([this, &kept, make] {
        if (kept.window) {
            return;
        }
        make();
        // Built with the values of this moment: it starts afresh when it first opens.
        kept.current = false;
        // The painting comes next, in a turn of its own.
        m_preparation.push_front([this, &kept] {
            if (!kept.window || kept.current) {
                return;  // opened meanwhile: painted on the screen already
            }
            // A painting makes the font engines and glyphs, the style's pixmaps and the pictures
            // at the window's size; the window's own painting then finds them ready. Painted
            // twice into an image like the window's own on the screen: the style keeps the text
            // boxes' panels and the texts it paints a second time over a plain colour, so that
            // even the first opening copies them.
            kept.window->scaleLikeShop(m_owner);
            const qreal ratio = kept.window->devicePixelRatioF();
            QImage painting(kept.window->size() * ratio, QImage::Format_RGB32);
            painting.setDevicePixelRatio(ratio);
            kept.window->render(&painting);
            kept.window->render(&painting);
            keepFonts(kept.window);
        });
    });
}

void DialogKeeper::keepFonts(const QWidget* window) {
    QList<const QWidget*> controls{window};
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        controls << control;
    }
    for (const QWidget* control : controls) {
        // The font as painting on the control's device resolves it, with the engine loaded.
        QFont font(control->font(), control);
        const QString key = font.key() + QString::number(control->logicalDpiY());
        if (m_keptFontKeys.contains(key)) {
            continue;
        }
        QFontMetricsF(font).leading();
        m_keptFontKeys.insert(key);
        m_keptFonts.push_back(std::move(font));
    }
}

void DialogKeeper::prepareAhead() {
    if (m_preparing || m_prepared) {
        return;
    }
    m_preparing = true;
    // The windows of a question first, the wallet setting of a grown-up last.
    addPreparation(m_hint, [this] { makeHint(); });
    addPreparation(m_explanation, [this] { makeExplanation(); });
    addPreparation(m_exchangeMenu, [this] { makeExchangeMenu(); });
    for (const shop::MoneyKind kind : kExchangeKinds) {
        addPreparation(m_exchangeWindows[exchangeIndexOf(kind)],
                       [this, kind] { makeExchangeWindow(kind); });
    }
    addPreparation(m_walletSetting, [this] { makeWalletSetting(); });
    QTimer::singleShot(0, this, &DialogKeeper::prepareNext);
}

void DialogKeeper::prepareNext() {
    if (!m_preparation.empty()) {
        const std::function<void()> step = std::move(m_preparation.front());
        m_preparation.pop_front();
        step();
    }
    if (m_preparation.empty()) {
        m_preparing = false;
        m_prepared = true;
        emit prepared();
        return;
    }
    QTimer::singleShot(0, this, &DialogKeeper::prepareNext);
}

template <class Window, class Make>
void DialogKeeper::open(Kept<Window>& kept, Make make, OpensOver over) {
    bool fresh = false;
    if (!kept.window) {
        make();
        fresh = true;
    } else if (!kept.current) {
        kept.window->startAfresh();
        kept.current = true;
        fresh = true;
    }
    present(kept.window, fresh, over);
}

void DialogKeeper::present(DesignedWindow* window, bool fresh, OpensOver over) {
    const auto centre = [this, window, over] {
        const QRect available = availableArea(m_owner);
        // Owned windows open over the shop window, or over the screen while the shop is not shown.
        const bool overOwner = over == OpensOver::owner && m_owner && m_owner->isVisible();
        centreOn(window, overOwner ? m_owner->geometry() : available, available);
    };
    if (fresh) {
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
    // The adult's window is no part of the shop's design: it opens at its own size, is never
    // built ahead, and shows the record as it stands each time it opens.
    if (!m_runRecord) {
        m_runRecord = new RunRecordWindow(m_shop.record(), m_owner);
    }
    m_runRecord->showRecord();
}

void DialogKeeper::closeHint() {
    if (HintWindow* hint = m_hint.open()) {
        hint->close();
    }
}

void DialogKeeper::closeExplanation() {
    if (ExplanationWindow* explanation = m_explanation.open()) {
        explanation->close();
    }
}

void DialogKeeper::closeAll() {
    // Nothing more is built for a shop that closes.
    m_preparation.clear();
    closeHint();
    closeExplanation();
    if (ExchangeMenu* menu = m_exchangeMenu.open()) {
        menu->close();
    }
    for (const Kept<ExchangeWindow>& kept : m_exchangeWindows) {
        // A hidden window kept as the child left it is closed too: it starts afresh next time.
        if (ExchangeWindow* window = kept.open()) {
            window->close();
        }
    }
    delete m_walletSetting.window.data();
    if (m_runRecord) {
        m_runRecord->close();
    }
}

RunRecordWindow* DialogKeeper::runRecord() const {
    return m_runRecord.data();
}

HintWindow* DialogKeeper::hint() const {
    return m_hint.open();
}
ExplanationWindow* DialogKeeper::explanation() const {
    return m_explanation.open();
}
WalletSettingWindow* DialogKeeper::walletSetting() const {
    return m_walletSetting.open();
}
ExchangeMenu* DialogKeeper::exchangeMenu() const {
    return m_exchangeMenu.open();
}
ExchangeWindow* DialogKeeper::exchangeWindow(shop::MoneyKind kind) const {
    if (!isExchangeKind(kind)) {
        return nullptr;
    }
    return m_exchangeWindows[exchangeIndexOf(kind)].open();
}

}  // namespace ui
