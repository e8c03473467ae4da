// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/numbertext.h"

#include <array>
#include <string_view>

namespace shop {

namespace {

// Each place written out whole, so that every sound change stands where it is heard.
using PlaceReadings = std::array<std::string_view, 10>;
// Indexed by the digit of that place; index 0 is empty, so a zero place adds nothing.
constexpr PlaceReadings kThousands{"",       "せん",     "にせん",   "さんぜん", "よんせん",
                                   "ごせん", "ろくせん", "ななせん", "はっせん", "きゅうせん"};
constexpr PlaceReadings kHundreds{"",           "ひゃく",      "にひゃく",   "さんびゃく",
                                  "よんひゃく", "ごひゃく",    "ろっぴゃく", "ななひゃく",
                                  "はっぴゃく", "きゅうひゃく"};
constexpr PlaceReadings kTens{"",         "じゅう",     "にじゅう",   "さんじゅう", "よんじゅう",
                              "ごじゅう", "ろくじゅう", "ななじゅう", "はちじゅう", "きゅうじゅう"};
// Before えん: 4円 is よえん.
constexpr PlaceReadings kOnes{"",   "いち", "に",   "さん", "よ",
                              "ご", "ろく", "なな", "はち", "きゅう"};

}  // namespace

std::string writeNumber(int value) {
    return std::to_string(value);
}

// The range check keeps every place a digit from 0 to 9. Example: 1604 gives せん, ろっぴゃく, nothing
// for the tens, よ, then えん: せんろっぴゃくよえん.
std::string yenReading(int amount) {
    if (amount < 1 || amount > 9999) {
        return {};
    }
    std::string reading;
    reading += kThousands[static_cast<std::size_t>(amount / 1000)];
    reading += kHundreds[static_cast<std::size_t>(amount / 100 % 10)];
    reading += kTens[static_cast<std::size_t>(amount / 10 % 10)];
    reading += kOnes[static_cast<std::size_t>(amount % 10)];
    return reading + "えん";
}

}  // namespace shop
