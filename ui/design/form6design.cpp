// SPDX-License-Identifier: GPL-3.0-or-later
#include "form6design.h"

namespace design {
namespace {

using enum ControlKind;

// The window background and every button's back colour share this value, seven uses in all, so the
// six picture buttons blend with the window and one change here recolours them together.
constexpr Colour kWhite = Rgb(255, 255, 255);

// The note and the 500- and 100-yen coins in the upper row, the 50-, 10- and 5-yen coins below.
// clang-format off
constexpr Placement kControls[] = {
    {.name = "Command1", .kind = Button, .left = 120, .top = 240, .width = 2415, .height = 1215,
     .style = kGraphical, .back = kWhite, .picture = MoneyPicture(0), .tabOrder = 0},
    {.name = "Command2", .kind = Button, .left = 2760, .top = 360, .width = 1095, .height = 1095,
     .style = kGraphical, .back = kWhite, .picture = MoneyPicture(1), .tabOrder = 1},
    {.name = "Command3", .kind = Button, .left = 4080, .top = 600, .width = 855, .height = 855,
     .style = kGraphical, .back = kWhite, .picture = MoneyPicture(2), .tabOrder = 2},
    {.name = "Command4", .kind = Button, .left = 720, .top = 1680, .width = 855, .height = 855,
     .style = kGraphical, .back = kWhite, .picture = MoneyPicture(3), .tabOrder = 3},
    {.name = "Command5", .kind = Button, .left = 2040, .top = 1680, .width = 975, .height = 855,
     .style = kGraphical, .back = kWhite, .picture = MoneyPicture(4), .tabOrder = 4},
    {.name = "Command6", .kind = Button, .left = 3480, .top = 1680, .width = 855, .height = 855,
     .style = kGraphical, .back = kWhite, .picture = MoneyPicture(5), .tabOrder = 5},
};
// clang-format on

constexpr WindowDesign kForm6{
    .name = "Form6",
    .caption = "りょうがえ",
    .clientWidth = 5130,
    .clientHeight = 2670,
    .border = WindowBorder::FixedDialog,
    .inTaskbar = false,
    .back = kWhite,
    .controls = kControls,
};

}  // namespace

// Returns the shared static design. The tab orders 0 to 5 follow the listed order: the upper row
// from left to right, then the lower row from left to right.
const WindowDesign& Form6Design() {
    // The upper buttons share a bottom edge, since 240 + 1215, 360 + 1095 and 600 + 855 all give
    // 1455. The lower row ends at 1680 + 855 = 2535, inside the 2670 client height.
    return kForm6;
}

}  // namespace design
