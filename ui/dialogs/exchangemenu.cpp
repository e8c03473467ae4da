// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangemenu.h"

#include <QPushButton>

namespace ui {

// Every choice or close ends the menu; the next opening makes a new one.
ExchangeMenu::ExchangeMenu(QWidget* owner) : DesignedWindow(owner, {}) {
    applyDesign(exchangeMenuDesign(), m_ui);

    for (const shop::MoneyKind kind : kExchangeKinds) {
        connect(m_ui.kindButton(kind), &QPushButton::clicked, this,
                [this, kind] { onKindClicked(kind); });
    }
    m_ui.kindButton(kExchangeKinds.front())->setFocus();
}

void ExchangeMenu::onKindClicked(shop::MoneyKind kind) {
    // The menu goes first, so that the exchange window opens over the shop window alone.
    close();
    emit kindChosen(kind);
}

}  // namespace ui
