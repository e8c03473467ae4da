// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/walletsetting.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scriptedrandom.h"
#include "shop/shop.h"

namespace shop {
namespace {

TEST(WalletSetting, ClicksCycleThroughEachKindsCounts) {
    WalletSetting setting;
    std::vector<std::string> fiveHundred;
    for (int i = 0; i < 3; ++i) {
        setting.Click(1);
        fiveHundred.push_back(setting.Text(1));
    }
    EXPECT_EQ(fiveHundred, (std::vector<std::string>{"1", "2", "0"}));

    std::vector<std::string> ten;
    for (int i = 0; i < 11; ++i) {
        setting.Click(4);
        ten.push_back(setting.Text(4));
    }
    EXPECT_EQ(ten,
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "0"}));
    for (const int k : {3, 5}) {
        setting.Click(k);
        setting.Click(k);
        EXPECT_EQ(setting.Count(k), 2);
    }
    for (const int k : {2, 6}) {
        for (int i = 0; i < 10; ++i) {
            setting.Click(k);
        }
        EXPECT_EQ(setting.Count(k), 10);
    }
    setting.Click(0);
    setting.Click(7);
    EXPECT_EQ(setting.Total(), 10 * 100 + 2 * 50 + 2 * 5 + 10);
}

TEST(WalletSetting, AllKindsAndClear) {
    WalletSetting setting;
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(setting.Text(k), "0");
    }
    setting.AllKinds();
    const char* const expected[] = {"", "1", "4", "1", "4", "1", "4"};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(setting.Text(k), expected[k]);
    }
    EXPECT_EQ(setting.Total(), 999);
    setting.Clear();
    EXPECT_EQ(setting.Total(), 0);
    EXPECT_EQ(setting.Text(3), "0");
}

class ApplyTest : public ::testing::Test {
protected:
    ScriptedRandom random;
    Shop shop{random};
};

TEST_F(ApplyTest, AllKindsSetsTheWalletAndTheFlagWithoutWarning) {
    std::vector<std::pair<Side, int>> writes;
    shop.SetCountListener([&writes](Side side, int kind) { writes.emplace_back(side, kind); });
    EXPECT_EQ(shop.State().lblshoki, "");
    shop.Setting().AllKinds();
    const SettingOutcome outcome = shop.ApplyWalletSetting();
    EXPECT_EQ(outcome.Total, 999);
    EXPECT_FALSE(outcome.WarnCheapest);
    EXPECT_FALSE(outcome.ShowKaenai);
    EXPECT_EQ(shop.State().lblshoki, "1");
    EXPECT_EQ(shop.WalletTotal(), 999);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(shop.GetWallet().Text(k), shop.Setting().Text(k));
        EXPECT_EQ(shop.Money().StartText(k), shop.Setting().Text(k));
    }
    std::vector<std::pair<Side, int>> expected;
    for (int k = 1; k <= 6; ++k) {
        expected.emplace_back(Side::Wallet, k);
    }
    EXPECT_EQ(writes, expected);
    // The child now holds the set wallet, and the explanation window shows its total.
    EXPECT_EQ(shop.State().Labtmpkane, "999");
}

// Only 設定 reaches the wallet: counts changed in the window afterwards are not dealt.
TEST_F(ApplyTest, QuestionsDealTheCountsOfTheLastSet) {
    shop.Setting().AllKinds();
    shop.ApplyWalletSetting();
    shop.Setting().Clear();
    shop.Setting().Click(3);
    shop.DealWallet();
    EXPECT_EQ(shop.WalletTotal(), 999);
    EXPECT_EQ(shop.State().Labtmpkane, "999");
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(shop.AppliedSetting().Text(k), shop.GetWallet().Text(k));
    }
    // Closing the window without 設定 brings its counts back to the ones in force.
    shop.DiscardSettingChanges();
    EXPECT_EQ(shop.Setting().Total(), 999);
    EXPECT_EQ(shop.Setting().Text(3), "1");
}

TEST_F(ApplyTest, AllZeroGoesBackToRandomAndShowsKaenai) {
    shop.Setting().AllKinds();
    shop.ApplyWalletSetting();
    shop.Setting().Clear();
    const SettingOutcome outcome = shop.ApplyWalletSetting();
    EXPECT_TRUE(outcome.ShowKaenai);
    EXPECT_FALSE(outcome.WarnCheapest);
    EXPECT_EQ(outcome.Total, 0);
    EXPECT_EQ(shop.State().lblshoki, "0");
    EXPECT_EQ(shop.WalletTotal(), 0);
}

struct WarningCase {
    std::int16_t step;
    std::int16_t tax;
    std::vector<int> clicks;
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
        shop.SetPriceStep(c.step);
        shop.SetTaxMode(c.tax);
        shop.Setting().Clear();
        for (const int k : c.clicks) {
            shop.Setting().Click(k);
        }
        const SettingOutcome outcome = shop.ApplyWalletSetting();
        EXPECT_EQ(outcome.Total, c.total);
        EXPECT_EQ(outcome.WarnCheapest, c.warn) << c.total;
        // The setting is in force whether or not the warning is shown.
        EXPECT_EQ(shop.WalletTotal(), c.total);
        EXPECT_EQ(shop.State().lblshoki, "1");
    }
}

TEST(CheapestWarning, NamesTheCheapestPriceText) {
    EXPECT_EQ(CheapestWarning("63"),
              "品物の最安値は63円になっています。設定した金額では購入できず問題が進まないおそれがあ"
              "ります。");
    EXPECT_EQ(CheapestWarning("60").substr(0, std::string("品物の最安値は60円").size()),
              "品物の最安値は60円");
}

TEST_F(ApplyTest, SettingWithMoneyInTheTrayLeavesTheTrayAlone) {
    shop.Setting().Click(1);
    shop.Setting().Click(1);
    shop.ApplyWalletSetting();
    shop.PutInTray(1);
    shop.PutInTray(1);
    shop.ApplyWalletSetting();
    EXPECT_EQ(shop.GetTray().Count(1), 2);
    EXPECT_EQ(shop.GetWallet().Count(1), 2);
    shop.PutInTray(1);
    EXPECT_EQ(shop.GetTray().Text(1), "2まい");
    EXPECT_EQ(shop.GetWallet().Count(1), 2);
    shop.ClearTray();
    EXPECT_EQ(shop.GetTray().Count(1), 0);
    EXPECT_EQ(shop.GetWallet().Count(1), 2);
}

}  // namespace
}  // namespace shop
