// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

namespace design {

// The roles of the pictures the windows show. Money kinds are numbered as the shop numbers them:
// 0 = 1000-yen note, 1 = 500, 2 = 100, 3 = 50, 4 = 10, 5 = 5, 6 = 1 yen.
enum class Role {
    Money,        // kind 0..6: the note or coin picture
    MoneySecond,  // kind 1 (500), 2 (100), 3 (50) or 4 (10): the second rendering
    Stack,        // kind 0..6 and count 1..KindLimit(kind): count pieces side by side
    Goods,        // kind = goods index 0..9
    CounterScene,
    WalletTexture,
    SpeechBalloon,
    WindowIcon,
};

struct PictureId {
    Role role = Role::Money;
    int kind = 0;   // money kind, or goods index for Role::Goods
    int count = 0;  // pieces in a stack, Role::Stack only
    friend bool operator==(const PictureId&, const PictureId&) = default;
};

// The pictures by role, as the window designs and the windows name them.
constexpr PictureId MoneyPicture(int kind) {
    return {Role::Money, kind, 0};
}
constexpr PictureId SecondRendering(int kind) {
    return {Role::MoneySecond, kind, 0};
}
constexpr PictureId StackPicture(int kind, int count) {
    return {Role::Stack, kind, count};
}
constexpr PictureId GoodsPicture(int goods) {
    return {Role::Goods, goods, 0};
}

// The logical pixel size of a picture (the size a window lays it out at).
QSize PictureSize(PictureId id);

// The picture for a role, at its logical size, rendered sharp for the given device pixel ratio
// (the returned pixmap carries that ratio). Pictures are cached; asking twice is cheap.
QPixmap PictureFor(PictureId id, qreal devicePixelRatio = 1.0);

// The picture drawn from its vector art, the way PictureFor draws it when no pre-rendered copy
// fits: not cached, null for an id without a picture.
QImage RenderPicture(PictureId id, qreal devicePixelRatio);

// The program's icon (32 x 32 as designed, plus larger renderings of the same artwork).
QIcon ProgramIcon();

// Every distinct picture of the set, for the contact sheet and the tests.
std::vector<PictureId> AllPictures();

// A readable name of a role, e.g. "stack picture 100 yen, 3 coins".
QString RoleName(PictureId id);

}  // namespace design
