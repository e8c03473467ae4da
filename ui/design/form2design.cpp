// SPDX-License-Identifier: GPL-3.0-or-later
#include "form2design.h"

namespace design {
namespace {

using enum ControlKind;

// Listed in stacking order, the first on top. Every coin picture starts without its frame; the
// 500-, 100- and 10-yen pictures are replaced when the window loads.
// clang-format off
constexpr Placement kControls[] = {
    {.name = "Command2", .kind = Button, .left = 4200, .top = 120, .width = 855, .height = 375,
     .caption = "とじる", .tabOrder = 3},
    {.name = "Command1", .kind = Button, .left = 4440, .top = 600, .width = 615, .height = 615,
     .caption = "変換", .tabOrder = 1},
    {.name = "Text1", .kind = TextBox, .left = 1920, .top = 720, .width = 1935, .height = 540,
     .caption = "Text1", .fontPoints = 24, .style = kRightAlign, .tabOrder = 0},
    {.name = "Img1000", .kind = Image, .left = 2400, .top = 2280, .width = 2250, .height = 1155,
     .picture = MoneyPicture(0)},
    {.name = "Img5(0)", .kind = Image, .left = 360, .top = 4560, .width = 705, .height = 720,
     .picture = MoneyPicture(5)},
    {.name = "Img1(1)", .kind = Image, .left = 2280, .top = 4560, .width = 675, .height = 705,
     .picture = MoneyPicture(6)},
    {.name = "Img1(0)", .kind = Image, .left = 1320, .top = 4560, .width = 675, .height = 705,
     .picture = MoneyPicture(6)},
    {.name = "Img1(2)", .kind = Image, .left = 3240, .top = 4560, .width = 675, .height = 705,
     .picture = MoneyPicture(6)},
    {.name = "Img1(3)", .kind = Image, .left = 4200, .top = 4560, .width = 675, .height = 705,
     .picture = MoneyPicture(6)},
    {.name = "Img50(0)", .kind = Image, .left = 240, .top = 2520, .width = 720, .height = 735,
     .picture = SecondRendering(3)},
    {.name = "Label1", .kind = Label, .left = 3840, .top = 720, .width = 495, .height = 495,
     .caption = "円", .fontPoints = 24, .tabOrder = 2},
    {.name = "Img10(0)", .kind = Image, .left = 240, .top = 3480, .width = 825, .height = 825,
     .picture = SecondRendering(4)},
    {.name = "Img10(1)", .kind = Image, .left = 1200, .top = 3480, .width = 825, .height = 825,
     .picture = SecondRendering(4)},
    {.name = "Img10(2)", .kind = Image, .left = 2160, .top = 3480, .width = 825, .height = 825,
     .picture = SecondRendering(4)},
    {.name = "Img10(3)", .kind = Image, .left = 3120, .top = 3480, .width = 825, .height = 825,
     .picture = SecondRendering(4)},
    {.name = "Img10(4)", .kind = Image, .left = 4080, .top = 3480, .width = 825, .height = 825,
     .picture = SecondRendering(4)},
    {.name = "Img100(0)", .kind = Image, .left = 240, .top = 1440, .width = 750, .height = 690,
     .picture = SecondRendering(2)},
    {.name = "Img100(1)", .kind = Image, .left = 1200, .top = 1440, .width = 750, .height = 690,
     .picture = SecondRendering(2)},
    {.name = "Img100(2)", .kind = Image, .left = 2160, .top = 1440, .width = 750, .height = 690,
     .picture = SecondRendering(2)},
    {.name = "Img100(3)", .kind = Image, .left = 3120, .top = 1440, .width = 750, .height = 690,
     .picture = SecondRendering(2)},
    {.name = "Img100(4)", .kind = Image, .left = 4080, .top = 1440, .width = 750, .height = 690,
     .picture = SecondRendering(2)},
    {.name = "Img500(0)", .kind = Image, .left = 120, .top = 240, .width = 1050, .height = 1065,
     .picture = SecondRendering(1)},
};
// clang-format on

constexpr WindowDesign kForm2{
    .name = "Form2",
    .caption = "ヒント",
    .clientWidth = 5100,
    .clientHeight = 5430,
    .border = WindowBorder::FixedDialog,
    .inTaskbar = false,
    .back = Rgb(255, 255, 255),
    .controls = kControls,
};

}  // namespace

// Hands back the one design object, which is built at compile time and lives for the whole
// program, so every call yields the same object and callers never own or free it. The builder
// reads the control table through it in listed order, top of the stack first. The tab order starts
// at the amount box Text1 (0), then the 変換 button (1), the 円 label (2) and とじる (3); the image
// entries set no tab order.
const WindowDesign& Form2Design() {
    // The rows of five step 960 twips from left 240, so the last 10-yen picture ends at 4080 + 825
    // = 4905 and the last 100-yen one at 4080 + 750 = 4830, both inside the 5100-twip client
    // width. The lowest row, 5 and 1 yen at top 4560 with heights up to 720, ends at 5280, inside
    // the 5430 height. Moving a picture or shrinking the client must keep these sums within
    // bounds, or the picture falls outside the client area.
    return kForm2;
}

}  // namespace design
