// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace shop {
class Shop;
}

namespace ui {

// What the dialog windows may see and touch of the shop window. They read the shop's values and
// write the few controls each of them is allowed to, and nothing else.
class ShopHost {
public:
    virtual ~ShopHost() = default;

    // The shop window, owner of the owned dialog windows and the window they centre over.
    virtual QWidget* ownerWindow() = 0;

    // The price, whether a payment was too small, the question-start total, the cheapest price
    // and the wallet setting's counts.
    virtual shop::Shop& shopModel() = 0;

    // Hides かいせつ: the hint and explanation windows do so on loading.
    virtual void hideExplainButton() = 0;

    // Shows the tray: the explanation window does so on closing.
    virtual void showTrayFrame() = 0;

    // Shows かえない: the wallet setting does so when every count is 0.
    virtual void showCannotBuyButton() = 0;

    // Opens the help file at a topic; nothing happens without a help file.
    virtual void openHelpTopic(int topic) = 0;
};

}  // namespace ui
