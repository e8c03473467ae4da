// SPDX-License-Identifier: GPL-3.0-or-later
#include "form8design.h"

namespace design {
namespace {

using enum ControlKind;

// Listed per container in stacking order, the first on top. Element k of Picture1 and Text1
// belongs to money kind k (1 = 500 yen ... 6 = 1 yen); each picture box takes its coin's size
// plus its border.
// clang-format off
constexpr Placement kControls[] = {
    {.name = "Command3", .kind = Button, .left = 3120, .top = 3960, .width = 1215, .height = 495,
     .caption = "全種", .tabOrder = 16},
    {.name = "Frame1", .kind = Frame, .left = 120, .top = 0, .width = 4215, .height = 1095},
    {.name = "Command2", .kind = Button, .left = 3120, .top = 4560, .width = 1215, .height = 495,
     .caption = "クリア", .tabOrder = 13},
    {.name = "Command1", .kind = Button, .left = 3120, .top = 5280, .width = 1215, .height = 495,
     .caption = "設定", .tabOrder = 12},
    {.name = "Text1(6)", .kind = TextBox, .left = 3600, .top = 3120, .width = 735, .height = 450,
     .caption = "0", .fontPoints = 15.75, .style = kReadOnly | kRightAlign},
    {.name = "Text1(5)", .kind = TextBox, .left = 3600, .top = 1680, .width = 735, .height = 450,
     .caption = "0", .fontPoints = 15.75, .style = kReadOnly | kRightAlign},
    {.name = "Text1(4)", .kind = TextBox, .left = 1320, .top = 5280, .width = 735, .height = 450,
     .caption = "0", .fontPoints = 15.75, .style = kReadOnly | kRightAlign},
    {.name = "Text1(3)", .kind = TextBox, .left = 1320, .top = 4200, .width = 735, .height = 450,
     .caption = "0", .fontPoints = 15.75, .style = kReadOnly | kRightAlign},
    {.name = "Text1(2)", .kind = TextBox, .left = 1320, .top = 3120, .width = 735, .height = 450,
     .caption = "0", .fontPoints = 15.75, .style = kReadOnly | kRightAlign},
    {.name = "Text1(1)", .kind = TextBox, .left = 1320, .top = 1800, .width = 735, .height = 450,
     .caption = "0", .fontPoints = 15.75, .style = kReadOnly | kRightAlign},
    {.name = "Picture1(6)", .kind = PictureBox, .left = 2520, .top = 2880, .width = 705,
     .height = 735, .style = kAutoSize, .back = kWindowBackground, .picture = MoneyPicture(6)},
    {.name = "Picture1(5)", .kind = PictureBox, .left = 2520, .top = 1440, .width = 735,
     .height = 750, .style = kAutoSize, .back = kWindowBackground, .picture = MoneyPicture(5)},
    {.name = "Picture1(4)", .kind = PictureBox, .left = 120, .top = 4920, .width = 855,
     .height = 855, .style = kAutoSize, .back = kWindowBackground, .picture = MoneyPicture(4)},
    {.name = "Picture1(3)", .kind = PictureBox, .left = 120, .top = 3840, .width = 750,
     .height = 765, .style = kAutoSize, .back = kWindowBackground, .picture = MoneyPicture(3)},
    {.name = "Picture1(2)", .kind = PictureBox, .left = 120, .top = 2760, .width = 825,
     .height = 765, .style = kAutoSize, .back = kWindowBackground, .picture = MoneyPicture(2)},
    {.name = "Picture1(1)", .kind = PictureBox, .left = 120, .top = 1200, .width = 1080,
     .height = 1095, .style = kAutoSize, .back = kWindowBackground, .picture = MoneyPicture(1)},

    // The instruction; its two lines are written when the window loads.
    {.name = "Label1", .kind = Label, .container = "Frame1", .left = 120, .top = 240, .width = 3975,
     .height = 735, .caption = "Label1", .style = kOpaque, .back = kButtonFace},
};
// clang-format on

constexpr WindowDesign kForm8{
    .name = "Form8",
    .caption = "所持金設定",
    .clientWidth = 4440,
    .clientHeight = 5865,
    .border = WindowBorder::FixedSingle,
    .inTaskbar = true,
    .back = kButtonFace,
    .controls = kControls,
};

}  // namespace

// Returns the static setting design that every caller shares. Unlike the hint, exchange and
// explanation windows, this one has a fixed single border and shows in the taskbar. Its background
// is the button face, matching the opaque instruction label in Frame1. The picture and count pairs
// fall in two columns. Kinds 1 to 4 stack down the left, with pictures at 120 and counts at 1320;
// kinds 5 and 6 stack down the right, with pictures at 2520 and counts at 3600. Each count box
// sits level with the lower part of its picture: for example, Picture1(1) spans 1200 to 2295 and
// Text1(1) spans 1800 to 2250.
const WindowDesign& Form8Design() {
    // The count boxes start at 0 and are read-only, so a count changes only when the program
    // writes it. Of the three buttons, 設定 comes first in tab order (12), then クリア (13) and 全種
    // (16), although 全種 sits highest on the window, at top 3960. The count boxes and pictures set
    // no tab order.
    return kForm8;
}

}  // namespace design
