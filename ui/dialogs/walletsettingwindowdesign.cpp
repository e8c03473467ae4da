// SPDX-License-Identifier: GPL-3.0-or-later
#include "walletsettingwindowdesign.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/controls/clickablepicture.h"
#include "ui/layout/controlbinding.h"

namespace ui {
namespace {

using namespace design;
using enum shop::MoneyKind;
using enum ControlKind;

// Listed per container in stacking order, the first on top. Element k of the coin pictures and
// count boxes belongs to money kind k (1 = 500 yen ... 6 = 1 yen); each picture box takes its
// coin's size plus its border.
// clang-format off
constexpr Placement kControls[] = {
    {.name = "allKindsButton", .bind = To<&WalletSettingWindowControls::allKindsButton>,
     .kind = Button, .left = 3120, .top = 3960, .width = 1215, .height = 495, .caption = "全種",
     .tabOrder = 16},
    {.name = "instructionFrame", .kind = Frame, .left = 120, .top = 0, .width = 4215,
     .height = 1095},
    {.name = "clearButton", .bind = To<&WalletSettingWindowControls::clearButton>, .kind = Button,
     .left = 3120, .top = 4560, .width = 1215, .height = 495, .caption = "クリア", .tabOrder = 13},
    {.name = "setButton", .bind = To<&WalletSettingWindowControls::setButton>, .kind = Button,
     .left = 3120, .top = 5280, .width = 1215, .height = 495, .caption = "設定", .tabOrder = 12},
    {.name = "countBox(6)", .bind = ToElement<&WalletSettingWindowControls::countBoxes, 6>,
     .kind = TextBox, .left = 3600, .top = 3120, .width = 735, .height = 450, .caption = "0",
     .fontPoints = 15.75, .style = kReadOnly | kRightAlign},
    {.name = "countBox(5)", .bind = ToElement<&WalletSettingWindowControls::countBoxes, 5>,
     .kind = TextBox, .left = 3600, .top = 1680, .width = 735, .height = 450, .caption = "0",
     .fontPoints = 15.75, .style = kReadOnly | kRightAlign},
    {.name = "countBox(4)", .bind = ToElement<&WalletSettingWindowControls::countBoxes, 4>,
     .kind = TextBox, .left = 1320, .top = 5280, .width = 735, .height = 450, .caption = "0",
     .fontPoints = 15.75, .style = kReadOnly | kRightAlign},
    {.name = "countBox(3)", .bind = ToElement<&WalletSettingWindowControls::countBoxes, 3>,
     .kind = TextBox, .left = 1320, .top = 4200, .width = 735, .height = 450, .caption = "0",
     .fontPoints = 15.75, .style = kReadOnly | kRightAlign},
    {.name = "countBox(2)", .bind = ToElement<&WalletSettingWindowControls::countBoxes, 2>,
     .kind = TextBox, .left = 1320, .top = 3120, .width = 735, .height = 450, .caption = "0",
     .fontPoints = 15.75, .style = kReadOnly | kRightAlign},
    {.name = "countBox(1)", .bind = ToElement<&WalletSettingWindowControls::countBoxes, 1>,
     .kind = TextBox, .left = 1320, .top = 1800, .width = 735, .height = 450, .caption = "0",
     .fontPoints = 15.75, .style = kReadOnly | kRightAlign},
    {.name = "coinPicture(6)", .bind = ToElement<&WalletSettingWindowControls::coinPictures, 6>,
     .kind = PictureBox, .left = 2520, .top = 2880, .width = 705, .height = 735, .style = kAutoSize,
     .back = kWindowBackground, .picture = moneyPicture(coin1)},
    {.name = "coinPicture(5)", .bind = ToElement<&WalletSettingWindowControls::coinPictures, 5>,
     .kind = PictureBox, .left = 2520, .top = 1440, .width = 735, .height = 750, .style = kAutoSize,
     .back = kWindowBackground, .picture = moneyPicture(coin5)},
    {.name = "coinPicture(4)", .bind = ToElement<&WalletSettingWindowControls::coinPictures, 4>,
     .kind = PictureBox, .left = 120, .top = 4920, .width = 855, .height = 855, .style = kAutoSize,
     .back = kWindowBackground, .picture = moneyPicture(coin10)},
    {.name = "coinPicture(3)", .bind = ToElement<&WalletSettingWindowControls::coinPictures, 3>,
     .kind = PictureBox, .left = 120, .top = 3840, .width = 750, .height = 765, .style = kAutoSize,
     .back = kWindowBackground, .picture = moneyPicture(coin50)},
    {.name = "coinPicture(2)", .bind = ToElement<&WalletSettingWindowControls::coinPictures, 2>,
     .kind = PictureBox, .left = 120, .top = 2760, .width = 825, .height = 765, .style = kAutoSize,
     .back = kWindowBackground, .picture = moneyPicture(coin100)},
    {.name = "coinPicture(1)", .bind = ToElement<&WalletSettingWindowControls::coinPictures, 1>,
     .kind = PictureBox, .left = 120, .top = 1200, .width = 1080, .height = 1095,
     .style = kAutoSize, .back = kWindowBackground, .picture = moneyPicture(coin500)},

    // The instruction; its two lines are written when the window loads.
    {.name = "instructionLabel", .bind = To<&WalletSettingWindowControls::instructionLabel>,
     .kind = Label, .container = "instructionFrame", .left = 120, .top = 240, .width = 3975,
     .height = 735, .style = kOpaque, .back = kButtonFace},
};
// clang-format on

constexpr WindowDesign kWalletSettingWindow{
    .name = "walletSettingWindow",
    .caption = "所持金設定",
    .clientWidth = 4440,
    .clientHeight = 5865,
    .border = WindowBorder::FixedSingle,
    .inTaskbar = true,
    .back = kButtonFace,
    .controls = kControls,
};

}  // namespace

// Gives out the wallet setting window's design: a window-level client of 4440 by 5865 twips, a
// fixed single border and a taskbar entry, which applyWindow turns into a Qt::Window with only a
// close box. The table lists each container before its contents; the instruction frame therefore
// comes ahead of its label, since the builder finds a container by name among the controls already
// made. Coin pictures carry kAutoSize and so take their picture's size. The count boxes are
// single-line, read-only and right-aligned, so they become read-only QLineEdits at 15.75 points.
// The buttons chain focus as 設定, クリア, 全種 (12, 13, 16).
const design::WindowDesign& walletSettingWindowDesign() {
    // The design is a namespace-scope constexpr object, so the reference stays valid for the whole
    // program. This matters because the builder keeps pointers to its placements while building
    // and hands the design on to the scaler.
    return kWalletSettingWindow;
}

}  // namespace ui
