// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shop's settings and the values of the current question, as the shop keeps them for the
// whole run. Everything is a number or a switch; texts are made where they are shown or spoken.

#include <array>
#include <cstdint>

namespace shop {

inline constexpr int kSlotCount = 3;
inline constexpr std::int16_t kListPlaces = 10;

// One of the three goods a question offers: a goods button and its price row.
struct GoodsSlot {
    std::int16_t goods = 0;       // index into kGoods
    std::int16_t shownPrice = 0;  // the price as shown, tax included when the tax is on
};

struct ShopState {
    // Settings, changed only through the menus and the wallet total button.
    std::int16_t priceStep = 10;  // 10 or 100
    bool taxOn = true;
    bool moneyHelp = false;
    bool showWalletTotal = false;

    // Read by the hint and explanation windows.
    std::int16_t price = 0;      // what the child has to pay
    bool priceChosen = false;    // price is that of goods on the screen the child chose
    bool paidTooLittle = false;  // a payment of this question was too small

    std::int16_t drawnGoods = 0;
    std::int16_t chosenSlot = 0;
    std::int16_t listCount = 0;  // purchases (and too small payments) of this series

    std::array<GoodsSlot, kSlotCount> goodsSlots{};
    bool pricesTaxed = true;  // the slots were drawn with the tax on: "円(税込)" beneath them

    std::int16_t questionStartTotal = 0;  // the wallet's total when the question began
    bool dealFromSetting = false;         // the wallet setting has counts: deal those
    std::int16_t cheapestPrice = 63;      // the cheapest price the level and the tax can show
};

}  // namespace shop
