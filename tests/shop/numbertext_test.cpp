// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/numbertext.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "shop/shoptexts.h"

namespace shop {
namespace {

struct ReadCase {
    std::string text;
    int value;
};

TEST(ReadNumber, ReadsTheNumberAtTheStartOfTheText) {
    const ReadCase cases[] = {
        {"3まい", 3}, {"0まい", 0}, {"0", 0},       {"", 0},       {"まい", 0},
        {"  12", 12}, {"63", 63},   {"1018", 1018}, {"12abc", 12}, {"007", 7},
        {"\t5", 5},   {"-5", -5},   {"+8", 8},      {"1 2", 1},    {"x12", 0},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ReadNumber, HugeDigitStringsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(ReadNumber(std::string(10000, '9')), INT_MAX);
    EXPECT_EQ(ReadNumber("-" + std::string(10000, '9')), -INT_MAX);
}

TEST(WriteNumber, WritesPlainDigitsThatReadBack) {
    for (const int value : {0, 7, 63, 999, 2220}) {
        const std::string text = WriteNumber(value);
        EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
        EXPECT_EQ(ReadNumber(text), value);
    }
}

TEST(ShopTexts, NumbersInTheirScreenForms) {
    EXPECT_EQ(YenText(105), "105円");
    EXPECT_EQ(PriceSentence(150), "150円になります");
    EXPECT_EQ(TrayCountText(3), "3まい");
    EXPECT_EQ(CountTooltip(1, "0まい"), "500円×0まい＝0円");
    EXPECT_EQ(CountTooltip(1, "0"), "500円×0＝0円");
    EXPECT_EQ(CountTooltip(2, "3まい"), "100円×3まい＝300円");
    EXPECT_EQ(CountTooltip(6, "10"), "1円×10＝10円");
    EXPECT_EQ(TrayFrameTooltip(730), "合計　730円");
    EXPECT_EQ(WalletTotalButtonCaption(1, 999), "999円");
    EXPECT_EQ(WalletTotalButtonCaption(0, 999), "もっているお金");
}

TEST(ShopTexts, EverySpokenSentenceEndsWithExactlyOneEndMark) {
    const std::string_view spoken[] = {kChooseGoodsSpoken, kNotEnoughSpoken, kTooMuchSpoken,
                                       kThanksSpoken, kSeriesEndSpoken};
    for (const std::string_view sentence : spoken) {
        ASSERT_GE(sentence.size(), 2u);
        EXPECT_EQ(sentence.back(), '\\') << sentence;
        EXPECT_NE(sentence[sentence.size() - 2], '\\') << sentence;
    }
    EXPECT_EQ(Spoken(kWelcome), "いらっしゃいませ\\");
    EXPECT_EQ(Spoken(PriceSentence(105)), "105円になります\\");
    EXPECT_EQ(kThanksSpoken, Spoken(kThanksShown));
}

TEST(ShopTexts, OutcomeSentences) {
    EXPECT_EQ(ShownSentence(Outcome::NotEnough), "おかねがたりません");
    EXPECT_EQ(SpokenSentence(Outcome::NotEnough), "お金が足りません。\\");
    EXPECT_EQ(ShownSentence(Outcome::TooMuch), "おかねが多すぎます");
    EXPECT_EQ(SpokenSentence(Outcome::TooMuch), "お金が多すぎます\\");
    EXPECT_EQ(ShownSentence(Outcome::Accepted), "ありがとうございました。");
    EXPECT_EQ(SpokenSentence(Outcome::Accepted), "ありがとうございました。\\");
}

}  // namespace
}  // namespace shop
