// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The goods catalogue and the price rules that do not depend on a draw. Names repeat across
// entries; the child tells them apart by the picture of the same index and by the phrase.

#include <array>
#include <cstdint>
#include <string_view>

namespace shop {

struct Goods {
    std::string_view Name;
    std::int16_t LowPrice;   // lowest price the draw can give, before rounding to the level step
    std::int16_t HighPrice;  // exclusive: the draw never reaches it
    std::string_view Phrase;
};

inline constexpr int kGoodsCount = 10;

// The space inside each phrase is the full-width space U+3000.
inline constexpr std::array<Goods, kGoodsCount> GoodsTable{{
    {"ジュース", 100, 160, "サッパリとした　ジュース"},
    {"ケーキ", 120, 280, "おいしい　ケーキ"},
    {"ケーキ", 200, 350, "あまい　ケーキ"},
    {"けしごむ", 60, 150, "けしやすい　けしごむ"},
    {"けしごむ", 60, 200, "よくきえる　けしごむ"},
    {"けしごむ", 60, 150, "かおりのする　けしごむ"},
    {"くつした", 900, 1900, "よくにあう　くつした"},
    {"ほん", 380, 980, "おもしろい　ほん"},
    {"ジュース", 100, 160, "おいしい　グレープジュース"},
    {"ジュース", 100, 160, "おいしい　オレンジジュース"},
}};

// The lowest LowPrice of the table: the cheapest goods at the 10-yen level. At the 100-yen level
// the cheapest goods costs 100 (CheapestShownPrice).
inline constexpr std::int16_t CheapestPrice = 60;

constexpr bool IsGoods(int g) {
    return g >= 0 && g < kGoodsCount;
}

// The consumption tax of 5 %, rounded down, in integers so that no price is off by one yen.
constexpr std::int16_t TaxedPrice(std::int16_t p) {
    return static_cast<std::int16_t>(static_cast<int>(p) * 21 / 20);
}

}  // namespace shop
