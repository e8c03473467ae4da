// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shop's settings and the values of the current question, as the main window keeps them for
// the whole run. Texts are held in the form the screen and the other windows read them.

#include <array>
#include <cstdint>
#include <string>

namespace shop {

inline constexpr int kSlotCount = 3;
inline constexpr std::int16_t kListPlaces = 10;

// One of the three goods offered by a question (goods button Command1(j) and price row Label2(j)).
struct GoodsSlot {
    std::int16_t Goods = 0;  // GoodsTable index (Syotmp(j))
    std::string PriceText;   // the price as shown, tax included when the tax is on
};

struct ShopState {
    // Settings, changed only through the menus and the もっているお金 button.
    std::int16_t PriceStep = 10;  // 10 or 100
    std::int16_t TaxMode = 1;     // 1 = tax on
    std::int16_t MoneyHelp = 0;
    std::int16_t ShowWalletTotal = 0;

    // Read by the hint and explanation windows.
    std::int16_t Nedan = 0;
    std::int16_t HintoFlag = 0;

    std::int16_t DrawnGoods = 0;
    std::int16_t ChosenSlot = 0;
    std::int16_t ListCount = 0;

    std::array<GoodsSlot, kSlotCount> Slots{};
    std::string UnitText;  // Label2(3..5): "円" or "円(税込)", the same for all three rows

    std::string Labtmpkane;  // question-start wallet total, decimal text
    std::string lblshoki;    // wallet-setting flag: holds no number until the first 設定
    // The cheapest price the level and the tax can show, as text: "63" at the start.
    std::string Labsaiyasu = "63";
};

}  // namespace shop
