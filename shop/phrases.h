// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a line of the shop's Japanese texts may break: between phrases, never inside a word.
// A five-year-old reads a line as it is drawn; "えらんでくださ / い" or "ランダム所 / 持金" are
// read as words that do not exist.

#include <string_view>
#include <vector>

namespace shop {

// The text cut into phrases, in order; joined again they are the text. A phrase ends after a
// comma or a full stop, after a particle that a word in kanji, katakana or digits follows
// ("お金の / 画像を / クリックすると / 枚数が"), and before the few words the shop's sentences
// write in kana after another word ("136円に / なります", "おかねが / たりません",
// "ありがとう / ございました。", "えらんで / ください", "いらっしゃい / ませ"); where a line
// is too short for "ございました。", it breaks before its ending: "ござい / ました。".
std::vector<std::string_view> phrasesOf(std::string_view text);

}  // namespace shop
