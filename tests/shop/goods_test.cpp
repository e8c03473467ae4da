// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/goods.h"

#include <gtest/gtest.h>

#include <string_view>

#include "shop/money.h"

namespace shop {
namespace {

// Checks the goods table and the money facts. taxedPrice adds five percent and drops the fraction,
// so 1890 gives 1984.5, shown as 1984, and 19 stays 19. Each goods' dearest drawable price, one
// below highPrice, must stay under 2000 with tax. Each lowPrice must lie below its highPrice, and
// the smallest lowPrice must equal kCheapestPrice. Phrases must hold the ideographic space U+3000
// and no ASCII space, and no two may be equal. Filling every wallet kind to its most pieces totals
// 2220 yen, which fits a 16-bit count.
struct TaxCase {
    std::int16_t price;
    std::int16_t taxed;
};

TEST(TaxedPrice, RoundsTheFivePercentDown) {
    const TaxCase cases[] = {{0, 0},     {60, 63},    {100, 105},   {110, 115},
                             {150, 157}, {970, 1018}, {1890, 1984}, {1900, 1995},
                             {19, 19},   {20, 21},    {39, 40}};
    for (const TaxCase& c : cases) {
        EXPECT_EQ(taxedPrice(c.price), c.taxed) << c.price;
    }
}

TEST(TaxedPrice, EveryDrawablePriceStaysBelowTwoThousand) {
    for (const Goods& goods : kGoods) {
        EXPECT_LT(taxedPrice(static_cast<std::int16_t>(goods.highPrice - 1)), 2000) << goods.name;
    }
}

TEST(kGoods, CheapestPriceIsTheLowestLowPrice) {
    std::int16_t lowest = kGoods[0].lowPrice;
    for (const Goods& goods : kGoods) {
        EXPECT_LT(goods.lowPrice, goods.highPrice) << goods.name;
        lowest = std::min(lowest, goods.lowPrice);
    }
    EXPECT_EQ(lowest, kCheapestPrice);
}

TEST(kGoods, PhrasesUseTheIdeographicSpaceAndAreAllDifferent) {
    constexpr std::string_view kIdeographicSpace = "\u3000";
    for (std::size_t i = 0; i < kGoods.size(); ++i) {
        EXPECT_NE(kGoods[i].phrase.find(kIdeographicSpace), std::string_view::npos) << i;
        EXPECT_EQ(kGoods[i].phrase.find(' '), std::string_view::npos) << i;
        for (std::size_t j = i + 1; j < kGoods.size(); ++j) {
            EXPECT_NE(kGoods[i].phrase, kGoods[j].phrase) << i << " " << j;
        }
    }
    EXPECT_EQ(kGoods[8].phrase, "おいしい　グレープジュース");
    EXPECT_EQ(kGoods[6].name, "くつした");
    EXPECT_EQ(kGoods[7].name, "ほん");
}

TEST(MoneyKinds, WalletAtEveryLimitFitsSixteenBits) {
    int total = 0;
    for (const MoneyKind kind : kWalletKinds) {
        total += facts(kind).mostPieces * facts(kind).yen;
    }
    EXPECT_EQ(total, 2220);
}

}  // namespace
}  // namespace shop
