// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1design.h"

namespace design {
namespace {

using enum ControlKind;

// Listed per container in stacking order, the first on top; containers before their contents.
// clang-format off
constexpr Placement kControls[] = {
    // Top level of the client area.
    {.name = "Frame8", .kind = Frame, .left = 3240, .top = 3360, .width = 2415, .height = 1935,
     .style = kHidden | kNoBorder, .back = Rgb(192, 192, 255), .fore = kWindowText},
    {.name = "Frame5", .kind = Frame, .left = 6720, .top = 4440, .width = 4095, .height = 3615,
     .caption = "おさいふの中", .style = kHidden | kNoBorder, .back = kWindowBackground,
     .fore = kWindowText, .helpTopic = 30},
    {.name = "Picture1", .kind = PictureBox, .left = 6600, .top = 3840, .width = 4335,
     .height = 4350, .style = kNoBorder | kAutoSize, .back = kWindowBackground,
     .picture = PictureId{Role::WalletTexture}, .helpTopic = 30},
    {.name = "Command9", .kind = Button, .left = 1440, .top = 5640, .width = 1455, .height = 375,
     .caption = "かえない", .style = kHidden},
    {.name = "Frame6", .kind = Frame, .left = 360, .top = 120, .width = 8655, .height = 2055,
     .caption = "だす　おかね", .back = Rgb(255, 255, 255)},
    {.name = "Command8", .kind = Button, .left = 840, .top = 3360, .width = 1215, .height = 735,
     .caption = "もういちど", .style = kHidden | kGraphical, .back = Rgb(255, 192, 192)},
    {.name = "Command3", .kind = Button, .left = 840, .top = 4320, .width = 1215, .height = 735,
     .caption = "か　う", .style = kGraphical, .back = Rgb(192, 255, 192), .helpTopic = 10},
    {.name = "Command6", .kind = Button, .left = 840, .top = 4320, .width = 1215, .height = 735,
     .caption = "かいせつ", .style = kHidden | kGraphical, .back = Rgb(192, 255, 192)},
    {.name = "Picture3", .kind = PictureBox, .left = 0, .top = 1440, .width = 3135,
     .height = 3975, .style = kNoBorder, .back = kWindowBackground,
     .picture = PictureId{Role::SpeechBalloon}},
    {.name = "Frame3", .kind = Frame, .left = 11040, .top = 240, .width = 855, .height = 7455,
     .caption = "リスト", .fontPoints = 9, .style = kBold, .back = Rgb(255, 255, 255),
     .fore = Rgb(0, 0, 192)},
    {.name = "Frame1", .kind = Frame, .left = 1320, .top = 5520, .width = 5055, .height = 2415,
     .caption = "Frame1", .style = kNoBorder, .back = Rgb(128, 255, 128), .helpTopic = 20},
    {.name = "Picture2", .kind = PictureBox, .left = 1920, .top = 240, .width = 10215,
     .height = 7575, .style = kNoBorder, .back = kWindowBackground,
     .picture = PictureId{Role::CounterScene}},
    {.name = "Line3", .kind = Line, .left = 0, .top = 0, .width = 2760, .height = 0,
     .fore = kButtonShadow},
    {.name = "Line4", .kind = Line, .left = 0, .top = 0, .width = 2760, .height = 0,
     .fore = kHighlight3D},

    // The tray. Element i shows money kind i.
    {.name = "Image1(5)", .kind = Image, .container = "Frame6", .left = 3720, .top = 1200,
     .width = 705, .height = 720, .picture = MoneyPicture(5)},
    {.name = "Image1(3)", .kind = Image, .container = "Frame6", .left = 3720, .top = 240,
     .width = 720, .height = 735, .picture = MoneyPicture(3)},
    {.name = "Image1(1)", .kind = Image, .container = "Frame6", .left = 2160, .top = 120,
     .width = 1500, .height = 1035, .picture = StackPicture(1, 2)},
    {.name = "Image1(0)", .kind = Image, .container = "Frame6", .left = 120, .top = 240,
     .width = 1965, .height = 915, .style = kStretch, .picture = MoneyPicture(0)},
    {.name = "Image1(6)", .kind = Image, .container = "Frame6", .left = 4800, .top = 1200,
     .width = 3270, .height = 705, .picture = StackPicture(6, 10)},
    {.name = "Image1(4)", .kind = Image, .container = "Frame6", .left = 4800, .top = 240,
     .width = 3765, .height = 795, .picture = StackPicture(4, 10)},
    {.name = "Image1(2)", .kind = Image, .container = "Frame6", .left = 120, .top = 1200,
     .width = 3390, .height = 705, .picture = StackPicture(2, 10)},

    // The speech balloon's sentence box.
    {.name = "Text1", .kind = TextBox, .container = "Picture3", .left = 240, .top = 1080,
     .width = 2295, .height = 1815, .caption = "Text1", .fontPoints = 21.75,
     .style = kMultiLine | kNoBorder | kNoTabStop | kReadOnly, .back = Rgb(255, 255, 192),
     .fore = Rgb(64, 64, 64)},

    // The goods area.
    {.name = "Command14", .kind = Button, .container = "Frame1", .left = 1800, .top = 120,
     .width = 1455, .height = 375, .caption = "ヒント"},
    {.name = "Command12", .kind = Button, .container = "Frame1", .left = 3480, .top = 120,
     .width = 1455, .height = 375, .caption = "えらびなおす"},
    {.name = "Command11", .kind = Button, .container = "Frame1", .left = 3480, .top = 120,
     .width = 1455, .height = 375, .caption = "ほかのしなもの"},
    {.name = "Command1(2)", .kind = Button, .container = "Frame1", .left = 3480, .top = 600,
     .width = 1455, .height = 1335, .caption = "Command1", .style = kGraphical,
     .back = Rgb(255, 255, 255), .helpTopic = 20},
    {.name = "Command1(1)", .kind = Button, .container = "Frame1", .left = 1800, .top = 600,
     .width = 1455, .height = 1335, .caption = "Command1", .style = kGraphical,
     .back = Rgb(255, 255, 255), .helpTopic = 20},
    {.name = "Command1(0)", .kind = Button, .container = "Frame1", .left = 120, .top = 600,
     .width = 1455, .height = 1335, .caption = "Command1", .style = kGraphical,
     .back = Rgb(255, 255, 255), .helpTopic = 20},
    {.name = "Label2(5)", .kind = Label, .container = "Frame1", .left = 4080, .top = 2040,
     .width = 855, .height = 255, .caption = "円", .fontPoints = 11.25},
    {.name = "Label2(4)", .kind = Label, .container = "Frame1", .left = 2400, .top = 2040,
     .width = 855, .height = 375, .caption = "円", .fontPoints = 11.25},
    {.name = "Label2(3)", .kind = Label, .container = "Frame1", .left = 720, .top = 2040,
     .width = 855, .height = 255, .caption = "円", .fontPoints = 11.25},
    {.name = "Label2(2)", .kind = Label, .container = "Frame1", .left = 3360, .top = 2040,
     .width = 735, .height = 375, .caption = "Label2", .fontPoints = 12, .style = kRightAlign},
    {.name = "Label2(1)", .kind = Label, .container = "Frame1", .left = 1680, .top = 2040,
     .width = 735, .height = 375, .caption = "Label2", .fontPoints = 12, .style = kRightAlign},
    {.name = "Label2(0)", .kind = Label, .container = "Frame1", .left = 0, .top = 2040,
     .width = 735, .height = 255, .caption = "Label2", .fontPoints = 12, .style = kRightAlign},

    // The counter scene and the register's display.
    {.name = "Command5", .kind = Button, .container = "Picture2", .left = 7440, .top = 360,
     .width = 1095, .height = 495, .caption = "りょうがえ", .fontPoints = 12,
     .style = kGraphical, .back = Rgb(255, 255, 192), .helpTopic = 40},
    {.name = "Command4", .kind = Button, .container = "Picture2", .left = 7440, .top = 960,
     .width = 1095, .height = 495, .caption = "ヒント", .style = kGraphical,
     .back = Rgb(255, 255, 192), .helpTopic = 40},
    {.name = "Frame4", .kind = Frame, .container = "Picture2", .left = 7200, .top = 120,
     .width = 1695, .height = 1455, .caption = "おたすけ", .fontPoints = 9, .style = kBold,
     .back = Rgb(255, 255, 255), .fore = Rgb(255, 0, 0), .helpTopic = 40},
    {.name = "Label4", .kind = Label, .container = "Picture2", .left = 4920, .top = 2160,
     .width = 1695, .height = 495, .caption = "ようこそ", .fontPoints = 18, .fore = kWindowText},
    {.name = "Label1", .kind = Label, .container = "Picture2", .left = 5040, .top = 2640,
     .width = 3135, .height = 735, .caption = "0円", .fontPoints = 36, .style = kRightAlign,
     .fore = kWindowText},

    // The wallet panel's buttons.
    {.name = "Command13", .kind = Button, .container = "Picture1", .left = 120, .top = 120,
     .width = 1815, .height = 375, .caption = "もっているお金", .fontPoints = 11.25,
     .style = kGraphical | kBold, .back = Rgb(255, 192, 192), .helpTopic = 30},
    {.name = "Comshiharai", .kind = Button, .container = "Picture1", .left = 2880, .top = 120,
     .width = 1335, .height = 375, .caption = "しはらう", .fontPoints = 9,
     .style = kGraphical | kBold, .back = Rgb(192, 255, 192), .helpTopic = 30},
    {.name = "ComCls", .kind = Button, .container = "Picture1", .left = 2160, .top = 120,
     .width = 615, .height = 375, .caption = "クリア", .helpTopic = 30},

    // The wallet. Element i shows money kind i; there is no 1000-yen slot.
    {.name = "Imasaihu(6)", .kind = Image, .container = "Frame5", .left = 120, .top = 2880,
     .width = 3270, .height = 705, .picture = StackPicture(6, 10)},
    {.name = "Imasaihu(5)", .kind = Image, .container = "Frame5", .left = 2640, .top = 240,
     .width = 705, .height = 720, .picture = MoneyPicture(5)},
    {.name = "Imasaihu(4)", .kind = Image, .container = "Frame5", .left = 120, .top = 1920,
     .width = 3765, .height = 795, .picture = StackPicture(4, 10)},
    {.name = "Imasaihu(3)", .kind = Image, .container = "Frame5", .left = 1680, .top = 240,
     .width = 720, .height = 735, .picture = MoneyPicture(3)},
    {.name = "Imasaihu(2)", .kind = Image, .container = "Frame5", .left = 120, .top = 1080,
     .width = 3390, .height = 705, .picture = StackPicture(2, 10)},
    {.name = "Imasaihu(1)", .kind = Image, .container = "Frame5", .left = 120, .top = 0,
     .width = 1500, .height = 1035, .picture = StackPicture(1, 2)},

    // The price panel.
    {.name = "Command15", .kind = Button, .container = "Frame8", .left = 2040, .top = 120,
     .width = 255, .height = 255, .caption = "x"},
    {.name = "Label7", .kind = Label, .container = "Frame8", .left = 0, .top = 1080,
     .width = 975, .height = 255, .caption = "だいきん", .fontPoints = 9.75,
     .style = kRightAlign},
    {.name = "Label6", .kind = Label, .container = "Frame8", .left = 120, .top = 240,
     .width = 975, .height = 255, .caption = "だすおかね", .fontPoints = 9.75,
     .style = kRightAlign},
    {.name = "LabDasu", .kind = Label, .container = "Frame8", .left = 480, .top = 480,
     .width = 1695, .height = 495, .fontPoints = 20.25, .style = kRightAlign | kOpaque,
     .back = kButtonFace},
    {.name = "Labdaikin", .kind = Label, .container = "Frame8", .left = 480, .top = 1320,
     .width = 1695, .height = 495, .fontPoints = 20.25, .style = kRightAlign | kOpaque,
     .back = kButtonFace},

    // The purchase list, ImgLst(9) on top down to ImgLst(0); they do not overlap.
#define RUSKAPO_LIST_PLACE(k)                                                              \
    {.name = "ImgLst(" #k ")", .kind = Image, .container = "Frame3", .left = 120,          \
     .top = 240 + 720 * (k), .width = 615, .height = 615, .style = kStretch | kBorder}
    RUSKAPO_LIST_PLACE(9), RUSKAPO_LIST_PLACE(8), RUSKAPO_LIST_PLACE(7), RUSKAPO_LIST_PLACE(6),
    RUSKAPO_LIST_PLACE(5), RUSKAPO_LIST_PLACE(4), RUSKAPO_LIST_PLACE(3), RUSKAPO_LIST_PLACE(2),
    RUSKAPO_LIST_PLACE(1), RUSKAPO_LIST_PLACE(0),
#undef RUSKAPO_LIST_PLACE
};
// clang-format on

constexpr WindowDesign kForm1{
    .name = "Form1",
    .caption = "ルスカポ",
    .clientWidth = 11925,
    .clientHeight = 8310,
    .border = WindowBorder::FixedSingle,
    .inTaskbar = true,
    .back = Rgb(255, 255, 255),
    .controls = kControls,
};

// clang-format off
constexpr MenuPlacement kMenu[] = {
    {.name = "Mnu1", .caption = "レベル"},
    {.name = "MnuLv(10)", .caption = "10円きざみ", .parent = "Mnu1", .checkable = true,
     .checked = true},
    {.name = "MnuLv(100)", .caption = "100円きざみ", .parent = "Mnu1", .checkable = true},
    {.name = "Line", .caption = "-", .parent = "Mnu1"},
    {.name = "MnuTax", .caption = "消費税", .parent = "Mnu1", .checkable = true, .checked = true},
    {.name = "Line2", .caption = "-", .parent = "Mnu1"},
    {.name = "MnuOkaneH", .caption = "お金ヘルプ", .parent = "Mnu1", .checkable = true},
    {.name = "mnusettei", .caption = "設定"},
    {.name = "MnuSyozi", .caption = "所持金", .parent = "mnusettei"},
    {.name = "mnuhelptmp", .caption = "ヘルプ"},
    {.name = "mnuhelp", .caption = "ルスカポのヘルプ", .parent = "mnuhelptmp", .enabled = false},
};
// clang-format on

}  // namespace

// Returns a constant of static storage, so the reference stays valid for the whole run. The client
// area is 11925 by 8310 twips with a fixed single border, and its controls are listed per
// container in stacking order. The purchase list's ImgLst(k) stands at 240 + 720k twips in Frame3,
// so ImgLst(9) starts at 6720 and ends at 7335, inside Frame3's 7455. Command3 and the hidden
// Command6 share one rectangle, as do Command12 and Command11; each Label2(k) for k below 3 stands
// under Command1(k), with Label2(k+3) to its right.
const WindowDesign& Form1Design() {
    return kForm1;
}
// The menu comes as a span over a constant array of static storage. Entries name their parent
// rather than nest, and each parent is listed before its children, under three top-level menus:
// Mnu1, mnusettei and mnuhelptmp. Within Mnu1, MnuLv(10) starts checked and MnuLv(100) unchecked,
// MnuTax starts checked, and the entries Line and Line2 carry the caption "-". The last entry,
// mnuhelp, starts disabled.
std::span<const MenuPlacement> Form1Menu() {
    return kMenu;
}

}  // namespace design
