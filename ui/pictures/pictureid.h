// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names of the pictures, apart from the pictures themselves: a window design or a control
// names a picture without needing the set that renders it.

#include "shop/money.h"

namespace design {

// The roles of the pictures the windows show; each has one row of facts in pictureroles.cpp.
// A money picture's kind is the money kind's place in shop::kAllKinds (0 = 1000-yen note ...
// 6 = 1 yen).
enum class Role {
    Money,        // every kind: the note or coin picture
    MoneySecond,  // 50 yen: the second rendering
    Stack,        // every kind and count 1..its most pieces: count pieces side by side
    Goods,        // kind = goods index 0..9
    CounterScene,
    WalletTexture,
    SpeechBalloon,
    WindowIcon,
};

struct PictureId {
    Role role = Role::Money;
    int kind = 0;   // money kind (see Role), or goods index for Role::Goods
    int count = 0;  // pieces in a stack, Role::Stack only
    friend bool operator==(const PictureId&, const PictureId&) = default;
};

// The pictures by role, as the window designs and the windows name them.
constexpr PictureId moneyPicture(shop::MoneyKind kind) {
    return {Role::Money, static_cast<int>(shop::indexOf(kind)), 0};
}
constexpr PictureId secondRendering(shop::MoneyKind kind) {
    return {Role::MoneySecond, static_cast<int>(shop::indexOf(kind)), 0};
}
constexpr PictureId stackPicture(shop::MoneyKind kind, int count) {
    return {Role::Stack, static_cast<int>(shop::indexOf(kind)), count};
}
constexpr PictureId goodsPicture(int goods) {
    return {Role::Goods, goods, 0};
}

}  // namespace design
