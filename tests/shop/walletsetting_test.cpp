// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/walletsetting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "scriptedrandom.h"
#include "shop/shop.h"

namespace shop {
namespace {

TEST(WalletSetting, ClicksCycleThroughEachKindsCounts) {
    WalletSetting setting;
    std::vector<int> fiveHundred;
    for (int i = 0; i < 3; ++i) {
        setting.click(MoneyKind::coin500);
        fiveHundred.push_back(setting.count(MoneyKind::coin500));
    }
    EXPECT_EQ(fiveHundred, (std::vector<int>{1, 2, 0}));

    std::vector<int> ten;
    for (int i = 0; i < 11; ++i) {
        setting.click(MoneyKind::coin10);
        ten.push_back(setting.count(MoneyKind::coin10));
    }
    EXPECT_EQ(ten, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
    for (const MoneyKind kind : {MoneyKind::coin50, MoneyKind::coin5}) {
        setting.click(kind);
        setting.click(kind);
        EXPECT_EQ(setting.count(kind), 2);
    }
    for (const MoneyKind kind : {MoneyKind::coin100, MoneyKind::coin1}) {
        for (int i = 0; i < 10; ++i) {
            setting.click(kind);
        }
        EXPECT_EQ(setting.count(kind), 10);
    }
    setting.click(MoneyKind::note1000);
    setting.click(static_cast<MoneyKind>(7));
    EXPECT_EQ(setting.total(), 10 * 100 + 2 * 50 + 2 * 5 + 10);
}

TEST(WalletSetting, AllKindsAndClear) {
    WalletSetting setting;
    for (const MoneyKind kind : kWalletKinds) {
        EXPECT_EQ(setting.count(kind), 0);
    }
    setting.allKinds();
    const KindCounts expected{0, 1, 4, 1, 4, 1, 4};
    for (const MoneyKind kind : kWalletKinds) {
        EXPECT_EQ(setting.count(kind), expected[kind]);
    }
    EXPECT_EQ(setting.total(), 999);
    setting.clear();
    EXPECT_EQ(setting.total(), 0);
    EXPECT_EQ(setting.count(MoneyKind::coin50), 0);
}

class ApplyTest : public ::testing::Test {
protected:
    ScriptedRandom random;
    Shop shop{random};
};

TEST_F(ApplyTest, AllKindsSetsTheWalletAndTheFlagWithoutWarning) {
    std::vector<std::pair<Side, MoneyKind>> writes;
    shop.setCountListener(
        [&writes](Side side, MoneyKind kind) { writes.emplace_back(side, kind); });
    EXPECT_FALSE(shop.state().dealFromSetting);
    shop.setting().allKinds();
    const SettingOutcome outcome = shop.applyWalletSetting();
    EXPECT_EQ(outcome.total, 999);
    EXPECT_FALSE(outcome.warnCheapest);
    EXPECT_FALSE(outcome.showCannotBuy);
    EXPECT_TRUE(shop.state().dealFromSetting);
    EXPECT_EQ(shop.walletTotal(), 999);
    for (const MoneyKind kind : kWalletKinds) {
        EXPECT_EQ(shop.wallet().count(kind), shop.setting().count(kind));
        EXPECT_EQ(shop.money().startCount(kind), shop.setting().count(kind));
    }
    std::vector<std::pair<Side, MoneyKind>> expected;
    for (const MoneyKind kind : kWalletKinds) {
        expected.emplace_back(Side::Wallet, kind);
    }
    EXPECT_EQ(writes, expected);
    // The child now holds the set wallet, and the explanation window shows its total.
    EXPECT_EQ(shop.state().questionStartTotal, 999);
}

// Only 設定 reaches the wallet: counts changed in the window afterwards are not dealt.
TEST_F(ApplyTest, QuestionsDealTheCountsOfTheLastSet) {
    shop.setting().allKinds();
    shop.applyWalletSetting();
    shop.setting().clear();
    shop.setting().click(MoneyKind::coin50);
    shop.startQuestion();
    EXPECT_EQ(shop.walletTotal(), 999);
    EXPECT_EQ(shop.state().questionStartTotal, 999);
    for (const MoneyKind kind : kWalletKinds) {
        EXPECT_EQ(shop.appliedSetting().count(kind), shop.wallet().count(kind));
    }
    // Closing the window without 設定 brings its counts back to the ones in force.
    shop.discardSettingChanges();
    EXPECT_EQ(shop.setting().total(), 999);
    EXPECT_EQ(shop.setting().count(MoneyKind::coin50), 1);
}

TEST_F(ApplyTest, AllZeroGoesBackToRandomAndShowsCannotBuy) {
    shop.setting().allKinds();
    shop.applyWalletSetting();
    shop.setting().clear();
    const SettingOutcome outcome = shop.applyWalletSetting();
    EXPECT_TRUE(outcome.showCannotBuy);
    EXPECT_FALSE(outcome.warnCheapest);
    EXPECT_EQ(outcome.total, 0);
    EXPECT_FALSE(shop.state().dealFromSetting);
    EXPECT_EQ(shop.walletTotal(), 0);
}

struct WarningCase {
    std::int16_t step;
    std::int16_t tax;
    std::vector<int> clicks;  // positions in kAllKinds
    std::int16_t total;
    bool warn;
};

TEST_F(ApplyTest, CheapestPriceWarning) {
    const WarningCase cases[] = {
        {10, 1, {3}, 50, true},
        {10, 1, {3, 4, 6, 6, 6}, 63, false},
        {10, 1, {3, 4, 6, 6}, 62, true},
        {10, 0, {3, 4}, 60, false},
        {10, 0, {3, 6, 6, 6, 6, 6, 6, 6, 6, 6}, 59, true},
        {10, 0, {1}, 500, false},
        // At the 100-yen level nothing costs less than 100 (105 with the tax).
        {100, 1, {3, 3, 4, 4, 4}, 130, false},
        {100, 1, {2, 5}, 105, false},
        {100, 1, {2, 6, 6, 6, 6}, 104, true},
        {100, 1, {3, 4, 4, 4}, 80, true},
        {100, 0, {2}, 100, false},
        {100, 0, {3, 4, 4, 4, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6}, 99, true},
    };
    for (const WarningCase& c : cases) {
        shop.setPriceStep(c.step);
        shop.setTaxOn(c.tax == 1);
        shop.setting().clear();
        for (const int k : c.clicks) {
            shop.setting().click(kAllKinds[k]);
        }
        const SettingOutcome outcome = shop.applyWalletSetting();
        EXPECT_EQ(outcome.total, c.total);
        EXPECT_EQ(outcome.warnCheapest, c.warn) << c.total;
        // A wallet the cheapest goods are out of reach of offers かえない, so the child never
        // stays in a question that cannot end.
        EXPECT_EQ(outcome.showCannotBuy, c.warn) << c.total;
        // The setting is in force whether or not the warning is shown.
        EXPECT_EQ(shop.walletTotal(), c.total);
        EXPECT_TRUE(shop.state().dealFromSetting);
    }
}

TEST(CheapestWarning, NamesTheCheapestPriceText) {
    EXPECT_EQ(cheapestWarning(63),
              "品物の最安値は63円になっています。設定した金額では購入できず問題が進まないおそれがあ"
              "ります。");
    EXPECT_EQ(cheapestWarning(60).substr(0, std::string("品物の最安値は60円").size()),
              "品物の最安値は60円");
}

// A setting applied in the middle of a question: the tray's money goes back to the wallet first,
// and the wallet then holds exactly the set money. No coin stays in the tray to vanish at クリア,
// and the child never holds more than was set.
TEST_F(ApplyTest, SettingWithMoneyInTheTrayTakesTheTrayBackFirst) {
    constexpr MoneyKind k500 = MoneyKind::coin500;
    constexpr MoneyKind k100 = MoneyKind::coin100;
    shop.setting().click(k500);
    shop.setting().click(k500);
    shop.applyWalletSetting();
    shop.putInTray(k500);
    shop.putInTray(k500);
    std::vector<std::pair<Side, MoneyKind>> writes;
    shop.setCountListener([&](Side side, MoneyKind kind) { writes.emplace_back(side, kind); });
    shop.setting().clear();
    shop.setting().click(k100);
    shop.applyWalletSetting();
    EXPECT_EQ(shop.tray().total(), 0);
    EXPECT_EQ(shop.wallet().count(k500), 0);
    EXPECT_EQ(shop.wallet().count(k100), 1);
    EXPECT_EQ(shop.walletTotal(), 100);
    // The window hears of the emptied tray place.
    EXPECT_NE(std::find(writes.begin(), writes.end(), std::pair(Side::Tray, k500)), writes.end());
    shop.emptyTrayAndRestoreStartWallet();
    EXPECT_EQ(shop.walletTotal(), 100);
    shop.putInTray(k100);
    EXPECT_EQ(shop.tray().total(), 100);
    EXPECT_EQ(shop.walletTotal(), 0);
}

}  // namespace
}  // namespace shop
