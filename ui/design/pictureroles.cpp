// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/pictureroles.h"

#include <QLatin1String>
#include <array>
#include <cassert>

#include "ui/design/picturepainter.h"

namespace design {
namespace {

using sizes::MoneyPictures;

int Yen(const PictureId& id) {
    return shop::facts(shop::kAllKinds[static_cast<std::size_t>(id.kind)]).yen;
}

QString MoneyName(const PictureId& id) {
    if (id.kind == static_cast<int>(shop::indexOf(shop::MoneyKind::note1000))) {
        return QStringLiteral("note picture 1000 yen");
    }
    return QStringLiteral("coin picture %1 yen").arg(Yen(id));
}

QString SecondName(const PictureId& id) {
    return MoneyName(id) + QStringLiteral(", second rendering");
}

QString StackName(const PictureId& id) {
    return QStringLiteral("stack picture %1 yen, %2 %3")
        .arg(Yen(id))
        .arg(id.count)
        .arg(id.count == 1 ? QStringLiteral("coin") : QStringLiteral("coins"));
}

QString GoodsName(const PictureId& id) {
    static constexpr const char* kNames[sizes::kGoods] = {
        "apple juice bottle",   "strawberry shortcake",  "chocolate cake", "eraser, blue sleeve",
        "eraser, green sleeve", "eraser, yellow sleeve", "white socks",    "comic magazine",
        "grape juice bottle",   "orange juice bottle"};
    return QStringLiteral("goods picture %1 (%2)").arg(id.kind).arg(QLatin1String(kNames[id.kind]));
}

QString Fixed(const char* name) {
    return QString::fromLatin1(name);
}

constexpr std::array<RoleFacts, 8> kRoles{{
    {.role = Role::Money,
     .kind = KindMeaning::Money,
     .moneySize = &MoneyPictures::picture,
     .paint = PaintMoney,
     .name = MoneyName},
    {.role = Role::MoneySecond,
     .kind = KindMeaning::Money,
     .moneySize = &MoneyPictures::second,
     .paint = PaintSecondRendering,
     .name = SecondName},
    {.role = Role::Stack,
     .kind = KindMeaning::Money,
     .counted = true,
     .moneySize = &MoneyPictures::stackCanvas,
     .paint = PaintStack,
     .name = StackName},
    {.role = Role::Goods,
     .kind = KindMeaning::Goods,
     .size = sizes::kGoodsPicture,
     .paint = PaintGoods,
     .name = GoodsName},
    {.role = Role::CounterScene,
     .size = sizes::kCounterScene,
     .art = "scene",
     .paint = PaintWholeArt,
     .name = [](const PictureId&) { return Fixed("counter scene picture"); }},
    {.role = Role::WalletTexture,
     .size = sizes::kWalletTexture,
     .paint = PaintWalletTexture,
     .name = [](const PictureId&) { return Fixed("wallet texture picture"); }},
    {.role = Role::SpeechBalloon,
     .size = sizes::kSpeechBalloon,
     .art = "balloon",
     .paint = PaintWholeArt,
     .name = [](const PictureId&) { return Fixed("speech balloon picture"); }},
    {.role = Role::WindowIcon,
     .size = sizes::kWindowIcon,
     .art = "icon",
     .paint = PaintWholeArt,
     .name = [](const PictureId&) { return Fixed("window icon"); }},
}};

constexpr bool InRoleOrder() {
    for (std::size_t i = 0; i < kRoles.size(); ++i) {
        if (static_cast<std::size_t>(kRoles[i].role) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InRoleOrder(), "one row per role, in the order of Role");
static_assert(static_cast<std::size_t>(Role::WindowIcon) + 1 == kRoles.size(),
              "every role has a row");

}  // namespace

const RoleFacts& FactsOf(Role role) {
    const auto index = static_cast<std::size_t>(role);
    assert(index < kRoles.size());
    return kRoles[index];
}

std::span<const RoleFacts> AllRoles() {
    return kRoles;
}

}  // namespace design
