// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "walletsettingwindowdesign.h"

class QCloseEvent;

namespace ui {

class ShopHost;

// The wallet setting window (所持金設定): one count per money kind from 500 yen down to 1
// yen, raised by clicks on the kind's picture; 設定 puts the counts into the wallet and makes every
// later question deal them. It has no owner and is only ever hidden, so the counts last the run.
class WalletSettingWindow final : public QWidget {
    Q_OBJECT
public:
    // Loads the window from its design, showing the shop's current counts.
    explicit WalletSettingWindow(ShopHost& host);

    const WalletSettingWindowControls& ui() const { return m_ui; }

    // The help topic of the cheapest-price warning's Help button.
    static constexpr int kWarningHelpTopic = 60;

protected:
    // The close box hides the window like its buttons do, and drops the changes not yet set.
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void onCoinClicked(shop::MoneyKind kind);
    void onAllKindsClicked();
    void onClearClicked();
    void onSetClicked();
    bool keepSettingDespiteWarning();  // false on Cancel
    void showCounts();

    ShopHost& m_host;
    WalletSettingWindowControls m_ui;
};

}  // namespace ui
