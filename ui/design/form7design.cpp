// SPDX-License-Identifier: GPL-3.0-or-later
#include "form7design.h"

namespace design {
namespace {

using enum ControlKind;

// Listed per container in stacking order, the first on top; containers before their contents.
// Every coin picture starts without its frame; the 500-, 100- and 10-yen pictures are replaced
// when the window loads.
// clang-format off
constexpr Placement kControls[] = {
    {.name = "Frame2", .kind = Frame, .left = 120, .top = 600, .width = 5055, .height = 6615,
     .back = Rgb(255, 255, 255)},
    {.name = "Command2", .kind = Button, .left = 4320, .top = 120, .width = 855, .height = 375,
     .caption = "とじる", .helpTopic = 50},
    {.name = "Label4", .kind = Label, .left = 240, .top = 120, .width = 3855, .height = 495,
     .caption = "かいせつを　さんこうに　もういちど　　えらんでみましょう。",
     .fontPoints = 11.25, .style = kBold, .fore = Rgb(255, 0, 0)},

    // Inside Frame2: the box with the amounts, then the coin rows.
    {.name = "Frame3", .kind = Frame, .container = "Frame2", .left = 120, .top = 120, .width = 4815,
     .height = 1455, .back = Rgb(255, 255, 255)},
    {.name = "Img1(4)", .kind = Image, .container = "Frame2", .left = 4080, .top = 3720,
     .width = 675, .height = 705, .picture = MoneyPicture(6)},
    {.name = "Img500(0)", .kind = Image, .container = "Frame2", .left = 120, .top = 1680,
     .width = 1050, .height = 1065, .picture = SecondRendering(1)},
    {.name = "Img100(4)", .kind = Image, .container = "Frame2", .left = 4080, .top = 2880,
     .width = 750, .height = 690, .picture = SecondRendering(2)},
    {.name = "Img100(3)", .kind = Image, .container = "Frame2", .left = 3120, .top = 2880,
     .width = 750, .height = 690, .picture = SecondRendering(2)},
    {.name = "Img100(2)", .kind = Image, .container = "Frame2", .left = 2160, .top = 2880,
     .width = 750, .height = 690, .picture = SecondRendering(2)},
    {.name = "Img100(1)", .kind = Image, .container = "Frame2", .left = 1200, .top = 2880,
     .width = 750, .height = 690, .picture = SecondRendering(2)},
    {.name = "Img100(0)", .kind = Image, .container = "Frame2", .left = 240, .top = 2880,
     .width = 750, .height = 690, .picture = SecondRendering(2)},
    {.name = "Img10(4)", .kind = Image, .container = "Frame2", .left = 4080, .top = 4800,
     .width = 825, .height = 825, .picture = SecondRendering(4)},
    {.name = "Img10(3)", .kind = Image, .container = "Frame2", .left = 3120, .top = 4800,
     .width = 825, .height = 825, .picture = SecondRendering(4)},
    {.name = "Img10(2)", .kind = Image, .container = "Frame2", .left = 2160, .top = 4800,
     .width = 825, .height = 825, .picture = SecondRendering(4)},
    {.name = "Img10(1)", .kind = Image, .container = "Frame2", .left = 1200, .top = 4800,
     .width = 825, .height = 825, .picture = SecondRendering(4)},
    {.name = "Img10(0)", .kind = Image, .container = "Frame2", .left = 240, .top = 4800,
     .width = 825, .height = 825, .picture = SecondRendering(4)},
    {.name = "Img50(0)", .kind = Image, .container = "Frame2", .left = 240, .top = 3840,
     .width = 720, .height = 735, .picture = MoneyPicture(3)},
    {.name = "Img1000", .kind = Image, .container = "Frame2", .left = 1320, .top = 1680,
     .width = 2250, .height = 1155, .picture = MoneyPicture(0)},
    {.name = "Img5(0)", .kind = Image, .container = "Frame2", .left = 240, .top = 5760,
     .width = 705, .height = 720, .picture = MoneyPicture(5)},
    {.name = "Img1(1)", .kind = Image, .container = "Frame2", .left = 2280, .top = 5760,
     .width = 675, .height = 705, .picture = MoneyPicture(6)},
    {.name = "Img1(0)", .kind = Image, .container = "Frame2", .left = 1320, .top = 5760,
     .width = 675, .height = 705, .picture = MoneyPicture(6)},
    {.name = "Img1(2)", .kind = Image, .container = "Frame2", .left = 3240, .top = 5760,
     .width = 675, .height = 705, .picture = MoneyPicture(6)},
    {.name = "Img1(3)", .kind = Image, .container = "Frame2", .left = 4200, .top = 5760,
     .width = 675, .height = 705, .picture = MoneyPicture(6)},

    // Inside Frame3: the money held and the price.
    {.name = "Text2", .kind = TextBox, .container = "Frame3", .left = 2400, .top = 240,
     .width = 1935, .height = 465, .caption = "Text1", .fontPoints = 20.25,
     .style = kReadOnly | kNoBorder | kRightAlign},
    {.name = "Text1", .kind = TextBox, .container = "Frame3", .left = 2400, .top = 840,
     .width = 1935, .height = 465, .caption = "Text1", .fontPoints = 20.25,
     .style = kReadOnly | kNoBorder | kRightAlign},
    {.name = "Label6", .kind = Label, .container = "Frame3", .left = 4320, .top = 240, .width = 495,
     .height = 495, .caption = "円", .fontPoints = 20.25},
    {.name = "Label5", .kind = Label, .container = "Frame3", .left = 120, .top = 360, .width = 2055,
     .height = 375, .caption = "もっているお金", .fontPoints = 14.25, .style = kBold},
    {.name = "Label2", .kind = Label, .container = "Frame3", .left = 120, .top = 960, .width = 1455,
     .height = 495, .caption = "だいきん", .fontPoints = 15.75, .style = kBold},
    {.name = "Label1", .kind = Label, .container = "Frame3", .left = 4320, .top = 840, .width = 495,
     .height = 495, .caption = "円", .fontPoints = 20.25},
};
// clang-format on

constexpr WindowDesign kForm7{
    .name = "Form7",
    .caption = "かいせつ",
    .clientWidth = 5325,
    .clientHeight = 7275,
    .border = WindowBorder::FixedDialog,
    .inTaskbar = false,
    .back = Rgb(255, 255, 255),
    .controls = kControls,
};

}  // namespace

// Returns the static explanation design, which lives for the whole program, so the reference stays
// valid and every caller shares it. The table nests twice: Frame3 and the coin pictures sit inside
// Frame2, and the two amount boxes with their labels sit inside Frame3, so their left and top
// count from the container's corner rather than the client's. In Frame3 the names run against the
// layout. Text2, at top 240, lies beside Label5 もっているお金 and Label6, so it holds the money. Text1,
// at top 840, lies beside Label2 だいきん and Label1, so it holds the price. Both are read-only, so
// the window shows these amounts but takes no typing in them.
const WindowDesign& Form7Design() {
    // Only Command2 carries a help topic, 50; helpTopicOf searches up the parents, so the pictures
    // and boxes inside the frames find no topic in this table. Frame2 runs from 120 to 120 + 5055
    // = 5175 across and from 600 to 600 + 6615 = 7215 down, inside the 5325 by 7275 client. Its
    // lowest row, the 1-yen pictures, ends at 5760 + 705 = 6465, inside its 6615 height. The fifth
    // 1-yen picture, Img1(4), stands apart from the other four at left 4080, top 3720. That is
    // between the 100-yen row, which ends at 2880 + 690 = 3570, and the 10-yen row at 4800. Listed
    // first after Frame3, it lies above its siblings in Frame2.
    return kForm7;
}

}  // namespace design
