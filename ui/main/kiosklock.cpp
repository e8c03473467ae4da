// SPDX-License-Identifier: GPL-3.0-or-later
#include "kiosklock.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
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
    // F11 and Esc are the shop window's own shortcuts; they are refused before any widget of
    // the program sees them.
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
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            // Only in the shop window: Esc still closes a dialog or message box over it.
            const auto* widget = qobject_cast<QWidget*>(watched);
            const bool inShop = widget ? widget->window() == m_shop
                                       : watched == m_shop->windowHandle();
            const auto* key = static_cast<QKeyEvent*>(event);
            if (inShop && key->modifiers() == Qt::NoModifier &&
                (key->key() == Qt::Key_F11 || key->key() == Qt::Key_Escape)) {
                event->accept();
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
