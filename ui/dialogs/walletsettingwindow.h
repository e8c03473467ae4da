// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

#include "designedcontrols.h"
#include "shop/money.h"

class QCloseEvent;
class QLineEdit;

namespace ui {

class ShopHost;

// The wallet setting window (Form8, 所持金設定): one count per money kind from 500 yen down to 1
// yen, raised by clicks on the kind's picture; 設定 puts the counts into the wallet and makes every
// later question deal them. It has no owner and is only ever hidden, so the counts last the run.
class WalletSettingWindow final : public QWidget {
    Q_OBJECT
public:
    // Loads the window from its design, showing the shop's current counts.
    explicit WalletSettingWindow(ShopHost& host);

    const design::DesignedControls& Controls() const { return m_controls; }

    // The help topic of the cheapest-price warning's Help button.
    static constexpr int kWarningHelpTopic = 60;

protected:
    // The close box hides the window like its buttons do, and drops the changes not yet set.
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Picture1_Click(int k);
    void Command3_Click();             // 全種
    void Command2_Click();             // クリア
    void Command1_Click();             // 設定
    bool KeepSettingDespiteWarning();  // false on Cancel
    void ShowCounts();

    ShopHost& m_host;
    design::DesignedControls m_controls;
    std::array<QLineEdit*, shop::kKindCount> m_text1{};  // element 0 does not exist
};

}  // namespace ui
