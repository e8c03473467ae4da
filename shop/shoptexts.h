// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shop's sentences and the texts built from numbers, exactly as the child sees and hears
// them. A sentence is spoken as it is shown unless the table gives it a spoken form of its own.

#include <array>
#include <string>
#include <string_view>

#include "shop/judgement.h"
#include "shop/money.h"

namespace shop {

// The shop's sentence box and speech.
inline constexpr std::string_view kWelcome = "いらっしゃいませ";
inline constexpr std::string_view kChooseGoodsShown = "しなものを、えらんでください";
inline constexpr std::string_view kChooseGoodsSpoken = "品物を、選んでください。";
inline constexpr std::string_view kPriceSuffix = "円になります";
inline constexpr std::string_view kNotEnoughShown = "おかねがたりません";
inline constexpr std::string_view kNotEnoughSpoken = "お金が足りません。";
inline constexpr std::string_view kTooMuchShown = "おかねが多すぎます";
inline constexpr std::string_view kTooMuchSpoken = "お金が多すぎます";
inline constexpr std::string_view kThanksShown = "ありがとうございました。";
inline constexpr std::string_view kThanksSpoken = "ありがとうございました。";
inline constexpr std::string_view kSeriesEndShown = "おかいあげありがとうございました。";
inline constexpr std::string_view kSeriesEndSpoken = "お買いあげ、ありがとうございました。";

// Each spoken sentence with its reading: the sentence in hiragana as it is said, for a voice that
// reads kana but not kanji; a voice that reads kanji keeps the sentence as written. Particles are
// written as they are said, and the punctuation is the spoken sentence's, so that the pauses stay.
struct SentenceReading {
    std::string_view written;
    std::string_view reading;
};
inline constexpr std::array<SentenceReading, 6> kSentenceReadings{{
    {kWelcome, "いらっしゃいませ"},
    {kChooseGoodsSpoken, "しなものを、えらんでください。"},
    {kNotEnoughSpoken, "おかねがたりません。"},
    {kTooMuchSpoken, "おかねがおおすぎます"},
    {kThanksSpoken, "ありがとうございました。"},
    {kSeriesEndSpoken, "おかいあげ、ありがとうございました。"},
}};

// The shop's bubble: a heading and an amount.
inline constexpr std::string_view kBubbleWelcome = "ようこそ";
inline constexpr std::string_view kBubblePrice = "だいきん";
inline constexpr std::string_view kBubbleChange = "おつり";
inline constexpr std::string_view kBubbleZero = "0円";            // question set-up
inline constexpr std::string_view kBubbleZeroFullWidth = "０円";  // もういちど

// Units and captions.
inline constexpr std::string_view kYen = "円";
inline constexpr std::string_view kYenTaxed = "円(税込)";
inline constexpr std::string_view kPieces = "まい";
inline constexpr std::string_view kWalletTotalCaption = "もっているお金";

// Dialog windows.
inline constexpr std::string_view kHintLimitMessage = "2000円までしか対応していません。";
inline constexpr std::string_view kHintLimitTitle = "ナムリテ";
inline constexpr std::string_view kCheapestWarningTitle = "設定金額チェック";
inline constexpr std::string_view kWalletSettingInstruction =
    "　所持金の設定をします。お金の画像をクリックすると枚数が増えます。\r"
    "　全ての枚数を０枚にすると初期設定のランダム所持金に戻ります。";
inline constexpr std::string_view kExplanationAdvice =
    "かいせつを　さんこうに　もういちど　　えらんでみましょう。";

// "150円".
std::string yenText(int amount);
// "150円になります".
std::string priceSentence(int price);
// Its reading: "ひゃくごじゅうえんになります"; empty for a price the shop cannot say.
std::string priceSentenceReading(int price);
// The reading of any sentence the shop speaks (a row of kSentenceReadings, or a price sentence);
// empty for a text the shop never speaks, which a voice then reads as it is written.
std::string sentenceReading(std::string_view sentence);
// The unit beneath the prices: "円(税込)" for prices drawn with the tax on, else "円".
std::string_view priceUnit(bool taxed);
// A tray count after a move: "3まい".
std::string trayCountText(int count);
// Money-help tooltip of a wallet picture: "100円×3＝300円".
std::string walletCountTooltip(MoneyKind kind, int count);
// Money-help tooltip of a tray picture: "100円×3まい＝300円", or with the bare count
// ("500円×0＝0円") while the slot is as emptying the tray left it.
std::string trayCountTooltip(MoneyKind kind, int count, bool clearedSinceMove);
// Money-help tooltip of the tray frame: "合計　730円".
std::string trayFrameTooltip(int trayTotal);
// Caption of the もっているお金 button: the total ("523円") while it is shown, else the name.
std::string walletTotalButtonCaption(bool showWalletTotal, int walletTotal);

std::string_view shownSentence(Outcome outcome);
std::string_view spokenSentence(Outcome outcome);

}  // namespace shop
