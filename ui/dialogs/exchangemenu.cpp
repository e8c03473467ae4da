// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangemenu.h"

#include <QCloseEvent>
#include <QPushButton>

#include "form6design.h"
#include "formbuilder.h"

namespace ui {

namespace {
constexpr int kButtons = 6;
}

ExchangeMenu::ExchangeMenu(QWidget* owner) : QWidget(owner) {
    const design::WindowDesign& design = design::Form6Design();
    design::FormBuilder::ApplyWindow(design, this, this);
    m_controls = design::FormBuilder::Build(design, this);
    // Every opening makes a new menu, and every choice or close destroys it.
    setAttribute(Qt::WA_DeleteOnClose);

    for (int kind = 0; kind < kButtons; ++kind) {
        auto* button = m_controls.Get<QPushButton>(QStringLiteral("Command%1").arg(kind + 1));
        Q_ASSERT(button);
        connect(button, &QPushButton::clicked, this, [this, kind] { Command_Click(kind); });
    }
    if (QWidget* first = m_controls.Widget(QStringLiteral("Command1"))) {
        first->setFocus();
    }
}

void ExchangeMenu::Command_Click(int kind) {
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
