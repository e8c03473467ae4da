// SPDX-License-Identifier: GPL-3.0-or-later
#include "explanationwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

#include "coinrows.h"
#include "shop/money.h"
#include "shop/shop.h"
#include "ui/controls/clickablepicture.h"

namespace ui {

ExplanationWindow::ExplanationWindow(const shop::Shop& shop, QWidget* owner)
    : DesignedWindow(owner, Qt::Dialog, Lifetime::startsAfresh), m_shop(shop) {
    applyDesign(explanationWindowDesign(), m_ui);

    connect(m_ui.closeButton, &QPushButton::clicked, this, &ExplanationWindow::onCloseClicked);
    CoinRows(m_ui.coins, kExplanationRowSlots).toggleBordersOnClick();

    // The first load happens here, and loadAfresh repeats it after taking every frame off the coin
    // pictures.
    load();
}

void ExplanationWindow::loadAfresh() {
    CoinRows(m_ui.coins, kExplanationRowSlots).unframe();
    load();
}

void ExplanationWindow::load() {
    const shop::ShopState& state = m_shop.state();
    // The price caption appears only while the shop state says too little was paid.
    m_ui.priceCaption->setVisible(state.paidTooLittle);
    m_ui.priceBox->setText(QString::number(state.price));
    // The wallet box shows the total at the start of the question, not the wallet as it stands
    // now.
    m_ui.walletTotalBox->setText(QString::number(state.questionStartTotal));
    showCoinBreakdown();
}

void ExplanationWindow::showCoinBreakdown() {
    // The price is a whole number, so the number written and the remaining amount agree.
    const std::int16_t price = m_shop.state().price;
    const shop::ShownRows shown = shop::coinBreakdown(price, price, kExplanationRowSlots);
    // The same kExplanationRowSlots is used for the breakdown and for the rows, so the rows have
    // room for every slot the breakdown fills.
    CoinRows(m_ui.coins, kExplanationRowSlots).show(shown);
}

void ExplanationWindow::opened() {
    emit explainButtonNoLongerNeeded();
}

void ExplanationWindow::onCloseClicked() {
    // The window is off screen before close() runs, whatever closing then does.
    hide();
    close();
}

}  // namespace ui
