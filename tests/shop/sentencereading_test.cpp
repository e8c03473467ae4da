// SPDX-License-Identifier: GPL-3.0-or-later
// The readings the reading service gets beside the shop's sentences, for voices that read kana
// but not kanji.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shop/goods.h"
#include "shop/judgement.h"
#include "shop/numbertext.h"
#include "shop/question.h"
#include "shop/shoptexts.h"

namespace shop {
namespace {

// The code points of a UTF-8 text; a broken sequence gives 0, which no check accepts.
std::vector<char32_t> codePoints(std::string_view text) {
    // Each UTF-8 sequence is decoded into one code point. "あ" (E3 81 82) gives 3, then 3<<6|1 =
    // 0xC1, then 0xC1<<6|2 = 0x3042.
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte alone sets the length: below 0x80 one byte, from 0xF0 four, from 0xE0
        // three, and any other lead two.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // A sequence that runs past the end of the text pushes 0 and stops the loop, so a cut-off
        // text can never pass as kana.
        if (at + length > text.size()) {
            points.push_back(0);
            break;
        }
        // The mask keeps only the lead's payload bits. For a three-byte lead, 0x7F >> 3 = 0x0F, so
        // 0xE3 keeps 3.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            // Each following byte adds its low six bits below those already gathered.
            point = point << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        }
        points.push_back(point);
        at += length;
    }
    return points;
}

// Hiragana, and the pauses 、 and 。: what a voice that reads only kana reads right.
bool isKanaReading(std::string_view text) {
    // An empty reading fails, so a sentence that gets no reading is caught by the checks that use
    // this.
    if (text.empty()) {
        return false;
    }
    for (const char32_t point : codePoints(text)) {
        // The range ぁ to ゖ takes small and voiced hiragana. Katakana, kanji, digits, ASCII and the
        // 0 of a broken sequence all fail.
        const bool hiragana = point >= U'ぁ' && point <= U'ゖ';
        if (!hiragana && point != U'、' && point != U'。') {
            return false;
        }
    }
    return true;
}

std::string withoutPauses(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        // Both pause marks take three bytes in UTF-8, so the length of 、 skips either one. Every
        // other byte is copied one at a time, which leaves multi-byte kana whole.
        if (text.substr(at).starts_with("、") || text.substr(at).starts_with("。")) {
            at += std::string_view("、").size();
        } else {
            kept += text[at++];
        }
    }
    return kept;
}

TEST(YenReading, SaysAmountsWithTheirSoundChanges) {
    const std::pair<int, std::string_view> cases[] = {
        {1, "いちえん"},
        {2, "にえん"},
        {4, "よえん"},  // not よんえん
        {7, "ななえん"},
        {9, "きゅうえん"},
        {10, "じゅうえん"},
        {14, "じゅうよえん"},
        {40, "よんじゅうえん"},
        {63, "ろくじゅうさんえん"},
        {84, "はちじゅうよえん"},
        {99, "きゅうじゅうきゅうえん"},
        {100, "ひゃくえん"},  // not いちひゃく
        {105, "ひゃくごえん"},
        {273, "にひゃくななじゅうさんえん"},
        {300, "さんびゃくえん"},
        {399, "さんびゃくきゅうじゅうきゅうえん"},
        {400, "よんひゃくえん"},
        {600, "ろっぴゃくえん"},
        {630, "ろっぴゃくさんじゅうえん"},
        {800, "はっぴゃくえん"},
        {900, "きゅうひゃくえん"},
        {1000, "せんえん"},  // not いっせん
        {1004, "せんよえん"},
        {1995, "せんきゅうひゃくきゅうじゅうごえん"},
        {2010, "にせんじゅうえん"},
        {3000, "さんぜんえん"},
        {3333, "さんぜんさんびゃくさんじゅうさんえん"},
        {4444, "よんせんよんひゃくよんじゅうよえん"},
        {6660, "ろくせんろっぴゃくろくじゅうえん"},
        {8000, "はっせんえん"},
        {8888, "はっせんはっぴゃくはちじゅうはちえん"},
        {9999, "きゅうせんきゅうひゃくきゅうじゅうきゅうえん"},
    };
    // The amount is streamed on failure, so the message names the case that failed.
    for (const auto& [amount, reading] : cases) {
        EXPECT_EQ(yenReading(amount), reading) << amount;
    }
}

TEST(YenReading, EveryAmountFromOneTo9999HasItsOwnKanaReading) {
    std::set<std::string> readings;
    // ASSERT stops at the first amount without a kana reading, so a single fault does not flood
    // the output with thousands of failures.
    for (int amount = 1; amount <= 9999; ++amount) {
        const std::string reading = yenReading(amount);
        ASSERT_TRUE(isKanaReading(reading)) << amount << " " << reading;
        ASSERT_TRUE(reading.ends_with("えん")) << amount;
        readings.insert(reading);
    }
    // Two amounts that sounded alike would tell the child a wrong price.
    EXPECT_EQ(readings.size(), 9999u);
    // Amounts outside 1 to 9999 get an empty reading, including zero, negatives and the largest
    // 16-bit value.
    for (const int unsaid : {0, -1, 10000, 32767}) {
        EXPECT_EQ(yenReading(unsaid), "") << unsaid;
    }
}

// Every price a draw can give, at both levels, with and without the tax.
std::set<int> drawablePrices() {
    std::set<int> prices;
    for (const Goods& goods : kGoods) {
        for (const std::int16_t step : {std::int16_t{10}, std::int16_t{100}}) {
            // The high price itself is never drawn. Each value is stepped at both levels, and each
            // stepped price is added both as it is and with tax.
            for (int value = goods.lowPrice; value < goods.highPrice; ++value) {
                const std::int16_t price = stepPrice(value, step);
                prices.insert(price);
                prices.insert(taxedPrice(price));
            }
        }
    }
    return prices;
}

TEST(SentenceReading, EverySentenceTheShopHandsOverHasAKanaReading) {
    std::vector<std::string> sentences{std::string(kWelcome), std::string(kChooseGoodsSpoken),
                                       std::string(kThanksShown), std::string(kSeriesEndSpoken)};
    for (const Outcome outcome : {Outcome::NotEnough, Outcome::TooMuch, Outcome::Accepted}) {
        sentences.emplace_back(spokenSentence(outcome));
    }
    const std::set<int> prices = drawablePrices();
    // This pins the span of the set: the cheapest eraser price of 60 taxed gives 63, so a change
    // to the goods table or the tax shows up here.
    ASSERT_TRUE(*prices.begin() == 60 && prices.contains(63) && *prices.rbegin() == 1984);
    for (const int price : prices) {
        sentences.push_back(priceSentence(price));
        // Every price sentence reads as its yen reading followed by になります. For 273 that is
        // にひゃくななじゅうさんえんになります.
        EXPECT_EQ(sentenceReading(priceSentence(price)), yenReading(price) + "になります");
    }
    for (const std::string& sentence : sentences) {
        EXPECT_TRUE(isKanaReading(sentenceReading(sentence)))
            << sentence << " -> " << sentenceReading(sentence);
    }
}

// Where the screen shows the sentence in kana, the voice says those kana; the one kanji on the
// screen, 多, is said おお.
TEST(SentenceReading, SaysWhatTheScreenShows) {
    const std::pair<std::string_view, std::string> shownAndSpoken[] = {
        {kWelcome, std::string(kWelcome)},
        {kChooseGoodsShown, std::string(kChooseGoodsSpoken)},
        {kNotEnoughShown, std::string(spokenSentence(Outcome::NotEnough))},
        {"おかねがおおすぎます", std::string(spokenSentence(Outcome::TooMuch))},
        {kThanksShown, std::string(spokenSentence(Outcome::Accepted))},
        {kSeriesEndShown, std::string(kSeriesEndSpoken)},
    };
    // The shown too-much sentence holds the kanji 多, so its pair above uses the kana form おおすぎ
    // instead.
    ASSERT_EQ(kTooMuchShown, "おかねが多すぎます");
    for (const auto& [shown, spoken] : shownAndSpoken) {
        // Pauses are dropped on both sides because the spoken form may carry 、 or 。 that the
        // screen lacks.
        EXPECT_EQ(withoutPauses(sentenceReading(spoken)), withoutPauses(shown)) << spoken;
    }
    EXPECT_EQ(sentenceReading(priceSentence(273)), "にひゃくななじゅうさんえんになります");
}

// The pauses of the spoken sentence stay where they are.
TEST(SentenceReading, KeepsThePausesOfTheSpokenSentence) {
    for (const SentenceReading& row : kSentenceReadings) {
        // The pauses become ',' and '.' in order, so both their number and their order must match
        // between reading and written form.
        const auto pauses = [](std::string_view text) {
            std::string marks;
            for (const char32_t point : codePoints(text)) {
                if (point == U'、' || point == U'。') {
                    marks += point == U'、' ? ',' : '.';
                }
            }
            return marks;
        };
        EXPECT_EQ(pauses(row.reading), pauses(row.written)) << row.written;
    }
}

TEST(SentenceReading, TextsTheShopNeverSpeaksHaveNone) {
    // None of these is exactly a sentence the shop hands over. They cover no digits, a leading
    // zero, an amount out of range, signs, full-width digits, an added 。 or space, a bare amount
    // and the screen's form.
    const std::string_view others[] = {
        "",
        "円になります",
        "0円になります",
        "0150円になります",
        "10000円になります",
        "+15円になります",
        "-15円になります",
        "１５０円になります",
        "150円",
        "150円になります。",
        " 150円になります",
        "おかねがたりません",  // the screen's form, never handed over
    };
    for (const std::string_view text : others) {
        EXPECT_EQ(sentenceReading(text), "") << text;
    }
}

}  // namespace
}  // namespace shop
