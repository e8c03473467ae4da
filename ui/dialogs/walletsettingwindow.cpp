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
#include <string>

#include "shop/phrases.h"
#include "shop/shop.h"
#include "shop/shoptexts.h"
#include "shop/walletsetting.h"
#include "ui/controls/clickablepicture.h"
#include "ui/controls/shoptext.h"

namespace ui {
namespace {

using design::shopText;

// A line of the instruction as rich text. The toolkit may break a Japanese line between any two
// characters; a word joiner between the characters of each phrase leaves it only the breaks
// between phrases ("クリックする / と" and "ランダム所 / 持金" were read as words that do not
// exist). The joiner comes from another font than the text; at a pixel's size it leaves the
// lines as high as the text makes them.
QString joinedWithinPhrases(const QString& line) {
    static const QString kWordJoiner =
        QStringLiteral("<span style=\"font-size:1px\">&#x2060;</span>");
    const std::string text = line.toStdString();
    QString joined;
    for (const std::string_view phrase : shop::phrasesOf(text)) {
        const QString characters =
            QString::fromUtf8(phrase.data(), static_cast<qsizetype>(phrase.size()));
        for (qsizetype i = 0; i < characters.size(); ++i) {
            if (i > 0 && !characters[i].isLowSurrogate()) {
                joined += kWordJoiner;
            }
            joined += QString(characters[i]).toHtmlEscaped();
        }
    }
    return joined;
}

}  // namespace

WalletSettingWindow::WalletSettingWindow(shop::Shop& shop)
    : DesignedWindow(nullptr, {}), m_shop(shop) {
    // Kept for the run, so that the counts last: closing only hides it, and its keeper deletes it
    // when the shop closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    applyDesign(walletSettingWindowDesign(), m_ui);

    for (const shop::MoneyKind kind : shop::kWalletKinds) {
        connect(m_ui.coinPicture(kind), &design::ClickablePicture::clicked, this,
                [this, kind] { onCoinClicked(kind); });
    }
    connect(m_ui.allKindsButton, &QPushButton::clicked, this,
            &WalletSettingWindow::onAllKindsClicked);
    connect(m_ui.clearButton, &QPushButton::clicked, this, &WalletSettingWindow::onClearClicked);
    connect(m_ui.setButton, &QPushButton::clicked, this, &WalletSettingWindow::onSetClicked);

    load();
}

void WalletSettingWindow::load() {
    // The two lines wrap to four, which fit the label as designed only one font size apart; the
    // toolkit spaces lines a little wider and would push the last one out of the label.
    QLabel* label = m_ui.instructionLabel;
    const QFontMetrics metrics(label->font());
    const int lineHeight = 100 * QFontInfo(label->font()).pixelSize() / metrics.lineSpacing();
    QString html;
    for (const QString& line : shopText(shop::kWalletSettingInstruction).split(QLatin1Char('\r'))) {
        html +=
            QStringLiteral("<p style=\"margin:0; white-space:pre-wrap; line-height:%1%\">%2</p>")
                .arg(std::min(lineHeight, 100))
                .arg(joinedWithinPhrases(line));
    }
    label->setTextFormat(Qt::RichText);
    label->setText(html);
    showCounts();
}

void WalletSettingWindow::showCounts() {
    const shop::WalletSetting& setting = m_shop.setting();
    for (const shop::MoneyKind kind : shop::kWalletKinds) {
        m_ui.countBox(kind)->setText(QString::number(setting.count(kind)));
    }
}

void WalletSettingWindow::onCoinClicked(shop::MoneyKind kind) {
    m_shop.setting().click(kind);
    showCounts();
}

void WalletSettingWindow::onAllKindsClicked() {
    m_shop.setting().allKinds();
    showCounts();
}

void WalletSettingWindow::onClearClicked() {
    m_shop.setting().clear();
    showCounts();
}

void WalletSettingWindow::onSetClicked() {
    // The wallet, the question-start counts and the flag take the setting before any warning, so
    // the setting is in force whatever the answer.
    const shop::SettingOutcome outcome = m_shop.applyWalletSetting();
    if (outcome.showCannotBuy) {
        emit walletCannotBuy();
    }
    if (outcome.warnCheapest && !askToKeepDespiteCheapestWarning()) {
        return;
    }
    hide();
}

bool WalletSettingWindow::askToKeepDespiteCheapestWarning() {
    const QPointer<WalletSettingWindow> self(this);
    const QString text =
        QString::fromStdString(shop::cheapestWarning(m_shop.state().cheapestPrice));
    for (;;) {
        auto* box =
            new QMessageBox(QMessageBox::NoIcon, shopText(shop::kCheapestWarningTitle), text,
                            QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Help, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setObjectName(QStringLiteral("cheapestWarning"));
        scaleLikeThisWindow(box);
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Cancel);
        // A message box closes on any of its buttons; Help is to open the help topic and leave
        // the question standing, so the button answers to this window alone.
        QAbstractButton* help = box->button(QMessageBox::Help);
        QObject::disconnect(help, &QAbstractButton::clicked, nullptr, nullptr);
        connect(help, &QAbstractButton::clicked, this,
                [this] { emit helpRequested(kWarningHelpTopic); });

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
    m_shop.discardSettingChanges();
    showCounts();
    event->ignore();
    hide();
}

}  // namespace ui
