// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/question.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "scriptedrandom.h"
#include "seededrandom.h"
#include "shop/goods.h"
#include "shop/numbertext.h"
#include "shop/shop.h"

namespace shop {
namespace {

TEST(QuestionSetUp, TakesRandomNumbersInOrderReseedGoodsPriceThenTheDeal) {
    ScriptedRandom random{// slot 0: eraser 3, slot 1: juice 9, slot 2: book
                          0.35, 0.5, 0.95, 0.999, 0.6, 0.0,
                          // deal: 500 (a, b), 100 (a, b), 50, 10, 5, 1
                          0.2, 0.7, 0.7, 0.95, 0.9, 0.99, 0.1, 0.5};
    Shop shop(random);
    const QuestionSignals signals = shop.SetUpQuestion();

    EXPECT_EQ(random.Reseeds(), 4u);
    EXPECT_EQ(random.Left(), 0u);
    EXPECT_FALSE(random.RanDry());

    const ShopState& state = shop.State();
    EXPECT_EQ(state.Slots[0].Goods, 3);
    EXPECT_EQ(state.Slots[0].PriceText, "105");  // 105 drawn, 100 at step 10, taxed
    EXPECT_EQ(state.Slots[1].Goods, 9);
    EXPECT_EQ(state.Slots[1].PriceText, "157");  // 159 drawn, 150, taxed
    EXPECT_EQ(state.Slots[2].Goods, 7);
    EXPECT_EQ(state.Slots[2].PriceText, "399");  // 380, taxed
    EXPECT_EQ(state.UnitText, "円(税込)");
    // Until a goods button is pressed, Nedan is slot 2's price before tax.
    EXPECT_EQ(state.Nedan, 380);
    EXPECT_EQ(state.DrawnGoods, 7);

    const char* const expected[] = {"", "1", "5", "1", "10", "0", "5"};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(shop.GetWallet().Text(k), expected[k]) << k;
        EXPECT_EQ(shop.Money().StartText(k), expected[k]) << k;
    }
    EXPECT_EQ(shop.WalletTotal(), 1155);
    EXPECT_EQ(state.Labtmpkane, "1155");
    EXPECT_FALSE(signals.OfferRechoose);
    EXPECT_FALSE(signals.CannotBuy);
}

TEST(QuestionSetUp, DealWritesEachWalletKindOnceInOrder) {
    SeededRandom random(7);
    Shop shop(random);
    std::vector<std::pair<Side, int>> writes;
    shop.SetCountListener([&writes](Side side, int kind) { writes.emplace_back(side, kind); });
    shop.SetUpQuestion();
    std::vector<std::pair<Side, int>> expected;
    for (int k = 1; k <= 6; ++k) {
        expected.emplace_back(Side::Wallet, k);
    }
    EXPECT_EQ(writes, expected);
}

struct PriceCase {
    const char* what;
    std::int16_t step;
    std::int16_t tax;
    double goodsDraw;
    double priceDraw;
    const char* priceText;
    const char* unit;
};

TEST(DrawSlot, PriceForLevelAndTax) {
    const PriceCase cases[] = {
        {"eraser 60 at step 100 becomes 100", 100, 0, 0.35, 0.0, "100", "円"},
        {"eraser 60 at step 100, taxed", 100, 1, 0.35, 0.0, "105", "円(税込)"},
        {"eraser 60 at step 10", 10, 0, 0.35, 0.0, "60", "円"},
        {"eraser 60 at step 10, taxed", 10, 1, 0.35, 0.0, "63", "円(税込)"},
        {"juice 159 at step 10", 10, 0, 0.05, 0.999, "150", "円"},
        {"cake 1 279 at step 100", 100, 0, 0.15, 0.999, "200", "円"},
        {"cake 2 349 at step 10, taxed", 10, 1, 0.25, 0.999, "357", "円(税込)"},
    };
    for (const PriceCase& c : cases) {
        ScriptedRandom random{c.goodsDraw, c.priceDraw};
        ShopState state;
        state.PriceStep = c.step;
        state.TaxMode = c.tax;
        DrawSlot(0, DrawMode::SetUp, state, random);
        EXPECT_EQ(state.Slots[0].PriceText, c.priceText) << c.what;
        EXPECT_EQ(state.UnitText, c.unit) << c.what;
        EXPECT_EQ(random.Reseeds(), 1u) << c.what;
    }
}

struct Range {
    int low;
    int high;
};

// Lowest and dearest price before tax each goods can show, per level.
struct LevelRanges {
    std::int16_t step;
    Range goods[10];
};

constexpr LevelRanges kLevelRanges[] = {
    {10,
     {{100, 150},
      {120, 270},
      {200, 340},
      {60, 140},
      {60, 190},
      {60, 140},
      {900, 1890},
      {380, 970},
      {100, 150},
      {100, 150}}},
    {100,
     {{100, 100},
      {100, 200},
      {200, 300},
      {100, 100},
      {100, 100},
      {100, 100},
      {900, 1800},
      {300, 900},
      {100, 100},
      {100, 100}}},
};

TEST(DrawSlot, ManySeededDrawsStayInRangeOnTheStepAndReachBothEnds) {
    for (const LevelRanges& level : kLevelRanges) {
        for (const std::int16_t tax : {std::int16_t{0}, std::int16_t{1}}) {
            SeededRandom random(1000u + static_cast<unsigned>(level.step) + tax);
            Shop shop(random);
            shop.SetPriceStep(level.step);
            shop.SetTaxMode(tax);
            int lowest[10];
            int dearest[10];
            std::fill(std::begin(lowest), std::end(lowest), 1 << 20);
            std::fill(std::begin(dearest), std::end(dearest), -1);
            for (int draw = 0; draw < 6000; ++draw) {
                const int j = draw % 3;
                shop.DrawSlot(j, DrawMode::Redraw);
                const ShopState& state = shop.State();
                const int g = state.Slots[j].Goods;
                ASSERT_TRUE(IsGoods(g));
                ASSERT_EQ(state.DrawnGoods, g);
                const std::int16_t p = state.Nedan;
                ASSERT_EQ(p % level.step, 0) << p;
                ASSERT_LT(p, GoodsTable[g].HighPrice);
                ASSERT_EQ(state.Slots[j].PriceText, WriteNumber(tax == 1 ? TaxedPrice(p) : p));
                lowest[g] = std::min<int>(lowest[g], p);
                dearest[g] = std::max<int>(dearest[g], p);
            }
            for (int g = 0; g < 10; ++g) {
                EXPECT_EQ(lowest[g], level.goods[g].low) << "goods " << g << " step " << level.step;
                EXPECT_EQ(dearest[g], level.goods[g].high)
                    << "goods " << g << " step " << level.step;
            }
        }
    }
}

TEST(DrawSlot, SetUpOffersSocksOrBookInSlotTwoAndRedrawOffersAllGoodsEverywhere) {
    SeededRandom random(99);
    Shop shop(random);
    std::set<int> setUp[3];
    std::set<int> redraw[3];
    for (int i = 0; i < 600; ++i) {
        shop.SetUpQuestion();
        for (int j = 0; j < 3; ++j) {
            setUp[j].insert(shop.State().Slots[j].Goods);
        }
        shop.RedrawGoods();
        for (int j = 0; j < 3; ++j) {
            redraw[j].insert(shop.State().Slots[j].Goods);
        }
    }
    EXPECT_EQ(setUp[2], (std::set<int>{6, 7}));
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(redraw[j].size(), 10u) << "slot " << j;
    }
    EXPECT_EQ(setUp[0].size(), 10u);
    EXPECT_EQ(setUp[1].size(), 10u);
}

TEST(DrawSlot, RedrawLeavesWalletSnapshotAndHintoFlagAlone) {
    SeededRandom random(5);
    Shop shop(random);
    shop.SetUpQuestion();
    shop.ChooseGoods(0);
    shop.SetHintoFlag();
    const std::string walletBefore = shop.GetWallet().Text(2);
    const std::string totalBefore = shop.State().Labtmpkane;
    const std::size_t reseedsBefore = random.Reseeds();

    shop.RedrawGoods();
    EXPECT_EQ(random.Reseeds(), reseedsBefore + 3);
    EXPECT_EQ(shop.GetWallet().Text(2), walletBefore);
    EXPECT_EQ(shop.State().Labtmpkane, totalBefore);
    EXPECT_EQ(shop.State().HintoFlag, 1);
    // A goods button pressed afterwards charges the new price.
    EXPECT_EQ(shop.ChooseGoods(1), ReadNumber(shop.State().Slots[1].PriceText));
}

TEST(DealWallet, RandomWalletStaysInItsLimitsAndGivesA500CoinOnceInFour) {
    SeededRandom random(31337);
    Shop shop(random);
    constexpr int kDeals = 20000;
    int with500 = 0;
    int hundredsSum = 0;
    std::array<int, 7> highest{};
    for (int i = 0; i < kDeals; ++i) {
        shop.DealWallet();
        for (int k = 1; k <= 6; ++k) {
            const int count = shop.GetWallet().Count(k);
            ASSERT_GE(count, 0);
            highest[k] = std::max(highest[k], count);
            ASSERT_EQ(shop.Money().StartText(k), shop.GetWallet().Text(k));
        }
        ASSERT_LE(shop.WalletTotal(), 1665);
        ASSERT_EQ(shop.State().Labtmpkane, WriteNumber(shop.WalletTotal()));
        with500 += shop.GetWallet().Count(1);
        hundredsSum += shop.GetWallet().Count(2);
    }
    EXPECT_EQ(highest, (std::array<int, 7>{0, 1, 10, 1, 10, 1, 10}));
    // 1 in 4, five standard deviations either side.
    EXPECT_NEAR(static_cast<double>(with500) / kDeals, 0.25, 0.016);
    // Half of the 100-yen draws are halved: mean (5 + 25 / 11) / 2.
    EXPECT_NEAR(static_cast<double>(hundredsSum) / kDeals, (5.0 + 25.0 / 11.0) / 2.0, 0.08);
}

TEST(DealWallet, FromTheWalletSettingOnceTheFlagIsSet) {
    ScriptedRandom random;
    Shop shop(random);
    shop.Setting().AllKinds();
    shop.ApplyWalletSetting();
    shop.ClearTray();
    shop.Setting().Click(1);  // a change in the window that was never set is not dealt
    shop.DealWallet();
    EXPECT_EQ(random.Reseeds(), 1u);
    EXPECT_EQ(random.Draws(), 0u);
    const char* const expected[] = {"", "1", "4", "1", "4", "1", "4"};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(shop.GetWallet().Text(k), expected[k]);
        EXPECT_EQ(shop.Money().StartText(k), expected[k]);
    }
    EXPECT_EQ(shop.State().Labtmpkane, "999");
    EXPECT_EQ(shop.WalletTotal(), 999);
}

TEST(DealWallet, AllZeroSettingBringsBackTheRandomWallet) {
    SeededRandom random(3);
    Shop shop(random);
    shop.Setting().Clear();
    shop.ApplyWalletSetting();
    EXPECT_EQ(shop.State().lblshoki, "0");
    int nonZero = 0;
    for (int i = 0; i < 20; ++i) {
        shop.DealWallet();
        nonZero += shop.WalletTotal() > 0 ? 1 : 0;
    }
    EXPECT_GT(nonZero, 15);
}

struct SignalCase {
    std::int16_t tax;
    const char* prices[3];
    std::int16_t wallet;
    bool offerRechoose;
    bool cannotBuy;
};

TEST(Signals, Boundaries) {
    const SignalCase cases[] = {
        {1, {"105", "210", "1050"}, 104, true, false},
        {1, {"105", "210", "1050"}, 105, false, false},
        {1, {"63", "63", "945"}, 62, true, true},
        {1, {"63", "63", "945"}, 63, false, false},
        {0, {"60", "60", "900"}, 59, true, true},
        {0, {"60", "60", "900"}, 60, false, false},
        {0, {"100", "100", "900"}, 60, true, false},
        {1, {"105", "105", "945"}, 0, true, true},
        {1, {"1995", "1984", "945"}, 945, false, false},
    };
    for (const SignalCase& c : cases) {
        ShopState state;
        state.TaxMode = c.tax;
        for (int j = 0; j < 3; ++j) {
            state.Slots[j].PriceText = c.prices[j];
        }
        const QuestionSignals signals = ComputeSignals(state, c.wallet);
        EXPECT_EQ(signals.OfferRechoose, c.offerRechoose) << "wallet " << c.wallet;
        EXPECT_EQ(signals.CannotBuy, c.cannotBuy) << "wallet " << c.wallet;
    }
}

struct CheapestCase {
    std::int16_t step;
    std::int16_t tax;
    std::int16_t cheapest;
};

// At the 100-yen level the cheapest goods costs 100 (105 with the tax): a wallet of 60 to 99 yen
// could buy nothing, so かえない must show there too.
TEST(Signals, CheapestPriceFollowsTheLevel) {
    const CheapestCase cases[] = {{10, 1, 63}, {10, 0, 60}, {100, 1, 105}, {100, 0, 100}};
    for (const CheapestCase& c : cases) {
        EXPECT_EQ(CheapestShownPrice(c.tax, c.step), c.cheapest) << c.step << " " << c.tax;
        ShopState state;
        state.PriceStep = c.step;
        state.TaxMode = c.tax;
        EXPECT_TRUE(ComputeSignals(state, static_cast<std::int16_t>(c.cheapest - 1)).CannotBuy)
            << c.step << " " << c.tax;
        EXPECT_FALSE(ComputeSignals(state, c.cheapest).CannotBuy) << c.step << " " << c.tax;
    }
}

// The cheapest price agrees with the draw itself: no value of any goods' range gives less.
TEST(Signals, NoDrawIsCheaperThanTheCheapestPrice) {
    for (const std::int16_t step : {std::int16_t{10}, std::int16_t{100}}) {
        bool reached = false;
        for (const Goods& goods : GoodsTable) {
            for (int value = goods.LowPrice; value < goods.HighPrice; ++value) {
                const std::int16_t price = StepPrice(value, step);
                EXPECT_GE(price, CheapestShownPrice(0, step));
                reached = reached || price == CheapestShownPrice(0, step);
            }
        }
        EXPECT_TRUE(reached) << step;
    }
}

TEST(Settings, TaxSwitchRewritesTheCheapestPriceTextButNoShownPrice) {
    ScriptedRandom random{0.35, 0.0, 0.35, 0.0, 0.0, 0.0};
    Shop shop(random);
    EXPECT_EQ(shop.State().Labsaiyasu, "63");
    shop.DrawSlot(0, DrawMode::SetUp);
    EXPECT_EQ(shop.State().Slots[0].PriceText, "63");
    shop.SetTaxMode(0);
    EXPECT_EQ(shop.State().Labsaiyasu, "60");
    EXPECT_EQ(shop.State().Slots[0].PriceText, "63");
    EXPECT_EQ(shop.State().UnitText, "円(税込)");
    shop.DrawSlot(1, DrawMode::SetUp);
    EXPECT_EQ(shop.State().Slots[1].PriceText, "60");
    EXPECT_EQ(shop.State().UnitText, "円");
    shop.SetTaxMode(1);
    EXPECT_EQ(shop.State().Labsaiyasu, "63");
}

TEST(Settings, LevelRewritesTheCheapestPriceText) {
    ScriptedRandom random;
    Shop shop(random);
    shop.SetPriceStep(100);
    EXPECT_EQ(shop.State().Labsaiyasu, "105");
    shop.SetTaxMode(0);
    EXPECT_EQ(shop.State().Labsaiyasu, "100");
    shop.SetPriceStep(10);
    EXPECT_EQ(shop.State().Labsaiyasu, "60");
}

}  // namespace
}  // namespace shop
