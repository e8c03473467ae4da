// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The money kinds of the shop. Every kind is addressed by its index in DenominationTable:
// 0 = 1000-yen note, 1 = 500, 2 = 100, 3 = 50, 4 = 10, 5 = 5, 6 = 1 yen. The wallet holds kinds
// 1 to 6 only; the tray has all seven, but its note slot always stays empty.

#include <array>
#include <cstdint>

namespace shop {

inline constexpr int kKindCount = 7;
inline constexpr int kNoteKind = 0;
inline constexpr int kFirstWalletKind = 1;
inline constexpr int kLastKind = 6;

inline constexpr std::array<std::int16_t, kKindCount> DenominationTable{1000, 500, 100, 50,
                                                                        10,   5,   1};

// The highest count of one kind; also the number of stack pictures the screen has for it.
inline constexpr std::array<std::int16_t, kKindCount> KindLimit{1, 2, 10, 2, 10, 2, 10};

// Seven counts, one per kind, index as in DenominationTable.
using KindCounts = std::array<std::int16_t, kKindCount>;

constexpr bool IsKind(int k) {
    return k >= 0 && k < kKindCount;
}
constexpr bool IsWalletKind(int k) {
    return k >= kFirstWalletKind && k <= kLastKind;
}

}  // namespace shop
