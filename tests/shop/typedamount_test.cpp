// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/typedamount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "windowslots.h"

namespace shop {
namespace {

// Table tests for turning typed amount text into coin rows for the hint window, reading the text
// as a number, dropping a 円 written after the number, and rounding halves to the even neighbour.
// Each conversion case pairs a text with whether the limit message shows and the rows pictured.
// readTypedAmount and roundHalfEven are checked against a value or an empty result.
struct ConvertCase {
    std::string text;
    bool message;
    ShownRows shown;  // hint rows: 1000, 500, 100, 50, 10, 5, 1
};

// All seven rows zero: no coins are pictured, as for refused, zero, negative or below-half amounts
// such as ".5", which rounds to even 0.
const ShownRows kNone{};

TEST(ConvertHintText, LimitTestAndRows) {
    // Ten thousand digits, far past the 2000-yen limit, so the text shows the message while its
    // negative shows neither message nor coins.
    const std::string manyNines(10000, '9');
    // Rows read as 1000, 500, 100, 50, 10, 5, 1 yen and add up to the rounded amount. For example
    // "1234" is 1000 + 2×100 + 3×10 + 4, "12.5" rounds to 12 (10 + 2), and "2000" is 1000 + 500 +
    // 5×100 because the hint window has one 1000 slot.
    const ConvertCase cases[] = {
        {"2000", false, {1, 1, 5, 0, 0, 0, 0}},
        {"2000.0", false, {1, 1, 5, 0, 0, 0, 0}},
        {"2001", true, kNone},
        {"2000.1", true, kNone},
        {"abc", true, kNone},
        {"", true, kNone},
        {"   ", true, kNone},
        {"1234", false, {1, 0, 2, 0, 3, 0, 4}},
        {"-5", false, kNone},
        {"999.5", false, {0, 1, 5, 0, 0, 0, 0}},
        {"1999.5", false, {1, 1, 5, 0, 0, 0, 0}},
        {"1999.4", false, {1, 1, 4, 1, 4, 1, 4}},
        {"12.5", false, {0, 0, 0, 0, 1, 0, 2}},
        {"13.5", false, {0, 0, 0, 0, 1, 0, 4}},
        {"1995", false, {1, 1, 4, 1, 4, 1, 0}},
        {"1000", false, {1, 0, 0, 0, 0, 0, 0}},
        {"999", false, {0, 1, 4, 1, 4, 1, 4}},
        {"60", false, {0, 0, 0, 1, 1, 0, 0}},
        {"63", false, {0, 0, 0, 1, 1, 0, 3}},
        {"0", false, kNone},
        {".5", false, kNone},
        {"5.", false, {0, 0, 0, 0, 0, 1, 0}},
        {"１２３", false, {0, 0, 1, 0, 2, 0, 3}},
        {"　１２３　", false, {0, 0, 1, 0, 2, 0, 3}},
        {" 60 ", false, {0, 0, 0, 1, 1, 0, 0}},
        {"+60", false, {0, 0, 0, 1, 1, 0, 0}},
        {"＋６０", false, {0, 0, 0, 1, 1, 0, 0}},
        {"１２．５", false, {0, 0, 0, 0, 1, 0, 2}},
        {"－５", false, kNone},
        {"-99999", false, kNone},
        {"-32769", false, kNone},
        {"-1e9", true, kNone},
        {"1,000", true, kNone},
        {"1e3", true, kNone},
        {"12..5", true, kNone},
        {"1.2.3", true, kNone},
        {".", true, kNone},
        {"+", true, kNone},
        {"- 5", true, kNone},
        {"+-5", true, kNone},
        {"60円", false, {0, 0, 0, 1, 1, 0, 0}},
        {"６３円", false, {0, 0, 0, 1, 1, 0, 3}},
        {" 105 円　", false, {0, 0, 1, 0, 0, 1, 0}},
        {"2001円", true, kNone},
        {"円", true, kNone},
        {"円60", true, kNone},
        {"60円円", true, kNone},
        {"60えん", true, kNone},
        {"6 0", true, kNone},
        {"\t60", true, kNone},
        {"\xff", true, kNone},
        {"\xe3\x80", true, kNone},
        {"1\xef\xbc", true, kNone},
        {std::string("6\0", 2), true, kNone},
        {manyNines, true, kNone},
        {"-" + manyNines, false, kNone},
        {"0." + std::string(10000, '0') + "1", false, kNone},
        {std::string(10000, '0') + "60", false, {0, 0, 0, 1, 1, 0, 0}},
        {"1999." + manyNines, false, {1, 1, 5, 0, 0, 0, 0}},
    };
    for (const ConvertCase& c : cases) {
        const HintConversion conversion = convertHintText(c.text, kHintWindowSlots);
        // Only the first 40 characters label a failure, so the 10000-character inputs do not flood
        // the output.
        const std::string shown = c.text.substr(0, 40);
        EXPECT_EQ(conversion.showLimitMessage, c.message) << '"' << shown << '"';
        EXPECT_EQ(conversion.shown, c.shown) << '"' << shown << '"';
    }
}

TEST(ReadTypedAmount, ReadsTheWrittenValue) {
    EXPECT_EQ(readTypedAmount("１２．５"), 12.5);
    EXPECT_EQ(readTypedAmount(" -7.25 "), -7.25);
    EXPECT_EQ(readTypedAmount("0999"), 999.0);
    EXPECT_EQ(readTypedAmount("1x"), std::nullopt);
    // 400 digits go past the largest double, so the read gives infinity rather than an empty
    // result.
    EXPECT_EQ(readTypedAmount(std::string(400, '9')), std::numeric_limits<double>::infinity());
}

// The window writes "円" beside the box: a "円" the child typed goes after 変換, or the box would
// read "60円円".
TEST(AmountWithoutYenSign, DropsOnlyTheYenOfANumber) {
    // Only a single 円 right after the number is dropped; the spaces around it stay, and text that
    // is not a number keeps its 円.
    const std::pair<std::string, std::string> cases[] = {
        {"60円", "60"},   {"６０円", "６０"},   {" 125円 ", " 125 "}, {"60", "60"}, {"円", "円"},
        {"円60", "円60"}, {"60円円", "60円円"}, {"abc円", "abc円"},   {"", ""},
    };
    for (const auto& [typed, shown] : cases) {
        EXPECT_EQ(amountWithoutYenSign(typed), shown) << '"' << typed << '"';
    }
}

struct RoundCase {
    double amount;
    std::optional<std::int16_t> rounded;
};

// Results must fit std::int16_t, -32768 to 32767: 32767.5 rounds to even 32768 and is refused,
// while -32768.5 rounds to even -32768 and is kept; NaN and infinity give no value.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const RoundCase cases[] = {
        {12.5, 12},
        {13.5, 14},
        {-2.5, -2},
        {-3.5, -4},
        {0.49, 0},
        {0.5, 0},
        {1.5, 2},
        {1999.5, 2000},
        {32767.4, 32767},
        {32767.5, std::nullopt},
        {-32768.5, -32768},
        {-32769, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(roundHalfEven(c.amount), c.rounded) << c.amount;
    }
}

}  // namespace
}  // namespace shop
