// SPDX-License-Identifier: GPL-3.0-or-later
#include "hintwindow.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "coinrows.h"
#include "form2design.h"
#include "formbuilder.h"
#include "shop/numbertext.h"
#include "shop/shop.h"
#include "shop/shoptexts.h"
#include "shop/typedamount.h"
#include "shophost.h"
#include "shoptext.h"

namespace ui {
namespace {

using design::ShopText;

}  // namespace

HintWindow::HintWindow(ShopHost& host) : QWidget(host.OwnerWindow(), Qt::Dialog), m_host(host) {
    setAttribute(Qt::WA_DeleteOnClose);
    const design::WindowDesign& form = design::Form2Design();
    design::FormBuilder::ApplyWindow(form, this, this);
    m_controls = design::FormBuilder::Build(form, this);
    m_text1 = m_controls.Get<QLineEdit>(QStringLiteral("Text1"));
    m_command1 = m_controls.Get<QPushButton>(QStringLiteral("Command1"));

    connect(m_command1, &QPushButton::clicked, this, &HintWindow::Command1_Click);
    connect(m_controls.Get<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            &HintWindow::Command2_Click);
    // Enter in the amount field converts, as long as the window offers the conversion at all.
    connect(m_text1, &QLineEdit::returnPressed, this, [this] {
        if (!m_command1->isHidden()) {
            Command1_Click();
        }
    });
    CoinRows(m_controls, shop::kHintSlots).ToggleBordersOnClick();

    Form_Load();
}

void HintWindow::Form_Load() {
    const shop::ShopState& state = m_host.ShopModel().State();
    m_command1->setVisible(state.HintoFlag != 1);
    m_host.HideExplainButton();
    CoinRows(m_controls, shop::kHintSlots).TakeShopCoinPictures();
    m_text1->setText(QString::fromStdString(shop::WriteNumber(state.Nedan)));
    Command1_Click();
    // The price stands ready to be typed over.
    m_text1->selectAll();
    m_text1->setFocus();
}

void HintWindow::Command1_Click() {
    const shop::HintConversion conversion = shop::ConvertHintText(m_text1->text().toStdString());
    if (conversion.ShowLimitMessage) {
        const QPointer<HintWindow> self(this);
        ShowLimitMessage();
        if (!self) {
            return;
        }
        m_text1->setText(QStringLiteral("0"));
    }
    CoinRows(m_controls, shop::kHintSlots).Show(conversion.Shown);
}

void HintWindow::ShowLimitMessage() {
    // Modal: every window of the program waits until the child has read it. The box goes with
    // the window should the window be unloaded meanwhile.
    auto* box = new QMessageBox(QMessageBox::NoIcon, ShopText(shop::kHintLimitTitle),
                                ShopText(shop::kHintLimitMessage), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("HintLimitMessage"));
    box->exec();
}

void HintWindow::Command2_Click() {
    hide();
    close();
}

void HintWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit unloaded();
}

}  // namespace ui
