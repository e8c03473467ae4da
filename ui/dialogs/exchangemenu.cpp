// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangemenu.h"

#include <QCloseEvent>
#include <QPushButton>

#include "formbuilder.h"

namespace ui {

ExchangeMenu::ExchangeMenu(QWidget* owner) : QWidget(owner) {
    const design::WindowDesign& design = ExchangeMenuDesign();
    design::FormBuilder::applyWindow(design, this, this);
    design::FormBuilder::build(design, this, m_ui);
    // Every opening makes a new menu, and every choice or close destroys it.
    setAttribute(Qt::WA_DeleteOnClose);

    for (int kind = 0; kind < kExchangeKinds; ++kind) {
        connect(m_ui.kindButtons[kind], &QPushButton::clicked, this,
                [this, kind] { onKindClicked(kind); });
    }
    m_ui.kindButtons[0]->setFocus();
}

void ExchangeMenu::onKindClicked(int kind) {
    // The menu goes first, so that the exchange window opens over the shop window alone.
    close();
    emit kindChosen(kind);
}

void ExchangeMenu::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        emit discarded();
    }
}

}  // namespace ui
