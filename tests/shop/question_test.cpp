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
#include "shop/shoptexts.h"

namespace shop {
namespace {

// Tests question set-up in Shop and the free functions it builds on. drawSlot picks a goods and a
// price for one slot, dealWallet fills the wallet, and computeSignals compares the wallet with the
// prices. ScriptedRandom replays a fixed list and counts reseeds and draws, so each value can be
// traced; SeededRandom gives long repeatable runs for the range and rate checks. startQuestion
// reseeds once per slot and once for the deal, and takes two numbers per slot before the wallet's
// draws. The settings tests check how priceStep and taxOn move cheapestPrice without changing
// prices already shown.
TEST(QuestionSetUp, TakesRandomNumbersInOrderReseedGoodsPriceThenTheDeal) {
    ScriptedRandom random{// slot 0: eraser 3, slot 1: juice 9, slot 2: book
                          0.35, 0.5, 0.95, 0.999, 0.6, 0.0,
                          // deal: 500 (a, b), 100 (a, b), 50, 10, 5, 1
                          0.2, 0.7, 0.7, 0.95, 0.9, 0.99, 0.1, 0.5};
    Shop shop(random);
    const QuestionSignals signals = shop.startQuestion();

    // Four reseeds are one per slot plus one for the deal. left() of 0 with ranDry false means all
    // fourteen numbers were used and no draw found the list empty.
    EXPECT_EQ(random.reseeds(), 4u);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_FALSE(random.ranDry());

    const ShopState& state = shop.state();
    EXPECT_EQ(state.goodsSlots[0].goods, 3);
    EXPECT_EQ(state.goodsSlots[0].shownPrice, 105);  // 105 drawn, 100 at step 10, taxed
    EXPECT_EQ(state.goodsSlots[1].goods, 9);
    EXPECT_EQ(state.goodsSlots[1].shownPrice, 157);  // 159 drawn, 150, taxed
    EXPECT_EQ(state.goodsSlots[2].goods, 7);
    EXPECT_EQ(state.goodsSlots[2].shownPrice, 399);  // 380, taxed
    EXPECT_TRUE(state.pricesTaxed);
    // Until a goods button is pressed, the price is slot 2's price before tax.
    EXPECT_EQ(state.price, 380);
    // drawnGoods holds the goods of the last slot drawn, here slot 2.
    EXPECT_EQ(state.drawnGoods, 7);

    // The deal gives one 500, five 100s, one 50, ten 10s, no 5 and five 1s. The note row stays 0,
    // and 500+500+50+100+5 = 1155.
    const KindCounts expected{0, 1, 5, 1, 10, 0, 5};
    for (const MoneyKind kind : kWalletKinds) {
        EXPECT_EQ(shop.wallet().count(kind), expected[kind]) << indexOf(kind);
        EXPECT_EQ(shop.money().startCount(kind), expected[kind]) << indexOf(kind);
    }
    EXPECT_EQ(shop.walletTotal(), 1155);
    EXPECT_EQ(state.questionStartTotal, 1155);
    // 1155 covers both the lowest shown price, 105, and the cheapest possible price, 63, so
    // neither signal is raised.
    EXPECT_FALSE(signals.offerRechoose);
    EXPECT_FALSE(signals.cannotBuy);
}

TEST(QuestionSetUp, DealWritesEachWalletKindOnceInOrder) {
    SeededRandom random(7);
    Shop shop(random);
    std::vector<std::pair<Side, MoneyKind>> writes;
    // The listener records each count write together with the side it hits.
    shop.setCountListener(
        [&writes](Side side, MoneyKind kind) { writes.emplace_back(side, kind); });
    shop.startQuestion();
    std::vector<std::pair<Side, MoneyKind>> expected;
    for (const MoneyKind kind : kWalletKinds) {
        expected.emplace_back(Side::Wallet, kind);
    }
    // The deal writes nothing on the tray side and writes each wallet kind exactly once, in
    // kWalletKinds order.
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
    // At step 100 a value below one step rises to 100, as the eraser's 60 does, while larger
    // values fall to the step below, so 279 shows 200. At step 10, 159 shows 150. With tax on, the
    // unit reads 円(税込).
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
        state.priceStep = c.step;
        state.taxOn = c.tax == 1;
        // SetUp mode on slot 0 takes exactly the two scripted numbers, goods first and then price,
        // and reseeds once.
        drawSlot(0, DrawMode::SetUp, state, random);
        EXPECT_EQ(writeNumber(state.goodsSlots[0].shownPrice), c.priceText) << c.what;
        EXPECT_EQ(priceUnit(state.pricesTaxed), c.unit) << c.what;
        EXPECT_EQ(random.reseeds(), 1u) << c.what;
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

// Indexed by goods number. At step 100 the goods with low prices collapse to a single 100, because
// values under one step rise to it.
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
            // Each level and tax pair gets its own seed, so the four runs draw different
            // sequences.
            SeededRandom random(1000u + static_cast<unsigned>(level.step) + tax);
            ShopState state;
            state.priceStep = level.step;
            state.taxOn = tax == 1;
            int lowest[10];
            int dearest[10];
            // The sentinels lie above and below any price, so the first draw of a goods sets both
            // its bounds.
            std::fill(std::begin(lowest), std::end(lowest), 1 << 20);
            std::fill(std::begin(dearest), std::end(dearest), -1);
            for (int draw = 0; draw < 6000; ++draw) {
                const int j = draw % 3;
                // Slots 0, 1 and 2 take turns in Redraw mode, which may put any goods in any slot.
                drawSlot(j, DrawMode::Redraw, state, random);
                const int g = state.goodsSlots[j].goods;
                ASSERT_TRUE(isGoods(g));
                ASSERT_EQ(state.drawnGoods, g);
                const std::int16_t p = state.price;
                ASSERT_EQ(p % level.step, 0) << p;
                ASSERT_LT(p, kGoods[g].highPrice);
                // With tax on, the shown price is taxedPrice of the stepped price; with tax off
                // the two are equal.
                ASSERT_EQ(state.goodsSlots[j].shownPrice, tax == 1 ? taxedPrice(p) : p);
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
        shop.startQuestion();
        for (int j = 0; j < 3; ++j) {
            setUp[j].insert(shop.state().goodsSlots[j].goods);
        }
        shop.redrawGoods();
        for (int j = 0; j < 3; ++j) {
            redraw[j].insert(shop.state().goodsSlots[j].goods);
        }
    }
    // At set-up slot 2 only ever holds goods 6 or 7, while slots 0 and 1 and every redrawn slot
    // reach all ten goods.
    EXPECT_EQ(setUp[2], (std::set<int>{6, 7}));
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(redraw[j].size(), 10u) << "slot " << j;
    }
    EXPECT_EQ(setUp[0].size(), 10u);
    EXPECT_EQ(setUp[1].size(), 10u);
}

TEST(DrawSlot, RedrawLeavesWalletSnapshotAndPaidTooLittleAlone) {
    SeededRandom random(5);
    Shop shop(random);
    shop.startQuestion();
    shop.choose(0);
    // An empty tray pays too little; the test then checks that redrawing keeps this flag.
    ASSERT_EQ(shop.pay().outcome, Outcome::NotEnough);  // an empty tray
    const std::int16_t walletBefore = shop.wallet().count(MoneyKind::coin100);
    const std::int16_t totalBefore = shop.state().questionStartTotal;
    const std::size_t reseedsBefore = random.reseeds();

    shop.redrawGoods();
    // A redraw reseeds three times, once per slot, and deals no wallet.
    EXPECT_EQ(random.reseeds(), reseedsBefore + 3);
    EXPECT_EQ(shop.wallet().count(MoneyKind::coin100), walletBefore);
    EXPECT_EQ(shop.state().questionStartTotal, totalBefore);
    EXPECT_TRUE(shop.state().paidTooLittle);
    // A goods button pressed afterwards charges the new price.
    EXPECT_EQ(shop.choose(1), shop.state().goodsSlots[1].shownPrice);
}

TEST(DealWallet, RandomWalletStaysInItsLimitsAndGivesA500CoinOnceInFour) {
    SeededRandom random(31337);
    ShopState state;
    WalletTray money;
    const WalletSetting setting;
    constexpr int kDeals = 20000;
    int with500 = 0;
    int hundredsSum = 0;
    KindCounts highest{};
    for (int i = 0; i < kDeals; ++i) {
        dealWallet(state, money, setting, random);
        for (const MoneyKind kind : kWalletKinds) {
            const std::int16_t count = money.getWallet().count(kind);
            ASSERT_GE(count, 0);
            highest[kind] = std::max(highest[kind], count);
            ASSERT_EQ(money.startCount(kind), money.getWallet().count(kind));
        }
        // 1665 = 500+1000+50+100+5+10, every kind at its highest count.
        ASSERT_LE(money.getWallet().total(), 1665);
        ASSERT_EQ(state.questionStartTotal, money.getWallet().total());
        with500 += money.getWallet().count(MoneyKind::coin500);
        hundredsSum += money.getWallet().count(MoneyKind::coin100);
    }
    // Every kind reaches its highest count during the run, and the note is never dealt.
    EXPECT_EQ(highest, (KindCounts{0, 1, 10, 1, 10, 1, 10}));
    // 1 in 4, five standard deviations either side.
    EXPECT_NEAR(static_cast<double>(with500) / kDeals, 0.25, 0.016);
    // Half of the 100-yen draws are halved: mean (5 + 25 / 11) / 2.
    EXPECT_NEAR(static_cast<double>(hundredsSum) / kDeals, (5.0 + 25.0 / 11.0) / 2.0, 0.08);
}

TEST(DealWallet, FromTheWalletSettingOnceTheFlagIsSet) {
    ScriptedRandom random;
    ShopState state;
    WalletTray money;
    WalletSetting setting;
    setting.allKinds();
    state.dealFromSetting = true;
    // allKinds fills the setting, and the extra click on the 500 coin raises it to 2, above the
    // random deal's highest count of 1.
    setting.click(MoneyKind::coin500);  // counts of the window are read when the question is dealt
    dealWallet(state, money, setting, random);
    EXPECT_EQ(random.reseeds(), 1u);
    // A deal from the setting still reseeds once but draws no number.
    EXPECT_EQ(random.draws(), 0u);
    const KindCounts expected{0, 2, 4, 1, 4, 1, 4};
    for (const MoneyKind kind : kWalletKinds) {
        EXPECT_EQ(money.getWallet().count(kind), expected[kind]);
        EXPECT_EQ(money.startCount(kind), expected[kind]);
    }
    // 1000+400+50+40+5+4 = 1499.
    EXPECT_EQ(state.questionStartTotal, 1499);
    EXPECT_EQ(money.getWallet().total(), 1499);
}

TEST(DealWallet, AllZeroSettingBringsBackTheRandomWallet) {
    SeededRandom random(3);
    Shop shop(random);
    shop.setting().clear();
    // Applying a setting whose counts are all zero turns dealFromSetting off.
    shop.applyWalletSetting();
    EXPECT_FALSE(shop.state().dealFromSetting);
    int nonZero = 0;
    for (int i = 0; i < 20; ++i) {
        shop.startQuestion();
        nonZero += shop.walletTotal() > 0 ? 1 : 0;
    }
    // The bound allows a few random wallets that total 0.
    EXPECT_GT(nonZero, 15);
}

struct SignalCase {
    std::int16_t tax;
    std::int16_t prices[3];
    std::int16_t wallet;
    bool offerRechoose;
    bool cannotBuy;
};

TEST(Signals, Boundaries) {
    // offerRechoose is raised when the wallet is below the lowest of the three shown prices, for
    // example 104 against 105. cannotBuy is raised when the wallet is below the cheapest possible
    // price for the tax and the default step. So a wallet of 60 against untaxed prices of 100
    // offers a redraw but can still buy.
    const SignalCase cases[] = {
        {1, {105, 210, 1050}, 104, true, false},   {1, {105, 210, 1050}, 105, false, false},
        {1, {63, 63, 945}, 62, true, true},        {1, {63, 63, 945}, 63, false, false},
        {0, {60, 60, 900}, 59, true, true},        {0, {60, 60, 900}, 60, false, false},
        {0, {100, 100, 900}, 60, true, false},     {1, {105, 105, 945}, 0, true, true},
        {1, {1995, 1984, 945}, 945, false, false},
    };
    for (const SignalCase& c : cases) {
        ShopState state;
        state.taxOn = c.tax == 1;
        for (int j = 0; j < 3; ++j) {
            state.goodsSlots[j].shownPrice = c.prices[j];
        }
        const QuestionSignals signals = computeSignals(state, c.wallet);
        EXPECT_EQ(signals.offerRechoose, c.offerRechoose) << "wallet " << c.wallet;
        EXPECT_EQ(signals.cannotBuy, c.cannotBuy) << "wallet " << c.wallet;
    }
}

struct CheapestCase {
    std::int16_t step;
    bool taxOn;
    std::int16_t cheapest;
};

// At the 100-yen level the cheapest goods costs 100 (105 with the tax): a wallet of 60 to 99 yen
// could buy nothing, so かえない must show there too.
TEST(Signals, CheapestPriceFollowsTheLevel) {
    const CheapestCase cases[] = {
        {10, true, 63}, {10, false, 60}, {100, true, 105}, {100, false, 100}};
    for (const CheapestCase& c : cases) {
        EXPECT_EQ(cheapestShownPrice(c.taxOn, c.step), c.cheapest) << c.step << " " << c.taxOn;
        ShopState state;
        state.priceStep = c.step;
        state.taxOn = c.taxOn;
        // One yen under the cheapest price raises cannotBuy, and the cheapest price itself does
        // not.
        EXPECT_TRUE(computeSignals(state, static_cast<std::int16_t>(c.cheapest - 1)).cannotBuy)
            << c.step << " " << c.taxOn;
        EXPECT_FALSE(computeSignals(state, c.cheapest).cannotBuy) << c.step << " " << c.taxOn;
    }
}

// The cheapest price agrees with the draw itself: no value of any goods' range gives less.
TEST(Signals, NoDrawIsCheaperThanTheCheapestPrice) {
    for (const std::int16_t step : {std::int16_t{10}, std::int16_t{100}}) {
        bool reached = false;
        for (const Goods& goods : kGoods) {
            // Every integer in [lowPrice, highPrice) is stepped. None falls below the untaxed
            // cheapest price, and at least one value reaches it.
            for (int value = goods.lowPrice; value < goods.highPrice; ++value) {
                const std::int16_t price = stepPrice(value, step);
                EXPECT_GE(price, cheapestShownPrice(false, step));
                reached = reached || price == cheapestShownPrice(false, step);
            }
        }
        EXPECT_TRUE(reached) << step;
    }
}

TEST(Settings, LevelChangesTheCheapestPrice) {
    ScriptedRandom random;
    Shop shop(random);
    // Tax starts on, so step 100 gives 105; with tax off it gives 100, and at step 10 it gives 60.
    shop.setPriceStep(100);
    EXPECT_EQ(shop.state().cheapestPrice, 105);
    shop.setTaxOn(false);
    EXPECT_EQ(shop.state().cheapestPrice, 100);
    shop.setPriceStep(10);
    EXPECT_EQ(shop.state().cheapestPrice, 60);
}

TEST(Settings, TaxSwitchChangesTheCheapestPriceButNoShownPrice) {
    // Each redrawGoods takes six numbers, goods then price for each slot. 0.35 followed by 0.0
    // draws the eraser at 60, which shows as 63 with tax.
    ScriptedRandom random{0.35, 0.0, 0.35, 0.0, 0.0, 0.0, 0.35, 0.0, 0.35, 0.0, 0.0, 0.0};
    Shop shop(random);
    EXPECT_EQ(shop.state().cheapestPrice, 63);
    shop.redrawGoods();
    EXPECT_EQ(shop.state().goodsSlots[0].shownPrice, 63);
    shop.setTaxOn(false);
    EXPECT_EQ(shop.state().cheapestPrice, 60);
    // Turning tax off leaves the shown prices and their taxed unit as they are until the next
    // redraw.
    EXPECT_EQ(shop.state().goodsSlots[0].shownPrice, 63);
    EXPECT_EQ(priceUnit(shop.state().pricesTaxed), "円(税込)");
    shop.redrawGoods();
    // After the redraw the same draw shows an untaxed 60, and the unit drops the tax mark.
    EXPECT_EQ(shop.state().goodsSlots[1].shownPrice, 60);
    EXPECT_EQ(priceUnit(shop.state().pricesTaxed), "円");
    shop.setTaxOn(true);
    EXPECT_EQ(shop.state().cheapestPrice, 63);
}

}  // namespace
}  // namespace shop
