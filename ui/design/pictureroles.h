// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The facts of each picture role, one row per role: what an id's kind names under it, its size,
// how it is painted and how it is named. The picture set answers every question about a role
// from its row.

#include <QString>
#include <span>

#include "ui/pictures/pictureset.h"
#include "ui/pictures/picturesizes.h"

class QPainter;

namespace design {

// What the kind of a picture id names under a role.
enum class KindMeaning { Nothing, Money, Goods };

struct RoleFacts {
    Role role;
    KindMeaning kind = KindMeaning::Nothing;
    bool counted = false;  // the id's count matters (a stack's pieces); else it is always 0
    // Money roles: which of the kind's pictures in sizes::kMoneyPictures gives the size (a size of
    // {0, 0} there means the kind has no such picture). Other roles: null.
    sizes::Pixels sizes::MoneyPictures::*moneySize = nullptr;
    sizes::Pixels size{};  // every picture of a role that is no money role
    // The art (art/<art>.svg) that fills the whole canvas; null where the picture is painted
    // otherwise.
    const char* art = nullptr;
    // Paints a valid, canonical id at its logical size onto a white canvas.
    void (*paint)(QPainter& painter, const PictureId& id) = nullptr;
    // A readable name of a valid, canonical id, e.g. "stack picture 100 yen, 3 coins".
    QString (*name)(const PictureId& id) = nullptr;
};

// The row of a role; every Role has one.
const RoleFacts& factsOf(Role role);
// Every row, in the order of Role.
std::span<const RoleFacts> allRoles();

}  // namespace design
