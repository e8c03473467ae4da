// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "shop/money.h"

// The picture facts of each money kind, one row per kind, and the pixel sizes of the other
// pictures.
namespace design::sizes {

struct Pixels {
    int width;
    int height;
};

struct Twips {
    int width;
    int height;
};

struct MoneyPictures {
    const char* art;  // art/<art>.svg; the second rendering's is art/<art>b.svg
    Pixels picture;   // the note or coin picture
    // Only the 50-yen coin has a second rendering, in the hint window; {0, 0} marks the others.
    Pixels second;
    // One canvas per stack series; the single note's stack is the note picture itself.
    Pixels stackCanvas;
    // Every picture of the kind in the exchange windows is designed at this size.
    Twips designed;
};

inline constexpr std::array<MoneyPictures, shop::kKindCount> kMoneyPictures{{
    {"note1000", {150, 77}, {0, 0}, {150, 77}, {2250, 1155}},
    {"coin500", {70, 71}, {0, 0}, {100, 69}, {1050, 1065}},
    {"coin100", {53, 49}, {0, 0}, {226, 47}, {795, 735}},
    {"coin50", {48, 49}, {48, 49}, {69, 47}, {720, 735}},
    {"coin10", {55, 55}, {0, 0}, {251, 53}, {825, 825}},
    {"coin5", {47, 48}, {0, 0}, {69, 48}, {705, 720}},
    {"coin1", {45, 47}, {0, 0}, {218, 47}, {675, 705}},
}};

constexpr const MoneyPictures& picturesOf(shop::MoneyKind kind) {
    return kMoneyPictures[shop::indexOf(kind)];
}

// As many stack pictures per kind as the tray or the wallet can hold pieces of it.
constexpr int stackLength(shop::MoneyKind kind) {
    return shop::facts(kind).mostPieces;
}

inline constexpr int kGoods = 10;

inline constexpr Pixels kGoodsPicture{80, 80};
inline constexpr Pixels kCounterScene{605, 508};
inline constexpr Pixels kWalletTexture{289, 290};
inline constexpr Pixels kSpeechBalloon{205, 262};
inline constexpr Pixels kWindowIcon{32, 32};

}  // namespace design::sizes
