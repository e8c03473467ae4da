// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangewindows.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "dialogscale.h"
#include "exchangemenu.h"
#include "exchangewindow.h"
#include "exchangewindowdesigns.h"

namespace ui {
namespace {

// The 1000-, 500- and 100-yen windows are discarded by とじる; the 50-, 10- and 5-yen windows
// are only hidden, so that they come back as the child left them.
ExchangeWindow::Closing ClosingOf(int kind) {
    return kind <= 2 ? ExchangeWindow::Closing::Discard : ExchangeWindow::Closing::Hide;
}

// A new window opens centred over the shop window (over the screen when the shop window is not
// shown), kept on the screen so that its close button can always be reached. Client areas are
// centred on each other: the frames are not known before a window is first shown.
void CentreOver(QWidget* window, const QWidget* owner) {
    const QScreen* screen = owner ? owner->screen() : window->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect area = owner && owner->isVisible() ? owner->geometry() : available;
    QRect placed(QPoint(), window->size());
    placed.moveCenter(area.center());
    if (available.isValid()) {
        placed.moveLeft(std::max(available.left(),
                                 std::min(placed.left(), available.right() - placed.width() + 1)));
        placed.moveTop(std::max(available.top(),
                                std::min(placed.top(), available.bottom() - placed.height() + 1)));
    }
    window->setGeometry(placed);
}

// A window being shown comes up on top by itself; one already on screen is raised over the others.
void BringToFront(QWidget* window) {
    if (window->isVisible()) {
        window->raise();
    } else {
        window->show();
    }
    window->activateWindow();
}

}  // namespace

ExchangeWindows::ExchangeWindows(QWidget* owner, QObject* parent)
    : QObject(parent), m_owner(owner) {}

// The menu and the windows belong to the shop window, which outlives their keeper.
ExchangeWindows::~ExchangeWindows() = default;

void ExchangeWindows::openMenu() {
    if (!m_menu) {
        auto* menu = new ExchangeMenu(m_owner);
        connect(menu, &ExchangeMenu::kindChosen, this, &ExchangeWindows::openWindow);
        connect(menu, &ExchangeMenu::discarded, this, [this, menu] {
            if (m_menu == menu) {
                m_menu = nullptr;
            }
        });
        ScaleLikeShop(menu, m_owner);
        CentreOver(menu, m_owner);
        m_menu = menu;
    }
    BringToFront(m_menu);
}

void ExchangeWindows::openWindow(int kind) {
    if (kind < 0 || kind >= kExchangeKinds) {
        return;
    }
    QPointer<ExchangeWindow>& slot = m_windows[static_cast<std::size_t>(kind)];
    if (!slot) {
        auto* window = new ExchangeWindow(ExchangeWindowDesign(kind), ClosingOf(kind), m_owner);
        // A discarded window is forgotten at once, although Qt deletes it only later: an opening
        // in between must make a new window rather than show the dying one.
        connect(window, &ExchangeWindow::discarded, this, [this, kind, window] {
            QPointer<ExchangeWindow>& current = m_windows[static_cast<std::size_t>(kind)];
            if (current == window) {
                current = nullptr;
            }
        });
        ScaleLikeShop(window, m_owner);
        CentreOver(window, m_owner);
        slot = window;
    } else if (!slot->isVisible()) {
        // A hidden window comes back as the child left it, at the shop's scale of the moment.
        const QSize before = slot->size();
        ScaleLikeShop(slot, m_owner);
        if (slot->size() != before) {
            CentreOver(slot, m_owner);
        }
    }
    BringToFront(slot);
}

ExchangeMenu* ExchangeWindows::menu() const {
    return m_menu;
}

ExchangeWindow* ExchangeWindows::window(int kind) const {
    if (kind < 0 || kind >= kExchangeKinds) {
        return nullptr;
    }
    return m_windows[static_cast<std::size_t>(kind)];
}

void ExchangeWindows::closeAll() {
    if (m_menu) {
        m_menu->close();
    }
    for (const QPointer<ExchangeWindow>& window : m_windows) {
        // Hidden windows are kept alive only for the next opening; closing discards them too.
        if (window) {
            window->close();
        }
    }
}

}  // namespace ui
