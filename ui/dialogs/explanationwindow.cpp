// SPDX-License-Identifier: GPL-3.0-or-later
#include "explanationwindow.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "coinrows.h"
#include "form7design.h"
#include "formbuilder.h"
#include "imagecontrol.h"
#include "shop/money.h"
#include "shop/numbertext.h"
#include "shop/shop.h"
#include "shophost.h"

namespace ui {

ExplanationWindow::ExplanationWindow(ShopHost& host)
    : QWidget(host.OwnerWindow(), Qt::Dialog), m_host(host) {
    setAttribute(Qt::WA_DeleteOnClose);
    const design::WindowDesign& form = design::Form7Design();
    design::FormBuilder::ApplyWindow(form, this, this);
    m_controls = design::FormBuilder::Build(form, this);
    m_text1 = m_controls.Get<QLineEdit>(QStringLiteral("Text1"));
    m_text2 = m_controls.Get<QLineEdit>(QStringLiteral("Text2"));

    connect(m_controls.Get<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            &ExplanationWindow::Command2_Click);
    CoinRows(m_controls, shop::kExplanationSlots).ToggleBordersOnClick();
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &ExplanationWindow::HelpKey);

    Form_Load();
}

void ExplanationWindow::Form_Load() {
    const shop::ShopState& state = m_host.ShopModel().State();
    m_controls.Widget(QStringLiteral("Label2"))->setVisible(state.HintoFlag != 0);
    m_host.HideExplainButton();
    CoinRows(m_controls, shop::kExplanationSlots).TakeShopCoinPictures();
    m_text1->setText(QString::fromStdString(shop::WriteNumber(state.Nedan)));
    m_text2->setText(QString::fromStdString(state.Labtmpkane));
    CoinBreakdown();
}

void ExplanationWindow::CoinBreakdown() {
    // The price box holds the whole price, so the number written and the remaining amount agree.
    const int price = std::clamp(shop::ReadNumber(m_text1->text().toStdString()),
                                 int{std::numeric_limits<std::int16_t>::min()},
                                 int{std::numeric_limits<std::int16_t>::max()});
    const shop::ShownRows shown =
        shop::CoinBreakdown(price, static_cast<std::int16_t>(price), shop::kExplanationSlots);
    CoinRows(m_controls, shop::kExplanationSlots).Show(shown);
}

void ExplanationWindow::Command2_Click() {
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

void ExplanationWindow::HelpKey() {
    if (const int topic = design::FormBuilder::HelpTopicOf(focusWidget())) {
        m_host.OpenHelpTopic(topic);
    }
}

}  // namespace ui
