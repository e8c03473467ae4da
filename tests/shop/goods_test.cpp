// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/goods.h"

#include <gtest/gtest.h>

#include <string_view>

#include "shop/money.h"

namespace shop {
namespace {

struct TaxCase {
    std::int16_t price;
    std::int16_t taxed;
};

TEST(TaxedPrice, RoundsTheFivePercentDown) {
    const TaxCase cases[] = {{0, 0},     {60, 63},    {100, 105},   {110, 115},
                             {150, 157}, {970, 1018}, {1890, 1984}, {1900, 1995},
                             {19, 19},   {20, 21},    {39, 40}};
    for (const TaxCase& c : cases) {
        EXPECT_EQ(TaxedPrice(c.price), c.taxed) << c.price;
    }
}

TEST(TaxedPrice, EveryDrawablePriceStaysBelowTwoThousand) {
    for (const Goods& goods : GoodsTable) {
        EXPECT_LT(TaxedPrice(static_cast<std::int16_t>(goods.HighPrice - 1)), 2000) << goods.Name;
    }
}

TEST(GoodsTable, CheapestPriceIsTheLowestLowPrice) {
    std::int16_t lowest = GoodsTable[0].LowPrice;
    for (const Goods& goods : GoodsTable) {
        EXPECT_LT(goods.LowPrice, goods.HighPrice) << goods.Name;
        lowest = std::min(lowest, goods.LowPrice);
    }
    EXPECT_EQ(lowest, CheapestPrice);
}

TEST(GoodsTable, PhrasesUseTheIdeographicSpaceAndAreAllDifferent) {
    constexpr std::string_view kIdeographicSpace = "\u3000";
    for (std::size_t i = 0; i < GoodsTable.size(); ++i) {
        EXPECT_NE(GoodsTable[i].Phrase.find(kIdeographicSpace), std::string_view::npos) << i;
        EXPECT_EQ(GoodsTable[i].Phrase.find(' '), std::string_view::npos) << i;
        for (std::size_t j = i + 1; j < GoodsTable.size(); ++j) {
            EXPECT_NE(GoodsTable[i].Phrase, GoodsTable[j].Phrase) << i << " " << j;
        }
    }
    EXPECT_EQ(GoodsTable[8].Phrase, "おいしい　グレープジュース");
    EXPECT_EQ(GoodsTable[6].Name, "くつした");
    EXPECT_EQ(GoodsTable[7].Name, "ほん");
}

TEST(KindLimit, WalletAtEveryLimitFitsSixteenBits) {
    int total = 0;
    for (int k = kFirstWalletKind; k <= kLastKind; ++k) {
        total += KindLimit[k] * DenominationTable[k];
    }
    EXPECT_EQ(total, 2220);
}

}  // namespace
}  // namespace shop
