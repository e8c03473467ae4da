// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "scriptedrandom.h"
#include "shop/shop.h"
#include "shophost.h"

class QWidget;

namespace design {
class DesignedControls;
}

// The shop window as the dialog windows see it: a real shop with scripted draws, a plain widget as
// owner, and a record of every call the dialogs make on the shop window's controls.
class FakeShopHost final : public ui::ShopHost {
public:
    FakeShopHost();
    ~FakeShopHost() override;

    QWidget* OwnerWindow() override { return m_owner.get(); }
    shop::Shop& ShopModel() override { return m_shop; }
    void HideExplainButton() override { ++hideExplainButton; }
    void ShowTrayFrame() override { ++showTrayFrame; }
    void ShowCannotBuyButton() override { ++showCannotBuyButton; }
    void OpenHelpTopic(int topic) override { helpTopics.push_back(topic); }

    // Leaves Nedan at the given price the way a goods button does (60 to 1899 as drawn, up to
    // 1993 with the tax); the tax setting is back on afterwards. False when no goods has that
    // price.
    [[nodiscard]] bool SetNedan(int nedan);
    // Deals a random wallet of these counts for kinds 1 to 6, which sets Labtmpkane.
    void DealWallet(const std::array<int, 6>& counts);

    int hideExplainButton = 0;
    int showTrayFrame = 0;
    int showCannotBuyButton = 0;
    std::vector<int> helpTopics;

private:
    shop::ScriptedRandom m_random;
    shop::Shop m_shop;
    std::unique_ptr<QWidget> m_owner;  // last member: its windows go before the shop
};

// The shown state of a window's coin rows, one group per row (1000, 500, 100, 50, 10, 5, 1 yen),
// one character per slot: "1 1 11000 0 00000 0 0000". Slots are read as visible to their window.
QString RowPattern(const design::DesignedControls& controls, const std::array<int, 7>& rowSlots);
// The pattern of rows that show the given counts, each filled from slot 0.
QString RowPattern(const std::array<int, 7>& shown, const std::array<int, 7>& rowSlots);
// The name of slot `slot` of row `kind`: "Img1000", "Img100(3)".
QString SlotName(int kind, int slot);
