// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The money kinds of the shop and the facts of each, one row per kind. The wallet holds the six
// coins only; the tray has a slot for every kind, but its note slot always stays empty.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace shop {

// Largest first, the order every row of money on the screen follows.
enum class MoneyKind : std::uint8_t { note1000, coin500, coin100, coin50, coin10, coin5, coin1 };

inline constexpr int kKindCount = 7;

inline constexpr std::array<MoneyKind, kKindCount> kAllKinds{
    MoneyKind::note1000, MoneyKind::coin500, MoneyKind::coin100, MoneyKind::coin50,
    MoneyKind::coin10,   MoneyKind::coin5,   MoneyKind::coin1};
// The kinds a wallet holds: every coin, no note.
inline constexpr std::array<MoneyKind, kKindCount - 1> kWalletKinds{
    MoneyKind::coin500, MoneyKind::coin100, MoneyKind::coin50,
    MoneyKind::coin10,  MoneyKind::coin5,   MoneyKind::coin1};

// The kind's place in kAllKinds, for arrays with one element per kind.
constexpr std::size_t indexOf(MoneyKind kind) {
    return static_cast<std::size_t>(kind);
}
// A kind can carry any value of its underlying type; only the seven above are money.
constexpr bool isKind(MoneyKind kind) {
    return indexOf(kind) < kKindCount;
}
constexpr bool isWalletKind(MoneyKind kind) {
    return isKind(kind) && kind != MoneyKind::note1000;
}

struct MoneyFacts {
    std::int16_t yen;
    // The most pieces of the kind the wallet or the tray holds; also the number of stack
    // pictures the screen has for it.
    std::int16_t mostPieces;
    std::string_view name;  // what a screen reader says of one piece
};

// One row per kind, in the order of MoneyKind.
inline constexpr std::array<MoneyFacts, kKindCount> kMoney{{
    {1000, 1, "1000円さつ"},
    {500, 2, "500円玉"},
    {100, 10, "100円玉"},
    {50, 2, "50円玉"},
    {10, 10, "10円玉"},
    {5, 2, "5円玉"},
    {1, 10, "1円玉"},
}};

constexpr const MoneyFacts& facts(MoneyKind kind) {
    return kMoney[indexOf(kind)];
}

// One value per money kind, looked up by kind: kind counts, or the picture slots of a row.
template <typename T>
struct PerKind {
    std::array<T, kKindCount> values{};

    constexpr T& operator[](MoneyKind kind) { return values[indexOf(kind)]; }
    constexpr const T& operator[](MoneyKind kind) const { return values[indexOf(kind)]; }
    friend bool operator==(const PerKind&, const PerKind&) = default;
};

using KindCounts = PerKind<std::int16_t>;

}  // namespace shop
