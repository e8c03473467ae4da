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
    : QWidget(host.OwnerWindow(), Qt::Dialog), m_host(host) {
    setAttribute(Qt::WA_DeleteOnClose);
    const design::WindowDesign& design = ExplanationWindowDesign();
    design::FormBuilder::ApplyWindow(design, this, this);
    design::FormBuilder::Build(design, this, m_ui);

    connect(m_ui.closeButton, &QPushButton::clicked, this, &ExplanationWindow::onCloseClicked);
    CoinRows(m_ui.coins, shop::kExplanationSlots).ToggleBordersOnClick();
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &ExplanationWindow::onHelpKey);

    load();
}

void ExplanationWindow::load() {
    const shop::ShopState& state = m_host.ShopModel().state();
    m_ui.priceCaption->setVisible(state.paidTooLittle);
    m_host.HideExplainButton();
    CoinRows(m_ui.coins, shop::kExplanationSlots).TakeShopCoinPictures();
    m_ui.priceBox->setText(QString::number(state.price));
    m_ui.walletTotalBox->setText(QString::number(state.questionStartTotal));
    showCoinBreakdown();
}

void ExplanationWindow::showCoinBreakdown() {
    // The price is a whole number, so the number written and the remaining amount agree.
    const std::int16_t price = m_host.ShopModel().state().price;
    const shop::ShownRows shown = shop::CoinBreakdown(price, price, shop::kExplanationSlots);
    CoinRows(m_ui.coins, shop::kExplanationSlots).Show(shown);
}

void ExplanationWindow::onCloseClicked() {
    m_host.ShowTrayFrame();
    hide();
    close();
}

void ExplanationWindow::closeEvent(QCloseEvent* event) {
    // However the window goes, the child gets the tray back to choose the money again.
    m_host.ShowTrayFrame();
    event->accept();
    emit unloaded();
}

void ExplanationWindow::onHelpKey() {
    if (const int topic = design::FormBuilder::HelpTopicOf(focusWidget())) {
        m_host.OpenHelpTopic(topic);
    }
}

}  // namespace ui
