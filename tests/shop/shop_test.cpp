// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scriptedrandom.h"
#include "seededrandom.h"
#include "shop/judgement.h"
#include "shop/money.h"
#include "shop/numbertext.h"
#include "shop/shoptexts.h"

namespace shop {
namespace {

// Whole questions played the way the main window drives the shop, step by step.
class ShopPlay : public ::testing::Test {
protected:
    // The 全種 wallet (999 yen) for every question, so that any price below 1000 can be paid.
    static void UseAllKindsWallet(Shop& shop) {
        shop.Setting().AllKinds();
        shop.ApplyWalletSetting();
    }

    // Every count at its highest (2220 yen): any price the shop draws can be paid exactly.
    static void UseFullWallet(Shop& shop) {
        shop.Setting().Clear();
        for (int k = 1; k <= 6; ++k) {
            for (int i = 0; i < WalletSetting::HighestCount(k); ++i) {
                shop.Setting().Click(k);
            }
        }
        shop.ApplyWalletSetting();
    }

    // The pieces of the full wallet that pay the price exactly, largest first.
    static KindCounts ExactPieces(std::int16_t price) {
        KindCounts pieces{};
        int rest = price;
        for (int k = 1; k <= 6; ++k) {
            pieces[k] =
                static_cast<std::int16_t>(std::min<int>(rest / DenominationTable[k], KindLimit[k]));
            rest -= pieces[k] * DenominationTable[k];
        }
        return pieces;
    }

    static QuestionSignals SetUp(Shop& shop) {
        shop.ResetHinto();
        return shop.SetUpQuestion();
    }

    static void Put(Shop& shop, const KindCounts& pieces) {
        for (int k = 1; k <= 6; ++k) {
            for (int i = 0; i < pieces[k]; ++i) {
                shop.PutInTray(k);
            }
        }
    }

    // The model side of the pay button; returns the placement of an accepted purchase.
    static Judgement Pay(Shop& shop, std::vector<ListPlacement>& placements) {
        const Judgement judgement = shop.JudgePayment();
        switch (judgement.Result) {
            case Outcome::NotEnough:
                shop.SetHintoFlag();
                shop.AdvanceListCount();
                break;
            case Outcome::TooMuch:
                break;
            case Outcome::Accepted:
                shop.ClearTray();
                placements.push_back(shop.PurchasePlacement());
                shop.AdvanceListCount();
                if (shop.SeriesOver()) {
                    shop.ClearTray();
                }
                break;
        }
        return judgement;
    }

    std::vector<ListPlacement> placements;
};

TEST_F(ShopPlay, NotEnoughThenTooMuchThenAccepted) {
    ScriptedRandom random{0.0, 0.0, 0.0, 0.0, 0.0, 0.0};  // juice, juice, socks at 900
    Shop shop(random);
    UseAllKindsWallet(shop);
    const QuestionSignals signals = SetUp(shop);
    EXPECT_FALSE(signals.OfferRechoose);
    EXPECT_FALSE(signals.CannotBuy);
    EXPECT_EQ(shop.State().Slots[2].PriceText, "945");

    EXPECT_EQ(shop.ChooseGoods(2), 945);
    EXPECT_EQ(shop.State().ChosenSlot, 2);
    EXPECT_EQ(PriceSentence(shop.State().Nedan), "945円になります");

    Put(shop, {0, 1, 4, 0, 0, 0, 0});
    EXPECT_EQ(Pay(shop, placements).Result, Outcome::NotEnough);
    EXPECT_EQ(shop.State().HintoFlag, 1);
    EXPECT_EQ(shop.State().ListCount, 1);
    EXPECT_EQ(shop.TrayTotal(), 900);
    EXPECT_EQ(shop.WalletTotal(), 99);

    Put(shop, {0, 0, 0, 1, 4, 0, 0});
    const Judgement tooMuch = Pay(shop, placements);
    EXPECT_EQ(tooMuch.Result, Outcome::TooMuch);
    EXPECT_EQ(tooMuch.Change, 45);
    EXPECT_EQ(shop.State().ListCount, 1);
    EXPECT_EQ(shop.TrayTotal(), 990);

    for (int i = 0; i < 4; ++i) {
        shop.TakeFromTray(4);
    }
    const Judgement accepted = Pay(shop, placements);
    EXPECT_EQ(accepted.Result, Outcome::Accepted);
    EXPECT_EQ(accepted.Change, 5);
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0].Position,
              1);  // the place of the payment that was too small stays empty
    EXPECT_EQ(placements[0].Goods, 6);
    EXPECT_TRUE(placements[0].HasPicture);
    EXPECT_EQ(shop.State().ListCount, 2);
    // The change is shown, never added: the wallet is back at the question-start wallet.
    EXPECT_EQ(shop.WalletTotal(), 999);
    EXPECT_EQ(shop.TrayTotal(), 0);
    EXPECT_FALSE(shop.SeriesOver());
}

TEST_F(ShopPlay, ChangeIsNotAddedToTheWallet) {
    ScriptedRandom random{0.15, 0.0, 0.0, 0.0, 0.0, 0.0};  // cake 1 at 120, tax off
    Shop shop(random);
    shop.SetTaxMode(0);
    UseAllKindsWallet(shop);
    SetUp(shop);
    EXPECT_EQ(shop.ChooseGoods(0), 120);
    Put(shop, {0, 0, 2, 0, 0, 0, 0});
    const Judgement judgement = Pay(shop, placements);
    EXPECT_EQ(judgement.Result, Outcome::Accepted);
    EXPECT_EQ(judgement.Change, 80);
    EXPECT_EQ(YenText(judgement.Change), "80円");
    EXPECT_EQ(shop.WalletTotal(), 999);
}

TEST_F(ShopPlay, RedrawAfterChoosingChargesSlotTwosNewPriceBeforeTax) {
    ScriptedRandom random{0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                          // redraw: eraser 60, eraser 60, cake 1 at 120
                          0.35, 0.0, 0.35, 0.0, 0.15, 0.0};
    Shop shop(random);
    UseAllKindsWallet(shop);
    SetUp(shop);
    EXPECT_EQ(shop.ChooseGoods(0), 105);
    shop.RedrawGoods();
    EXPECT_EQ(shop.State().Slots[2].PriceText, "126");
    EXPECT_EQ(shop.State().Nedan, 120);
    Put(shop, {0, 0, 1, 0, 2, 0, 0});
    EXPECT_EQ(shop.JudgePayment().Result, Outcome::Accepted);
    EXPECT_EQ(shop.JudgePayment().Change, 0);
}

TEST_F(ShopPlay, TenPurchasesEndTheSeries) {
    SeededRandom random(2024);
    Shop shop(random);
    UseFullWallet(shop);
    for (int question = 0; question < 10; ++question) {
        ASSERT_FALSE(shop.SeriesOver());
        SetUp(shop);
        const std::int16_t price = shop.ChooseGoods(question % 3);
        Put(shop, ExactPieces(price));
        ASSERT_EQ(Pay(shop, placements).Result, Outcome::Accepted) << price;
        EXPECT_EQ(placements.back().Position, question);
        EXPECT_EQ(placements.back().Goods, shop.State().Slots[question % 3].Goods);
        EXPECT_TRUE(placements.back().HasPicture);
    }
    EXPECT_TRUE(shop.SeriesOver());
    EXPECT_EQ(shop.State().ListCount, 10);
    EXPECT_EQ(shop.TrayTotal(), 0);
    shop.ResetList();
    EXPECT_EQ(shop.State().ListCount, 0);
    EXPECT_FALSE(shop.SeriesOver());
}

TEST_F(ShopPlay, PaymentsThatWereTooSmallEndTheSeriesSooner) {
    SeededRandom random(77);
    Shop shop(random);
    UseFullWallet(shop);
    int purchases = 0;
    for (int question = 0; !shop.SeriesOver(); ++question) {
        ASSERT_LT(question, 10);
        SetUp(shop);
        EXPECT_EQ(shop.State().HintoFlag, 0);
        const std::int16_t price = shop.ChooseGoods(1);
        if (question < 3) {
            // An empty tray pays too little, twice in the first question.
            ASSERT_EQ(Pay(shop, placements).Result, Outcome::NotEnough);
            if (question == 0) {
                ASSERT_EQ(Pay(shop, placements).Result, Outcome::NotEnough);
            }
        }
        Put(shop, ExactPieces(price));
        ASSERT_EQ(Pay(shop, placements).Result, Outcome::Accepted);
        ++purchases;
    }
    EXPECT_EQ(purchases, 6);
    std::vector<int> positions;
    for (const ListPlacement& placement : placements) {
        positions.push_back(placement.Position);
    }
    EXPECT_EQ(positions, (std::vector<int>{2, 4, 6, 7, 8, 9}));
}

TEST_F(ShopPlay, PlacesBeyondTheListHaveNoPictureButStillCount) {
    ScriptedRandom random;
    Shop shop(random);
    for (int i = 0; i < 11; ++i) {
        shop.AdvanceListCount();
    }
    const ListPlacement placement = shop.PurchasePlacement();
    EXPECT_EQ(placement.Position, 11);
    EXPECT_FALSE(placement.HasPicture);
    shop.AdvanceListCount();
    EXPECT_EQ(shop.State().ListCount, 12);
    EXPECT_TRUE(shop.SeriesOver());
}

TEST_F(ShopPlay, ListCountNeverWrapsRound) {
    ScriptedRandom random;
    Shop shop(random);
    for (int i = 0; i < 40000; ++i) {
        shop.AdvanceListCount();
    }
    EXPECT_EQ(shop.State().ListCount, 32767);
    EXPECT_FALSE(shop.PurchasePlacement().HasPicture);
}

TEST_F(ShopPlay, StartUpValues) {
    ScriptedRandom random;
    const Shop shop(random);
    const ShopState& state = shop.State();
    EXPECT_EQ(state.PriceStep, 10);
    EXPECT_EQ(state.TaxMode, 1);
    EXPECT_EQ(state.MoneyHelp, 0);
    EXPECT_EQ(state.ShowWalletTotal, 0);
    EXPECT_EQ(state.Nedan, 0);
    EXPECT_EQ(state.HintoFlag, 0);
    EXPECT_EQ(state.ListCount, 0);
    EXPECT_EQ(state.Labsaiyasu, "63");
    EXPECT_EQ(ReadNumber(state.lblshoki), 0);
    EXPECT_EQ(shop.TrayTotal(), 0);
    EXPECT_EQ(random.Draws(), 0u);
}

}  // namespace
}  // namespace shop
