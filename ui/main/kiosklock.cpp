// SPDX-License-Identifier: GPL-3.0-or-later
#include "kiosklock.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "shopscreen.h"

namespace ui {

KioskLock::KioskLock(ShopScreen* shop) : QObject(shop), m_shop(shop) {
    const ShopScreenControls& controls = shop->ui();
    for (QAction* adults : {controls.step10Action, controls.step100Action, controls.taxAction,
                            controls.walletSettingAction, controls.runRecordAction}) {
        adults->setVisible(false);
        // A menu left with nothing to offer goes from the menu bar too.
        for (QObject* holder : adults->associatedObjects()) {
            auto* menu = qobject_cast<QMenu*>(holder);
            if (!menu) {
                continue;
            }
            const QList<QAction*> entries = menu->actions();
            const bool empty = std::none_of(entries.begin(), entries.end(), [](QAction* entry) {
                return entry->isVisible() && !entry->isSeparator();
            });
            menu->menuAction()->setVisible(!empty);
        }
    }
    auto* endKeys = new QShortcut(kEndKeys, shop);
    endKeys->setContext(Qt::ApplicationShortcut);
    connect(endKeys, &QShortcut::activated, this, &KioskLock::end);
    auto* recordKeys = new QShortcut(kRecordKeys, shop);
    recordKeys->setContext(Qt::ApplicationShortcut);
    connect(recordKeys, &QShortcut::activated, controls.runRecordAction, &QAction::trigger);

    shop->installEventFilter(this);
    // F11 and Esc are the shop window's own shortcuts, which the toolkit hands to their shortcut
    // objects; only the application sees them on the way.
    qApp->installEventFilter(this);
    keepFullScreen();
}

void KioskLock::end() {
    m_ending = true;
    m_shop->close();
}

void KioskLock::keepFullScreen() {
    if (!m_ending && !m_shop->isFullScreen()) {
        m_shop->setWindowState(Qt::WindowFullScreen);
    }
}

bool KioskLock::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Shortcut: {
            // The shop window's own F11 and Esc (full screen on and off) are refused; an Esc
            // pressed in a dialog in front of the shop is the dialog's and still closes it.
            const auto* shortcut = qobject_cast<QShortcut*>(watched);
            const QKeySequence keys = static_cast<QShortcutEvent*>(event)->key();
            if (shortcut && shortcut->parent() == m_shop &&
                (keys == QKeySequence(Qt::Key_F11) || keys == QKeySequence(Qt::Key_Escape))) {
                return true;
            }
            break;
        }
        case QEvent::Close:
            if (watched == m_shop && !m_ending) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::WindowStateChange:
            if (watched == m_shop) {
                // Later, not inside the window system's own change of state.
                QTimer::singleShot(0, this, &KioskLock::keepFullScreen);
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
