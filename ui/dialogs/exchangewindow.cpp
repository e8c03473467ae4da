// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangewindow.h"

#include <QCloseEvent>
#include <QPushButton>

#include "formbuilder.h"
#include "imagecontrol.h"

namespace ui {

ExchangeWindow::ExchangeWindow(const design::WindowDesign& design, Closing closing, QWidget* owner)
    : QWidget(owner), m_closing(closing) {
    design::FormBuilder::applyWindow(design, this, this);
    design::FormBuilder::build(design, this, m_ui);
    setAttribute(Qt::WA_DeleteOnClose);

    for (design::ImageControl* picture : m_ui.pictures) {
        connect(picture, &design::ImageControl::clicked, this,
                [this, picture] { onPictureClicked(*picture); });
    }
    connect(m_ui.closeButton, &QPushButton::clicked, this, &ExchangeWindow::onCloseClicked);
    m_ui.closeButton->setFocus();
}

void ExchangeWindow::onCloseClicked() {
    switch (m_closing) {
        case Closing::Discard:
            close();
            return;
        case Closing::Hide:
            hide();
            return;
    }
}

void ExchangeWindow::onPictureClicked(design::ImageControl& picture) {
    picture.setFramed(!picture.isFramed());
}

void ExchangeWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        emit discarded();
    }
}

}  // namespace ui
