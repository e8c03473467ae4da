// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designedwindow.h"
#include "explanationwindowdesign.h"

namespace shop {
class Shop;
}

namespace ui {

// The explanation window (かいせつ): one right way to pay the current price, shown as coin
// pictures beside the price and the money held at the start of the question. Owned by the shop
// window and modeless; it opens again on the question of the moment. However it closes, the shop
// window gives the child the tray back (closed()).
class ExplanationWindow final : public DesignedWindow {
    Q_OBJECT
public:
    // Loads the window: creates it from its design over the shop window and runs its load steps.
    // The shop is only read.
    ExplanationWindow(const shop::Shop& shop, QWidget* owner);

    const ExplanationWindowControls& ui() const { return m_ui; }

signals:
    // The explanation is on screen: the button that opens it has done its part for the question.
    void explainButtonNoLongerNeeded();

protected:
    void opened() override;

private:
    void load();
    void showCoinBreakdown();
    void onCloseClicked();

    const shop::Shop& m_shop;
    ExplanationWindowControls m_ui;
};

}  // namespace ui
