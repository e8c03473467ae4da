// SPDX-License-Identifier: GPL-3.0-or-later
#include "walletsettingwindow.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "form8design.h"
#include "formbuilder.h"
#include "pictureboxcontrol.h"
#include "shop/shop.h"
#include "shop/shoptexts.h"
#include "shop/walletsetting.h"
#include "shophost.h"
#include "shoptext.h"

namespace ui {
namespace {

using design::ShopText;

}  // namespace

WalletSettingWindow::WalletSettingWindow(ShopHost& host) : QWidget(nullptr), m_host(host) {
    const design::WindowDesign& form = design::Form8Design();
    design::FormBuilder::ApplyWindow(form, this, this);
    m_controls = design::FormBuilder::Build(form, this);

    for (int k = shop::kFirstWalletKind; k <= shop::kLastKind; ++k) {
        m_text1[k] = m_controls.Element<QLineEdit>(QStringLiteral("Text1"), k);
        connect(m_controls.Element<design::PictureBoxControl>(QStringLiteral("Picture1"), k),
                &design::PictureBoxControl::clicked, this, [this, k] { Picture1_Click(k); });
    }
    connect(m_controls.Get<QPushButton>(QStringLiteral("Command3")), &QPushButton::clicked, this,
            &WalletSettingWindow::Command3_Click);
    connect(m_controls.Get<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            &WalletSettingWindow::Command2_Click);
    connect(m_controls.Get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            &WalletSettingWindow::Command1_Click);

    Form_Load();
}

void WalletSettingWindow::Form_Load() {
    // The two lines wrap to four, which fit the label as designed only one font size apart; the
    // toolkit spaces lines a little wider and would push the last one out of the label.
    auto* label1 = m_controls.Get<QLabel>(QStringLiteral("Label1"));
    const QFontMetrics metrics(label1->font());
    const int lineHeight = 100 * QFontInfo(label1->font()).pixelSize() / metrics.lineSpacing();
    QString html;
    for (const QString& line : ShopText(shop::kWalletSettingInstruction).split(QLatin1Char('\r'))) {
        html +=
            QStringLiteral("<p style=\"margin:0; white-space:pre-wrap; line-height:%1%\">%2</p>")
                .arg(std::min(lineHeight, 100))
                .arg(line.toHtmlEscaped());
    }
    label1->setTextFormat(Qt::RichText);
    label1->setText(html);
    ShowCounts();
}

void WalletSettingWindow::ShowCounts() {
    const shop::WalletSetting& setting = m_host.ShopModel().Setting();
    for (int k = shop::kFirstWalletKind; k <= shop::kLastKind; ++k) {
        m_text1[k]->setText(QString::fromStdString(setting.Text(k)));
    }
}

void WalletSettingWindow::Picture1_Click(int k) {
    m_host.ShopModel().Setting().Click(k);
    ShowCounts();
}

void WalletSettingWindow::Command3_Click() {
    m_host.ShopModel().Setting().AllKinds();
    ShowCounts();
}

void WalletSettingWindow::Command2_Click() {
    m_host.ShopModel().Setting().Clear();
    ShowCounts();
}

void WalletSettingWindow::Command1_Click() {
    // The wallet, the question-start counts and the flag take the setting before any warning, so
    // the setting is in force whatever the answer.
    const shop::SettingOutcome outcome = m_host.ShopModel().ApplyWalletSetting();
    if (outcome.ShowKaenai) {
        m_host.ShowCannotBuyButton();
    }
    if (outcome.WarnCheapest && !KeepSettingDespiteWarning()) {
        return;
    }
    hide();
}

bool WalletSettingWindow::KeepSettingDespiteWarning() {
    const QPointer<WalletSettingWindow> self(this);
    const QString text =
        QString::fromStdString(shop::CheapestWarning(m_host.ShopModel().State().Labsaiyasu));
    for (;;) {
        auto* box =
            new QMessageBox(QMessageBox::NoIcon, ShopText(shop::kCheapestWarningTitle), text,
                            QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Help, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setObjectName(QStringLiteral("CheapestWarning"));
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Cancel);
        // A message box closes on any of its buttons; Help is to open the help topic and leave
        // the question standing, so the button answers to this window alone.
        QAbstractButton* help = box->button(QMessageBox::Help);
        QObject::disconnect(help, &QAbstractButton::clicked, nullptr, nullptr);
        connect(help, &QAbstractButton::clicked, this,
                [this] { m_host.OpenHelpTopic(kWarningHelpTopic); });

        const int answer = box->exec();
        if (!self) {
            return false;
        }
        // Should the toolkit close the box on Help after all, the question is asked again.
        if (answer != QMessageBox::Help) {
            return answer != QMessageBox::Cancel;
        }
    }
}

void WalletSettingWindow::closeEvent(QCloseEvent* event) {
    // Closing without 設定 drops the changes: the window opens again on the counts in force.
    m_host.ShopModel().DiscardSettingChanges();
    ShowCounts();
    event->ignore();
    hide();
}

}  // namespace ui
