// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/presets.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "scriptedrandom.h"
#include "shop/shop.h"

namespace shop {
namespace {

// Checks Shop::applyPresets, which sets the level, the tax, the help and wallet-total switches and
// an optional starting wallet in one call. Each row names its presets and the state they should
// give, and kCases feeds a parameterised test. A preset wallet turns dealFromSetting on, is copied
// into the wallet setting and is dealt again at each question. Counts are kept to each coin's
// highest count, negative counts become zero, and warnCheapest flags a wallet below the cheapest
// price. Nothing reaches the record before play starts.
struct PresetCase {
    const char* name;
    Presets presets;
    std::int16_t cheapest;     // the cheapest price the settings give
    bool dealsFromSetting;     // every question deals the preset wallet
    std::int16_t walletTotal;  // the wallet the child holds at once
    bool warnCheapest;         // the preset wallet cannot buy the cheapest goods
};

KindCounts wallet(std::int16_t c500, std::int16_t c100, std::int16_t c50, std::int16_t c10,
                  std::int16_t c5, std::int16_t c1) {
    // The note row stays 0 because the wallet holds no note.
    return KindCounts{0, c500, c100, c50, c10, c5, c1};
}

// Worked rows: wallet(0,3,1,5,1,4) is 300+50+50+5+4 = 409. wallet(5,0,0,0,0,20) keeps one 500 and
// ten 1s, giving 1010. A count of -3 for the 100s leaves only the single 10, which is 10 yen,
// below 63, so the warning shows.
const PresetCase kCases[] = {
    {"the designed start", Presets{}, 63, false, 0, false},
    {"100-yen steps", {.priceStep = 100}, 105, false, 0, false},
    {"tax off", {.taxOn = false}, 60, false, 0, false},
    {"100-yen steps without tax", {.priceStep = 100, .taxOn = false}, 100, false, 0, false},
    {"a step the shop has not falls back to 10", {.priceStep = 30}, 63, false, 0, false},
    {"money help and the wallet total",
     {.moneyHelp = true, .showWalletTotal = true},
     63,
     false,
     0,
     false},
    {"a wallet", {.wallet = wallet(0, 3, 1, 5, 1, 4)}, 63, true, 409, false},
    {"a wallet below the cheapest price", {.wallet = wallet(0, 0, 1, 0, 0, 0)}, 63, true, 50, true},
    {"counts beyond a coin's highest count are kept to it",
     {.wallet = wallet(5, 0, 0, 0, 0, 20)},
     63,
     true,
     1010,
     false},
    {"a negative count is none", {.wallet = wallet(0, -3, 0, 1, 0, 0)}, 63, true, 10, true},
};

class PresetsTest : public ::testing::TestWithParam<PresetCase> {};

TEST_P(PresetsTest, SetTheShopAsTheMenusAndTheWalletSettingWould) {
    const PresetCase& c = GetParam();
    ScriptedRandom random;
    Shop shop(random);
    const SettingOutcome outcome = shop.applyPresets(c.presets);
    const ShopState& state = shop.state();
    // Any step other than 100 falls back to 10, as the row with a step of 30 shows.
    EXPECT_EQ(state.priceStep, c.presets.priceStep == 100 ? 100 : 10);
    EXPECT_EQ(state.taxOn, c.presets.taxOn);
    EXPECT_EQ(state.moneyHelp, c.presets.moneyHelp);
    EXPECT_EQ(state.showWalletTotal, c.presets.showWalletTotal);
    EXPECT_EQ(state.cheapestPrice, c.cheapest);
    EXPECT_EQ(state.dealFromSetting, c.dealsFromSetting);
    EXPECT_EQ(shop.walletTotal(), c.walletTotal);
    EXPECT_EQ(shop.appliedSetting().total(), c.walletTotal);
    EXPECT_EQ(outcome.warnCheapest, c.warnCheapest);
    // The wallet setting window opens with the preset counts.
    for (const MoneyKind kind : kWalletKinds) {
        EXPECT_EQ(shop.setting().count(kind), shop.wallet().count(kind));
    }
    // Nothing is recorded before the child plays.
    EXPECT_TRUE(shop.record().questions().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, PresetsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PresetCase>& row) {
                             std::string name;
                             for (const char* c = row.param.name; *c; ++c) {
                                 // gtest test names allow only letters, digits and underscores, so
                                 // every other character becomes '_'. The cast to unsigned char
                                 // keeps std::isalnum defined for bytes above 127.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// A preset wallet is dealt to every question, as one set in the wallet setting window is.
TEST(Presets, TheWalletIsDealtToEveryQuestion) {
    ScriptedRandom random;
    Shop shop(random);
    shop.applyPresets({.wallet = wallet(1, 2, 0, 3, 0, 0)});
    for (int question = 0; question < 2; ++question) {
        // Six numbers per question cover goods then price for each of the three slots. A deal from
        // the setting takes none, so ranDry stays false.
        random.add({0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
        shop.startQuestion();
        // 500+200+30 = 730 at each question, and questionStartTotal is reset to the same value.
        EXPECT_EQ(shop.walletTotal(), 730);
        EXPECT_EQ(shop.state().questionStartTotal, 730);
    }
    EXPECT_FALSE(random.ranDry());
}

}  // namespace
}  // namespace shop
