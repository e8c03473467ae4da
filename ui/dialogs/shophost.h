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
    virtual QWidget* OwnerWindow() = 0;

    // Nedan, HintoFlag, the question-start total (Labtmpkane), the cheapest-price text
    // (Labsaiyasu) and the wallet setting's counts.
    virtual shop::Shop& ShopModel() = 0;

    // Hides かいせつ (Command6): the hint and explanation windows do so on loading.
    virtual void HideExplainButton() = 0;

    // Shows the tray frame (Frame6): the explanation window does so on closing.
    virtual void ShowTrayFrame() = 0;

    // Shows かえない (Command9): the wallet setting does so when every count is 0.
    virtual void ShowCannotBuyButton() = 0;

    // Opens the help file at a topic; nothing happens without a help file.
    virtual void OpenHelpTopic(int topic) = 0;
};

}  // namespace ui
