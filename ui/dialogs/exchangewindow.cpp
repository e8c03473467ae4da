// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangewindow.h"

#include <QCloseEvent>
#include <QPushButton>

#include "formbuilder.h"
#include "imagecontrol.h"

namespace ui {

ExchangeWindow::ExchangeWindow(const design::WindowDesign& design, Closing closing, QWidget* owner)
    : QWidget(owner), m_closing(closing) {
    design::FormBuilder::ApplyWindow(design, this, this);
    m_controls = design::FormBuilder::Build(design, this);
    setAttribute(Qt::WA_DeleteOnClose);

    for (design::ImageControl* picture : Pictures()) {
        connect(picture, &design::ImageControl::clicked, this,
                [this, picture] { Img_Click(*picture); });
    }
    if (auto* command1 = m_controls.Get<QPushButton>(QStringLiteral("Command1"))) {
        connect(command1, &QPushButton::clicked, this, &ExchangeWindow::Command1_Click);
        command1->setFocus();
    }
}

std::vector<design::ImageControl*> ExchangeWindow::Pictures() const {
    std::vector<design::ImageControl*> pictures;
    for (QWidget* control : m_controls.All()) {
        if (auto* picture = qobject_cast<design::ImageControl*>(control)) {
            pictures.push_back(picture);
        }
    }
    return pictures;
}

void ExchangeWindow::Command1_Click() {
    switch (m_closing) {
        case Closing::Discard:
            close();
            return;
        case Closing::Hide:
            hide();
            return;
    }
}

void ExchangeWindow::Img_Click(design::ImageControl& picture) {
    picture.setFramed(!picture.isFramed());
}

void ExchangeWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        emit discarded();
    }
}

}  // namespace ui
