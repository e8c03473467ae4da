// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designedwindow.h"
#include "exchangemenudesign.h"

namespace ui {

// The exchange menu : six picture buttons, one for each kind of money that breaks into
// smaller money. It only navigates: choosing a kind closes the menu and asks for that kind's
// exchange window; it knows nothing of the shop.
class ExchangeMenu final : public DesignedWindow {
    Q_OBJECT
public:
    // The menu is owned by the shop window and shown without blocking it.
    explicit ExchangeMenu(QWidget* owner);

    const ExchangeMenuControls& ui() const { return m_ui; }

    // A kind button (clicked or activated by keyboard), with the money kind it shows.
    void onKindClicked(shop::MoneyKind kind);

signals:
    // Emitted after the menu has closed (closed() comes first); it is deleted once control
    // returns to the event loop.
    void kindChosen(shop::MoneyKind kind);

private:
    ExchangeMenuControls m_ui;
};

}  // namespace ui
