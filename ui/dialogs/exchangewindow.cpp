// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangewindow.h"

#include <QPushButton>

#include "ui/controls/clickablepicture.h"

namespace ui {

ExchangeWindow::ExchangeWindow(shop::MoneyKind kind, QWidget* owner)
    : DesignedWindow(owner, {}),
      m_closeButtonHides(kind == shop::MoneyKind::coin50 || kind == shop::MoneyKind::coin10 ||
                         kind == shop::MoneyKind::coin5) {
    applyDesign(exchangeWindowDesign(kind), m_ui);

    // applyDesign must have filled m_ui.pictures before this loop, and each picture gets its own
    // connection that hands the clicked one over by reference.
    for (design::ClickablePicture* picture : m_ui.pictures) {
        connect(picture, &design::ClickablePicture::clicked, this,
                [this, picture] { onPictureClicked(*picture); });
    }
    connect(m_ui.closeButton, &QPushButton::clicked, this, &ExchangeWindow::onCloseClicked);
    // Focus is set only after applyDesign has made the close button, so the first key press on
    // opening reaches it.
    m_ui.closeButton->setFocus();
}

void ExchangeWindow::onCloseClicked() {
    if (m_closeButtonHides) {
        hide();
    } else {
        close();
    }
}

void ExchangeWindow::onPictureClicked(design::ClickablePicture& picture) {
    // Each click flips the frame, so two clicks on one picture leave it as it was; no count is
    // kept.
    picture.setFramed(!picture.isFramed());
}

}  // namespace ui
