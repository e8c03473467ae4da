// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/numbertext.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "shop/shoptexts.h"

namespace shop {
namespace {

// Checks the text forms of numbers. writeNumber gives plain decimal digits, with a leading minus
// for negatives, and the shop's builders add the 円 unit, the counter まい and the full-width × and ＝
// marks around them. trayCountTooltip leaves out まい when its last argument is true.
// walletTotalButtonCaption shows the amount only when its flag is true and a fixed caption
// otherwise. Spoken sentences must be non-empty and hold no backslash. The thanks sentence is
// spoken as it is shown, while the other outcomes differ between shown and spoken wording in
// script and final mark.
TEST(WriteNumber, WritesPlainDecimalDigits) {
    const std::pair<int, std::string_view> cases[] = {
        {0, "0"}, {7, "7"}, {63, "63"}, {999, "999"}, {2220, "2220"}, {32767, "32767"}, {-5, "-5"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(writeNumber(value), text) << value;
    }
}

TEST(ShopTexts, NumbersInTheirScreenForms) {
    EXPECT_EQ(yenText(105), "105円");
    EXPECT_EQ(priceSentence(150), "150円になります");
    EXPECT_EQ(trayCountText(3), "3まい");
    EXPECT_EQ(trayCountTooltip(MoneyKind::coin500, 0, false), "500円×0まい＝0円");
    EXPECT_EQ(trayCountTooltip(MoneyKind::coin500, 0, true), "500円×0＝0円");
    EXPECT_EQ(trayCountTooltip(MoneyKind::coin100, 3, false), "100円×3まい＝300円");
    EXPECT_EQ(walletCountTooltip(MoneyKind::coin1, 10), "1円×10＝10円");
    EXPECT_EQ(trayFrameTooltip(730), "合計　730円");
    EXPECT_EQ(walletTotalButtonCaption(true, 999), "999円");
    EXPECT_EQ(walletTotalButtonCaption(false, 999), "もっているお金");
}

TEST(ShopTexts, SpokenSentencesCarryNoMarkTheServiceWouldReadOut) {
    const std::string_view spoken[] = {kChooseGoodsSpoken, kNotEnoughSpoken, kTooMuchSpoken,
                                       kThanksSpoken, kSeriesEndSpoken};
    for (const std::string_view sentence : spoken) {
        ASSERT_FALSE(sentence.empty());
        EXPECT_EQ(sentence.find('\\'), std::string_view::npos) << sentence;
    }
    EXPECT_EQ(kThanksSpoken, kThanksShown);
}

TEST(ShopTexts, OutcomeSentences) {
    EXPECT_EQ(shownSentence(Outcome::NotEnough), "おかねがたりません");
    EXPECT_EQ(spokenSentence(Outcome::NotEnough), "お金が足りません。");
    EXPECT_EQ(shownSentence(Outcome::TooMuch), "おかねが多すぎます");
    EXPECT_EQ(spokenSentence(Outcome::TooMuch), "お金が多すぎます");
    EXPECT_EQ(shownSentence(Outcome::Accepted), "ありがとうございました。");
    EXPECT_EQ(spokenSentence(Outcome::Accepted), "ありがとうございました。");
}

}  // namespace
}  // namespace shop
