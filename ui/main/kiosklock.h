// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QObject>

class QAction;

namespace ui {

class ShopScreen;

// The classroom kiosk: the shop fills the screen and the child cannot leave it. F11 and Esc do
// nothing, the window's close request is refused, a window system that takes full screen away
// gets it back, and the adults' menu entries (level, tax, wallet setting, record) are hidden.
// The adult ends the program with kEndKeys and opens the record with kRecordKeys; a child's
// random presses do not find four keys at once.
class KioskLock final : public QObject {
    Q_OBJECT
public:
    static inline const QKeySequence kEndKeys{Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_Q};
    static inline const QKeySequence kRecordKeys{Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_R};

    // Locks the shop window, which owns the lock, from now on.
    explicit KioskLock(ShopScreen* shop);

    // The adult's way out: the shop closes as it does without the kiosk.
    void end();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepFullScreen();

    ShopScreen* m_shop;
    bool m_ending = false;
};

}  // namespace ui
