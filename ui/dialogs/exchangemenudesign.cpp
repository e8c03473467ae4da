// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangemenudesign.h"

#include <QPushButton>

#include "ui/layout/controlbinding.h"

namespace ui {
namespace {

using namespace design;
using enum shop::MoneyKind;
using enum ControlKind;

// The one white shared by the window's background and every kind button's background.
constexpr Colour kWhite = rgb(255, 255, 255);

// The note and the 500- and 100-yen coins in the upper row, the 50-, 10- and 5-yen coins below.
// clang-format off
constexpr Placement kControls[] = {
    {.name = "kindButton(0)", .bind = ToElement<&ExchangeMenuControls::kindButtons, 0>,
     .kind = Button, .left = 120, .top = 240, .width = 2415, .height = 1215, .style = kGraphical,
     .back = kWhite, .picture = moneyPicture(note1000), .tabOrder = 0},
    {.name = "kindButton(1)", .bind = ToElement<&ExchangeMenuControls::kindButtons, 1>,
     .kind = Button, .left = 2760, .top = 360, .width = 1095, .height = 1095, .style = kGraphical,
     .back = kWhite, .picture = moneyPicture(coin500), .tabOrder = 1},
    {.name = "kindButton(2)", .bind = ToElement<&ExchangeMenuControls::kindButtons, 2>,
     .kind = Button, .left = 4080, .top = 600, .width = 855, .height = 855, .style = kGraphical,
     .back = kWhite, .picture = moneyPicture(coin100), .tabOrder = 2},
    {.name = "kindButton(3)", .bind = ToElement<&ExchangeMenuControls::kindButtons, 3>,
     .kind = Button, .left = 720, .top = 1680, .width = 855, .height = 855, .style = kGraphical,
     .back = kWhite, .picture = moneyPicture(coin50), .tabOrder = 3},
    {.name = "kindButton(4)", .bind = ToElement<&ExchangeMenuControls::kindButtons, 4>,
     .kind = Button, .left = 2040, .top = 1680, .width = 975, .height = 855, .style = kGraphical,
     .back = kWhite, .picture = moneyPicture(coin10), .tabOrder = 4},
    {.name = "kindButton(5)", .bind = ToElement<&ExchangeMenuControls::kindButtons, 5>,
     .kind = Button, .left = 3480, .top = 1680, .width = 855, .height = 855, .style = kGraphical,
     .back = kWhite, .picture = moneyPicture(coin5), .tabOrder = 5},
};
// clang-format on

constexpr WindowDesign kExchangeMenu{
    .name = "exchangeMenu",
    .caption = "りょうがえ",
    .clientWidth = 5130,
    .clientHeight = 2670,
    .border = WindowBorder::FixedDialog,
    .inTaskbar = false,
    .back = kWhite,
    .controls = kControls,
};

}  // namespace

// Returns the constexpr design held in this file for the whole run, so the reference never dangles
// and every menu built from it gets the same layout. Its six placements bind kindButton(n) to
// element n of kindButtons and show the picture of kExchangeKinds[n], which is why
// kindButton(kind) can find a button through exchangeIndexOf. The tab order runs 0 to 5 in that
// same order. The buttons fit inside the 5130 by 2670 client area: the upper row ends at 4080 +
// 855 = 4935 across, and the lower row at 1680 + 855 = 2535 down.
const design::WindowDesign& exchangeMenuDesign() {
    return kExchangeMenu;
}

}  // namespace ui
