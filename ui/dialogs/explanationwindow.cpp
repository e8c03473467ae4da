// SPDX-License-Identifier: GPL-3.0-or-later
#include "explanationwindow.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <cstdint>

#include "coinrows.h"
#include "formbuilder.h"
#include "imagecontrol.h"
#include "shop/money.h"
#include "shop/shop.h"
#include "shophost.h"

namespace ui {

ExplanationWindow::ExplanationWindow(ShopHost& host)
    : QWidget(host.ownerWindow(), Qt::Dialog), m_host(host) {
    setAttribute(Qt::WA_DeleteOnClose);
    const design::WindowDesign& design = ExplanationWindowDesign();
    design::FormBuilder::applyWindow(design, this, this);
    design::FormBuilder::build(design, this, m_ui);

    connect(m_ui.closeButton, &QPushButton::clicked, this, &ExplanationWindow::onCloseClicked);
    CoinRows(m_ui.coins, shop::kExplanationSlots).toggleBordersOnClick();
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &ExplanationWindow::onHelpKey);

    load();
}

void ExplanationWindow::load() {
    const shop::ShopState& state = m_host.shopModel().state();
    m_ui.priceCaption->setVisible(state.paidTooLittle);
    m_host.hideExplainButton();
    CoinRows(m_ui.coins, shop::kExplanationSlots).takeShopCoinPictures();
    m_ui.priceBox->setText(QString::number(state.price));
    m_ui.walletTotalBox->setText(QString::number(state.questionStartTotal));
    showCoinBreakdown();
}

void ExplanationWindow::showCoinBreakdown() {
    // The price is a whole number, so the number written and the remaining amount agree.
    const std::int16_t price = m_host.shopModel().state().price;
    const shop::ShownRows shown = shop::coinBreakdown(price, price, shop::kExplanationSlots);
    CoinRows(m_ui.coins, shop::kExplanationSlots).show(shown);
}

void ExplanationWindow::onCloseClicked() {
    m_host.showTrayFrame();
    hide();
    close();
}

void ExplanationWindow::closeEvent(QCloseEvent* event) {
    // However the window goes, the child gets the tray back to choose the money again.
    m_host.showTrayFrame();
    event->accept();
    emit unloaded();
}

void ExplanationWindow::onHelpKey() {
    if (const int topic = design::FormBuilder::helpTopicOf(focusWidget())) {
        m_host.openHelpTopic(topic);
    }
}

}  // namespace ui
