// SPDX-License-Identifier: GPL-3.0-or-later
#include "hintwindow.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "coinrows.h"
#include "shop/shop.h"
#include "shop/shoptexts.h"
#include "shop/typedamount.h"
#include "ui/controls/shoptext.h"

namespace ui {
namespace {

using design::shopText;

}  // namespace

HintWindow::HintWindow(const shop::Shop& shop, QWidget* owner)
    : DesignedWindow(owner, Qt::Dialog), m_shop(shop) {
    applyDesign(hintWindowDesign(), m_ui);

    connect(m_ui.convertButton, &QPushButton::clicked, this, &HintWindow::onConvertClicked);
    connect(m_ui.closeButton, &QPushButton::clicked, this, &HintWindow::onCloseClicked);
    // Enter in the amount field converts, as long as the window offers the conversion at all.
    connect(m_ui.amountBox, &QLineEdit::returnPressed, this, [this] {
        if (!m_ui.convertButton->isHidden()) {
            onConvertClicked();
        }
    });
    CoinRows(m_ui.coins, kHintRowSlots).toggleBordersOnClick();

    load();
}

void HintWindow::load() {
    const shop::ShopState& state = m_shop.state();
    m_ui.convertButton->setVisible(!state.paidTooLittle);
    // Setting the text also forgets what the child typed before: there is nothing to undo. Before
    // goods is chosen there is no price on the screen, and the window shows none.
    const std::optional<std::int16_t> price = m_shop.chosenPrice();
    m_ui.amountBox->setText(price ? QString::number(*price) : QString());
    if (price) {
        onConvertClicked();
    } else {
        CoinRows(m_ui.coins, kHintRowSlots).show(shop::ShownRows{});
    }
    // The price stands ready to be typed over.
    m_ui.amountBox->selectAll();
    m_ui.amountBox->setFocus();
}

void HintWindow::onConvertClicked() {
    const shop::HintConversion conversion =
        shop::convertHintText(m_ui.amountBox->text().toStdString(), kHintRowSlots);
    if (conversion.showLimitMessage) {
        const QPointer<HintWindow> self(this);
        showLimitMessage();
        if (!self) {
            return;
        }
        m_ui.amountBox->setText(QStringLiteral("0"));
    } else {
        // "円" stands beside the box: a typed one would read "60円円".
        const QString shown =
            shopText(shop::amountWithoutYenSign(m_ui.amountBox->text().toStdString()));
        if (shown != m_ui.amountBox->text()) {
            m_ui.amountBox->setText(shown);
        }
    }
    CoinRows(m_ui.coins, kHintRowSlots).show(conversion.shown);
}

void HintWindow::showLimitMessage() {
    // Modal: every window of the program waits until the child has read it. The box goes with
    // the window should the window be unloaded meanwhile.
    auto* box = new QMessageBox(QMessageBox::NoIcon, shopText(shop::kHintLimitTitle),
                                shopText(shop::kHintLimitMessage), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("limitMessage"));
    scaleLikeThisWindow(box);
    box->exec();
}

void HintWindow::onCloseClicked() {
    hide();
    close();
}

void HintWindow::opened() {
    emit explainButtonNoLongerNeeded();
}

}  // namespace ui
