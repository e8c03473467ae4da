// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "designedcontrols.h"

class QCloseEvent;
class QLineEdit;
class QPushButton;

namespace ui {

class ShopHost;

// The explanation window (Form7, かいせつ): one right way to pay the current price, shown as coin
// pictures beside the price and the money held at the start of the question. Owned by the shop
// window, modeless, and unloaded on closing; every way of closing brings the tray (Frame6) back.
class ExplanationWindow final : public QWidget {
    Q_OBJECT
public:
    // Loads the window: creates it from its design over the shop window and runs its load steps.
    explicit ExplanationWindow(ShopHost& host);

    const design::DesignedControls& Controls() const { return m_controls; }

signals:
    // The window is being unloaded; it is deleted once control returns to the event loop.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void CoinBreakdown();
    void Command2_Click();  // とじる
    void HelpKey();

    ShopHost& m_host;
    design::DesignedControls m_controls;
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
};

}  // namespace ui
