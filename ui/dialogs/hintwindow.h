// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designedwindow.h"
#include "hintwindowdesign.h"

namespace shop {
class Shop;
}

namespace ui {

// The hint window (ヒント): shows an amount as notes and coins, at first the current price.
// Until a payment of the question has been too small the child may type any amount up to 2000
// yen and convert it (変換). Owned by the shop window and modeless; closing ends what the child did
// in it, and it opens again on the price of the moment.
class HintWindow final : public DesignedWindow {
    Q_OBJECT
public:
    // Loads the window: creates it from its design over the shop window and runs its load steps,
    // the first conversion included. The shop is only read.
    HintWindow(const shop::Shop& shop, QWidget* owner);

    const HintWindowControls& ui() const { return m_ui; }

signals:
    // With the hint on screen the explanation is no longer offered for this question.
    void explainButtonNoLongerNeeded();

protected:
    void opened() override;

private:
    void load();
    void onConvertClicked();
    void onCloseClicked();
    void showLimitMessage();

    const shop::Shop& m_shop;
    HintWindowControls m_ui;
};

}  // namespace ui
