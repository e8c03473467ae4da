// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The pixel sizes of the picture set, indexed by money kind (0 = 1000-yen note, 1 = 500, 2 = 100,
// 3 = 50, 4 = 10, 5 = 5, 6 = 1 yen) or fixed per role.
namespace design::sizes {

struct Pixels {
    int width;
    int height;
};

inline constexpr int kMoneyKinds = 7;
inline constexpr int kGoods = 10;

inline constexpr std::array<Pixels, kMoneyKinds> kMoney{
    {{150, 77}, {70, 71}, {53, 49}, {48, 49}, {55, 55}, {47, 48}, {45, 47}}};

// Only the 500-, 100-, 50- and 10-yen coins have a second rendering; {0, 0} marks the others.
inline constexpr std::array<Pixels, kMoneyKinds> kMoneySecond{
    {{0, 0}, {70, 71}, {50, 46}, {48, 49}, {55, 55}, {0, 0}, {0, 0}}};

// One canvas per stack series; the single note of kind 0 is the note picture itself.
inline constexpr std::array<Pixels, kMoneyKinds> kStackCanvas{
    {{150, 77}, {100, 69}, {226, 47}, {69, 47}, {251, 53}, {69, 48}, {218, 47}}};

// As many stack pictures per kind as the tray or the wallet can hold pieces of it.
inline constexpr std::array<int, kMoneyKinds> kStackLength{1, 2, 10, 2, 10, 2, 10};

inline constexpr std::array<int, kMoneyKinds> kYen{1000, 500, 100, 50, 10, 5, 1};

inline constexpr Pixels kGoodsPicture{80, 80};
inline constexpr Pixels kCounterScene{605, 508};
inline constexpr Pixels kWalletTexture{289, 290};
inline constexpr Pixels kSpeechBalloon{205, 262};
inline constexpr Pixels kWindowIcon{32, 32};

}  // namespace design::sizes
