// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

#include "shop/money.h"

namespace design {

// The roles of the pictures the windows show; each has one row of facts in pictureroles.cpp.
// A money picture's kind is the money kind's place in shop::kAllKinds (0 = 1000-yen note ...
// 6 = 1 yen).
enum class Role {
    Money,        // every kind: the note or coin picture
    MoneySecond,  // 500, 100, 50 or 10 yen: the second rendering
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

// The logical pixel size of a picture (the size a window lays it out at).
QSize pictureSize(PictureId id);

// The picture for a role, at its logical size, rendered sharp for the given device pixel ratio
// (the returned pixmap carries that ratio). Pictures are cached; asking twice is cheap.
QPixmap pictureFor(PictureId id, qreal devicePixelRatio = 1.0);

// Whether pictureFor has the picture at hand for a ratio, in its cache, without drawing it.
bool pictureIsCached(PictureId id, qreal devicePixelRatio);

// The picture drawn from its vector art, the way pictureFor draws it when no pre-rendered copy
// fits: not cached, null for an id without a picture.
QImage renderPicture(PictureId id, qreal devicePixelRatio);

// The program's icon (32 x 32 as designed, plus larger renderings of the same artwork).
QIcon programIcon();

// Every distinct picture of the set, for the contact sheet and the tests.
std::vector<PictureId> allPictures();

// A readable name of a role, e.g. "stack picture 100 yen, 3 coins".
QString roleName(PictureId id);

}  // namespace design
