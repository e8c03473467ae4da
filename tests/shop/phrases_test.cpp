// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/phrases.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shop/shoptexts.h"

namespace shop {
namespace {

// Cuts text with phrasesOf and copies the pieces into strings, so whole lists can be compared with
// EXPECT_EQ. The cases cover the shop's fixed sentences and its price sentences. They also cover
// two longer kana and kanji sentences whose leading ideographic space stays on the first piece,
// and an empty text that gives no pieces. Many pieces end on a particle such as に, を, が or の, and
// punctuation stays with the piece it follows.
std::vector<std::string> phrases(std::string_view text) {
    const std::vector<std::string_view> cut = phrasesOf(text);
    return {cut.begin(), cut.end()};
}

// Every sentence the shop writes, cut where a child reads a pause, never inside a word.
TEST(PhrasesOf, TheShopsSentences) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {std::string(kChooseGoodsShown), {"しなものを、", "えらんで", "ください"}},
        {priceSentence(136), {"136円に", "なります"}},
        {priceSentence(1993), {"1993円に", "なります"}},
        {std::string(kNotEnoughShown), {"おかねが", "たりません"}},
        {std::string(kTooMuchShown), {"おかねが", "多すぎます"}},
        {std::string(kThanksShown), {"ありがとう", "ござい", "ました。"}},
        {std::string(kSeriesEndShown), {"おかいあげ", "ありがとう", "ござい", "ました。"}},
        {std::string(kWelcome), {"いらっしゃい", "ませ"}},
        {"たりません", {"たりません"}},
        {"　所持金の設定をします。お金の画像をクリックすると枚数が増えます。",
         {"　所持金の", "設定をします。", "お金の", "画像を", "クリックすると", "枚数が",
          "増えます。"}},
        {"　全ての枚数を０枚にすると初期設定のランダム所持金に戻ります。",
         {"　全ての", "枚数を", "０枚にすると", "初期設定の", "ランダム所持金に", "戻ります。"}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(phrases(text), expected) << text;
    }
}

}  // namespace
}  // namespace shop
