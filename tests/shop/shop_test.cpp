// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scriptedrandom.h"
#include "seededrandom.h"
#include "shop/judgement.h"
#include "shop/money.h"
#include "shop/shoptexts.h"

namespace shop {
namespace {

// Whole questions played the way the main window drives the shop, step by step.
class ShopPlay : public ::testing::Test {
protected:
    // The 全種 wallet (999 yen) for every question, so that any price below 1000 can be paid.
    static void useAllKindsWallet(Shop& shop) {
        shop.setting().allKinds();
        shop.applyWalletSetting();
    }

    // Every count at its highest (2220 yen): any price the shop draws can be paid exactly.
    static void useFullWallet(Shop& shop) {
        shop.setting().clear();
        for (const MoneyKind kind : kWalletKinds) {
            for (int i = 0; i < WalletSetting::highestCount(kind); ++i) {
                shop.setting().click(kind);
            }
        }
        shop.applyWalletSetting();
    }

    // The pieces of the full wallet that pay the price exactly, largest first.
    static KindCounts exactPieces(std::int16_t price) {
        KindCounts pieces{};
        int rest = price;
        for (const MoneyKind kind : kWalletKinds) {
            pieces[kind] = static_cast<std::int16_t>(
                std::min<int>(rest / facts(kind).yen, facts(kind).mostPieces));
            rest -= pieces[kind] * facts(kind).yen;
        }
        return pieces;
    }

    static QuestionSignals SetUp(Shop& shop) { return shop.startQuestion(); }

    static void put(Shop& shop, const KindCounts& pieces) {
        for (const MoneyKind kind : kWalletKinds) {
            for (int i = 0; i < pieces[kind]; ++i) {
                shop.putInTray(kind);
            }
        }
    }

    // The pay button; keeps the placement of an accepted purchase.
    static Payment pay(Shop& shop, std::vector<ListPlacement>& placements) {
        const Payment payment = shop.pay();
        if (payment.outcome == Outcome::Accepted) {
            placements.push_back(payment.placement);
        }
        return payment;
    }

    std::vector<ListPlacement> placements;
};

TEST_F(ShopPlay, NotEnoughThenTooMuchThenAccepted) {
    ScriptedRandom random{0.0, 0.0, 0.0, 0.0, 0.0, 0.0};  // juice, juice, socks at 900
    Shop shop(random);
    useAllKindsWallet(shop);
    const QuestionSignals signals = SetUp(shop);
    EXPECT_FALSE(signals.offerRechoose);
    EXPECT_FALSE(signals.cannotBuy);
    EXPECT_EQ(shop.state().goodsSlots[2].shownPrice, 945);

    EXPECT_EQ(shop.choose(2), 945);
    EXPECT_EQ(shop.state().chosenSlot, 2);
    EXPECT_EQ(priceSentence(shop.state().price), "945円になります");

    put(shop, {0, 1, 4, 0, 0, 0, 0});
    EXPECT_EQ(pay(shop, placements).outcome, Outcome::NotEnough);
    EXPECT_EQ(shop.state().paidTooLittle, true);
    EXPECT_EQ(shop.state().listCount, 1);
    EXPECT_EQ(shop.trayTotal(), 900);
    EXPECT_EQ(shop.walletTotal(), 99);

    put(shop, {0, 0, 0, 1, 4, 0, 0});
    const Payment tooMuch = pay(shop, placements);
    EXPECT_EQ(tooMuch.outcome, Outcome::TooMuch);
    EXPECT_EQ(tooMuch.change, 45);
    EXPECT_EQ(shop.state().listCount, 1);
    EXPECT_EQ(shop.trayTotal(), 990);

    for (int i = 0; i < 4; ++i) {
        shop.takeFromTray(MoneyKind::coin10);
    }
    const Payment accepted = pay(shop, placements);
    EXPECT_EQ(accepted.outcome, Outcome::Accepted);
    EXPECT_EQ(accepted.change, 5);
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0].position,
              1);  // the place of the payment that was too small stays empty
    EXPECT_EQ(placements[0].goods, 6);
    EXPECT_TRUE(placements[0].hasPicture);
    EXPECT_EQ(shop.state().listCount, 2);
    // The change is shown, never added: the wallet is back at the question-start wallet.
    EXPECT_EQ(shop.walletTotal(), 999);
    EXPECT_EQ(shop.trayTotal(), 0);
    EXPECT_FALSE(shop.seriesOver());
}

TEST_F(ShopPlay, ChangeIsNotAddedToTheWallet) {
    ScriptedRandom random{0.15, 0.0, 0.0, 0.0, 0.0, 0.0};  // cake 1 at 120, tax off
    Shop shop(random);
    shop.setTaxOn(false);
    useAllKindsWallet(shop);
    SetUp(shop);
    EXPECT_EQ(shop.choose(0), 120);
    put(shop, {0, 0, 2, 0, 0, 0, 0});
    const Payment judgement = pay(shop, placements);
    EXPECT_EQ(judgement.outcome, Outcome::Accepted);
    EXPECT_EQ(judgement.change, 80);
    EXPECT_EQ(yenText(judgement.change), "80円");
    EXPECT_EQ(shop.walletTotal(), 999);
}

TEST_F(ShopPlay, RedrawAfterChoosingChargesSlotTwosNewPriceBeforeTax) {
    ScriptedRandom random{0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                          // redraw: eraser 60, eraser 60, cake 1 at 120
                          0.35, 0.0, 0.35, 0.0, 0.15, 0.0};
    Shop shop(random);
    useAllKindsWallet(shop);
    SetUp(shop);
    EXPECT_EQ(shop.choose(0), 105);
    shop.redrawGoods();
    EXPECT_EQ(shop.state().goodsSlots[2].shownPrice, 126);
    EXPECT_EQ(shop.state().price, 120);
    put(shop, {0, 0, 1, 0, 2, 0, 0});
    const Payment payment = shop.pay();
    EXPECT_EQ(payment.outcome, Outcome::Accepted);
    EXPECT_EQ(payment.change, 0);
}

// A price is the price of goods on the screen, or none: whatever the draw left in the price
// before a goods is chosen is no price of goods the child sees.
TEST_F(ShopPlay, ChosenPriceOnlyWhileTheGoodsAreOnTheScreen) {
    ScriptedRandom random{0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                          // redraw: eraser 60, eraser 60, cake 1 at 120
                          0.35, 0.0, 0.35, 0.0, 0.15, 0.0};
    Shop shop(random);
    useFullWallet(shop);
    EXPECT_EQ(shop.chosenPrice(), std::nullopt);
    SetUp(shop);
    EXPECT_NE(shop.state().price, 0);  // the draw writes it
    EXPECT_EQ(shop.chosenPrice(), std::nullopt);
    shop.choose(1);
    EXPECT_EQ(shop.chosenPrice(), shop.state().goodsSlots[1].shownPrice);
    shop.redrawGoods();
    EXPECT_EQ(shop.chosenPrice(), std::nullopt);
    const std::int16_t price = shop.choose(0);
    EXPECT_EQ(shop.chosenPrice(), shop.state().goodsSlots[0].shownPrice);
    shop.pay();  // too little: the goods stay
    EXPECT_EQ(shop.chosenPrice(), price);
    put(shop, exactPieces(price));
    EXPECT_EQ(shop.pay().outcome, Outcome::Accepted);
    EXPECT_EQ(shop.chosenPrice(), std::nullopt);
}

TEST_F(ShopPlay, TenPurchasesEndTheSeries) {
    SeededRandom random(2024);
    Shop shop(random);
    useFullWallet(shop);
    for (int question = 0; question < 10; ++question) {
        ASSERT_FALSE(shop.seriesOver());
        SetUp(shop);
        const std::int16_t price = shop.choose(question % 3);
        put(shop, exactPieces(price));
        ASSERT_EQ(pay(shop, placements).outcome, Outcome::Accepted) << price;
        EXPECT_EQ(placements.back().position, question);
        EXPECT_EQ(placements.back().goods, shop.state().goodsSlots[question % 3].goods);
        EXPECT_TRUE(placements.back().hasPicture);
    }
    EXPECT_TRUE(shop.seriesOver());
    EXPECT_EQ(shop.state().listCount, 10);
    EXPECT_EQ(shop.trayTotal(), 0);
    shop.restartSeries();
    EXPECT_EQ(shop.state().listCount, 0);
    EXPECT_FALSE(shop.seriesOver());
}

TEST_F(ShopPlay, PaymentsThatWereTooSmallEndTheSeriesSooner) {
    SeededRandom random(77);
    Shop shop(random);
    useFullWallet(shop);
    int purchases = 0;
    for (int question = 0; !shop.seriesOver(); ++question) {
        ASSERT_LT(question, 10);
        SetUp(shop);
        EXPECT_EQ(shop.state().paidTooLittle, false);
        const std::int16_t price = shop.choose(1);
        if (question < 3) {
            // An empty tray pays too little, twice in the first question.
            ASSERT_EQ(pay(shop, placements).outcome, Outcome::NotEnough);
            if (question == 0) {
                ASSERT_EQ(pay(shop, placements).outcome, Outcome::NotEnough);
            }
        }
        put(shop, exactPieces(price));
        ASSERT_EQ(pay(shop, placements).outcome, Outcome::Accepted);
        ++purchases;
    }
    EXPECT_EQ(purchases, 6);
    std::vector<int> positions;
    for (const ListPlacement& placement : placements) {
        positions.push_back(placement.position);
    }
    EXPECT_EQ(positions, (std::vector<int>{2, 4, 6, 7, 8, 9}));
}

TEST_F(ShopPlay, PlacesBeyondTheListHaveNoPictureButStillCount) {
    ScriptedRandom random;
    Shop shop(random);
    useFullWallet(shop);
    SetUp(shop);
    const std::int16_t price = shop.choose(0);
    for (int i = 0; i < 11; ++i) {
        ASSERT_EQ(shop.pay().outcome, Outcome::NotEnough);  // an empty tray
    }
    put(shop, exactPieces(price));
    const Payment payment = shop.pay();
    ASSERT_EQ(payment.outcome, Outcome::Accepted);
    EXPECT_EQ(payment.placement.position, 11);
    EXPECT_FALSE(payment.placement.hasPicture);
    EXPECT_TRUE(payment.seriesOver);
    EXPECT_EQ(shop.state().listCount, 12);
    EXPECT_TRUE(shop.seriesOver());
}

TEST_F(ShopPlay, ListCountNeverWrapsRound) {
    ScriptedRandom random;
    Shop shop(random);
    useFullWallet(shop);
    SetUp(shop);
    const std::int16_t price = shop.choose(0);
    for (int i = 0; i < 40000; ++i) {
        shop.pay();  // an empty tray pays too little
    }
    EXPECT_EQ(shop.state().listCount, 32767);
    put(shop, exactPieces(price));
    const Payment payment = shop.pay();
    ASSERT_EQ(payment.outcome, Outcome::Accepted);
    EXPECT_FALSE(payment.placement.hasPicture);
    EXPECT_EQ(shop.state().listCount, 32767);
}

TEST_F(ShopPlay, StartUpValues) {
    ScriptedRandom random;
    const Shop shop(random);
    const ShopState& state = shop.state();
    EXPECT_EQ(state.priceStep, 10);
    EXPECT_TRUE(state.taxOn);
    EXPECT_FALSE(state.moneyHelp);
    EXPECT_FALSE(state.showWalletTotal);
    EXPECT_EQ(state.price, 0);
    EXPECT_FALSE(state.paidTooLittle);
    EXPECT_EQ(state.listCount, 0);
    EXPECT_EQ(state.cheapestPrice, 63);
    EXPECT_FALSE(state.dealFromSetting);
    EXPECT_EQ(shop.trayTotal(), 0);
    EXPECT_EQ(random.draws(), 0u);
}

}  // namespace
}  // namespace shop
