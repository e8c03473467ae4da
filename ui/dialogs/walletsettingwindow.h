// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designedwindow.h"
#include "walletsettingwindowdesign.h"

namespace shop {
class Shop;
}

namespace ui {

// The wallet setting window (所持金設定): one count per money kind from 500 yen down to 1
// yen, raised by clicks on the kind's picture; 設定 puts the counts into the wallet and makes every
// later question deal them. It has no owner and is only ever hidden, so the counts last the run.
// Its Help button asks for a topic with helpRequested().
class WalletSettingWindow final : public DesignedWindow {
    Q_OBJECT
public:
    // Loads the window from its design, showing the shop's current counts. The window edits the
    // shop's wallet setting and applies it.
    explicit WalletSettingWindow(shop::Shop& shop);

    const WalletSettingWindowControls& ui() const { return m_ui; }

    // The help topic of the cheapest-price warning's Help button.
    static constexpr int kWarningHelpTopic = 60;

signals:
    // 設定 left a wallet that cannot pay for the cheapest goods (or holds nothing at all): the
    // shop offers かえない, so the child can always start again.
    void walletCannotBuy();

protected:
    // The close box hides the window like its buttons do, and drops the changes not yet set.
    void closeEvent(QCloseEvent* event) override;
    // Shows the counts in force: a window built ahead opens on the setting of the moment.
    void loadAfresh() override;

private:
    void load();
    void onCoinClicked(shop::MoneyKind kind);
    void onAllKindsClicked();
    void onClearClicked();
    void onSetClicked();
    bool askToKeepDespiteCheapestWarning();  // false on Cancel
    void showCounts();

    shop::Shop& m_shop;
    WalletSettingWindowControls m_ui;
};

}  // namespace ui
