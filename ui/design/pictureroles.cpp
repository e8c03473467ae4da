// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/pictureroles.h"

#include <QLatin1String>
#include <array>
#include <cassert>

#include "ui/pictures/picturepainter.h"

namespace design {
namespace {

using sizes::MoneyPictures;

int yenOf(const PictureId& id) {
    // The kind is an index into shop::kAllKinds, and shop::facts gives that money kind's yen
    // value.
    return shop::facts(shop::kAllKinds[static_cast<std::size_t>(id.kind)]).yen;
}

QString moneyName(const PictureId& id) {
    // The note is recognised by its index and named as a note; every other money kind is named as
    // a coin.
    if (id.kind == static_cast<int>(shop::indexOf(shop::MoneyKind::note1000))) {
        return QStringLiteral("note picture 1000 yen");
    }
    return QStringLiteral("coin picture %1 yen").arg(yenOf(id));
}

QString secondName(const PictureId& id) {
    return moneyName(id) + QStringLiteral(", second rendering");
}

QString stackName(const PictureId& id) {
    // For kind 100 yen with count 3 this gives "stack picture 100 yen, 3 coins"; a count of 1
    // gives "coin".
    return QStringLiteral("stack picture %1 yen, %2 %3")
        .arg(yenOf(id))
        .arg(id.count)
        .arg(id.count == 1 ? QStringLiteral("coin") : QStringLiteral("coins"));
}

QString goodsName(const PictureId& id) {
    static constexpr const char* kNames[sizes::kGoods] = {
        "apple juice bottle",   "strawberry shortcake",  "chocolate cake", "eraser, blue sleeve",
        "eraser, green sleeve", "eraser, yellow sleeve", "white socks",    "comic magazine",
        "grape juice bottle",   "orange juice bottle"};
    // For kind 2 this gives "goods picture 2 (chocolate cake)".
    return QStringLiteral("goods picture %1 (%2)").arg(id.kind).arg(QLatin1String(kNames[id.kind]));
}

QString fixedName(const char* name) {
    return QString::fromLatin1(name);
}

// Row i describes the Role with value i, so factsOf can index the table directly. Money roles get
// their size through a member pointer into each kind's MoneyPictures; the other roles carry a
// fixed size.
constexpr std::array<RoleFacts, 8> kRoles{{
    {.role = Role::Money,
     .kind = KindMeaning::Money,
     .moneySize = &MoneyPictures::picture,
     .paint = paintMoney,
     .name = moneyName},
    {.role = Role::MoneySecond,
     .kind = KindMeaning::Money,
     .moneySize = &MoneyPictures::second,
     .paint = paintSecondRendering,
     .name = secondName},
    {.role = Role::Stack,
     .kind = KindMeaning::Money,
     .counted = true,
     .moneySize = &MoneyPictures::stackCanvas,
     .paint = paintStack,
     .name = stackName},
    {.role = Role::Goods,
     .kind = KindMeaning::Goods,
     .size = sizes::kGoodsPicture,
     .paint = paintGoods,
     .name = goodsName},
    {.role = Role::CounterScene,
     .size = sizes::kCounterScene,
     .art = "scene",
     .paint = paintWholeArt,
     .name = [](const PictureId&) { return fixedName("counter scene picture"); }},
    {.role = Role::WalletTexture,
     .size = sizes::kWalletTexture,
     .paint = paintWalletTexture,
     .name = [](const PictureId&) { return fixedName("wallet texture picture"); }},
    {.role = Role::SpeechBalloon,
     .size = sizes::kSpeechBalloon,
     .art = "balloon",
     .paint = paintWholeArt,
     .name = [](const PictureId&) { return fixedName("speech balloon picture"); }},
    {.role = Role::WindowIcon,
     .size = sizes::kWindowIcon,
     .art = "icon",
     .paint = paintWholeArt,
     .name = [](const PictureId&) { return fixedName("window icon"); }},
}};

// Being constexpr, this runs at compile time, so a table out of Role order fails the build.
constexpr bool inRoleOrder() {
    for (std::size_t i = 0; i < kRoles.size(); ++i) {
        if (static_cast<std::size_t>(kRoles[i].role) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inRoleOrder(), "one row per role, in the order of Role");
// Together with the order check, this ties the table's length to the value just past WindowIcon.
static_assert(static_cast<std::size_t>(Role::WindowIcon) + 1 == kRoles.size(),
              "every role has a row");

}  // namespace

const RoleFacts& factsOf(Role role) {
    // Thanks to the static_asserts, the enum value is the row index.
    const auto index = static_cast<std::size_t>(role);
    assert(index < kRoles.size());
    return kRoles[index];
}

std::span<const RoleFacts> allRoles() {
    // The span views the static table and stays valid for the life of the program.
    return kRoles;
}

}  // namespace design
