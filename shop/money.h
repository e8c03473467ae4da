// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The money kinds of the shop, one row each in kMoney: 0 = 1000-yen note, 1 = 500, 2 = 100,
// 3 = 50, 4 = 10, 5 = 5, 6 = 1 yen. The wallet holds kinds 1 to 6 only; the tray has all seven,
// but its note slot always stays empty.

#include <array>
#include <cstdint>
#include <string_view>

namespace shop {

inline constexpr int kKindCount = 7;
inline constexpr int kNoteKind = 0;
inline constexpr int kFirstWalletKind = 1;
inline constexpr int kLastKind = 6;

struct MoneyKind {
    std::int16_t yen;
    // The most pieces of the kind the wallet or the tray holds; also the number of stack
    // pictures the screen has for it.
    std::int16_t mostPieces;
    std::string_view name;  // what a screen reader says of one piece
};

inline constexpr std::array<MoneyKind, kKindCount> kMoney{{
    {1000, 1, "1000円さつ"},
    {500, 2, "500円玉"},
    {100, 10, "100円玉"},
    {50, 2, "50円玉"},
    {10, 10, "10円玉"},
    {5, 2, "5円玉"},
    {1, 10, "1円玉"},
}};

// Seven counts, one per kind, index as in kMoney.
using KindCounts = std::array<std::int16_t, kKindCount>;

constexpr bool isKind(int k) {
    return k >= 0 && k < kKindCount;
}
constexpr bool isWalletKind(int k) {
    return k >= kFirstWalletKind && k <= kLastKind;
}

}  // namespace shop
