// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/phrases.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace shop {
namespace {

// The length in bytes of the UTF-8 character that starts with this byte (1 for a stray byte).
std::size_t characterLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

// The code point at a byte offset of valid UTF-8 text; 0 past the end.
char32_t codePointAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = std::min(characterLength(lead), text.size() - at);
    if (length == 1) {
        return lead;
    }
    char32_t point = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
    }
    return point;
}

bool isHiragana(char32_t c) {
    return c >= U'\u3041' && c <= U'\u309F';
}

constexpr std::array<char32_t, 3> kPhraseEnds{U'、', U'。', U'，'};
constexpr std::array<char32_t, 9> kParticles{U'を', U'が', U'に', U'の', U'は',
                                             U'と', U'で', U'も', U'へ'};
// Words the shop's sentences write in kana right after another word.
constexpr std::array<std::string_view, 6> kKanaWords{"なります",   "たりません", "ございました",
                                                     "ありがとう", "ください",   "ました"};

template <std::size_t N>
bool isOneOf(char32_t c, const std::array<char32_t, N>& set) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

// Whether a phrase may end between the character before `at` and the one at it.
bool breaksBefore(std::string_view text, std::size_t previous, std::size_t at) {
    const char32_t before = codePointAt(text, previous);
    const char32_t next = codePointAt(text, at);
    if (isOneOf(next, kPhraseEnds)) {
        return false;
    }
    if (isOneOf(before, kPhraseEnds)) {
        return true;
    }
    if (isOneOf(before, kParticles) && !isHiragana(next) && next != U'　' && next != U' ') {
        return true;
    }
    const std::string_view rest = text.substr(at);
    // The polite ending of a greeting, when it ends the text: "いらっしゃい / ませ".
    if (rest == "ませ") {
        return true;
    }
    return std::any_of(kKanaWords.begin(), kKanaWords.end(),
                       [&](std::string_view word) { return rest.starts_with(word); });
}

}  // namespace

std::vector<std::string_view> phrasesOf(std::string_view text) {
    std::vector<std::string_view> phrases;
    std::size_t start = 0;
    std::size_t previous = 0;
    for (std::size_t at = 0; at < text.size();
         at += characterLength(static_cast<unsigned char>(text[at]))) {
        if (at > start && breaksBefore(text, previous, at)) {
            phrases.push_back(text.substr(start, at - start));
            start = at;
        }
        previous = at;
    }
    if (start < text.size()) {
        phrases.push_back(text.substr(start));
    }
    return phrases;
}

}  // namespace shop
