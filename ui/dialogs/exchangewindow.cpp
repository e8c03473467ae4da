// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangewindow.h"

#include <QPushButton>

#include "ui/controls/clickablepicture.h"

namespace ui {

ExchangeWindow::ExchangeWindow(const design::WindowDesign& design, Closing closing, QWidget* owner)
    : DesignedWindow(owner, {}, Lifetime::startsAfresh), m_closing(closing) {
    applyDesign(design, m_ui);

    for (design::ClickablePicture* picture : m_ui.pictures) {
        connect(picture, &design::ClickablePicture::clicked, this,
                [this, picture] { onPictureClicked(*picture); });
    }
    connect(m_ui.closeButton, &QPushButton::clicked, this, &ExchangeWindow::onCloseClicked);
    m_ui.closeButton->setFocus();
}

void ExchangeWindow::loadAfresh() {
    for (design::ClickablePicture* picture : m_ui.pictures) {
        picture->setFramed(false);
    }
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

void ExchangeWindow::onPictureClicked(design::ClickablePicture& picture) {
    picture.setFramed(!picture.isFramed());
}

}  // namespace ui
