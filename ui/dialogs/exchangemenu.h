// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "designedcontrols.h"

class QCloseEvent;

namespace ui {

// The exchange menu (Form6): six picture buttons, one for each kind of money that breaks into
// smaller money. It only navigates: choosing a kind discards the menu and asks for that kind's
// exchange window; it knows nothing of the shop.
class ExchangeMenu final : public QWidget {
    Q_OBJECT
public:
    // The menu is owned by the shop window and shown without blocking it.
    explicit ExchangeMenu(QWidget* owner);

    const design::DesignedControls& Controls() const { return m_controls; }

    // Command1 .. Command6 (clicked or activated by keyboard): the money kind of the button,
    // 0 = 1000 yen, 1 = 500, 2 = 100, 3 = 50, 4 = 10, 5 = 5 yen.
    void Command_Click(int kind);

signals:
    // Emitted after the menu has been closed for good.
    void kindChosen(int kind);
    // The menu is closing (a choice or its close box) and will be deleted.
    void discarded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    design::DesignedControls m_controls;
};

}  // namespace ui
