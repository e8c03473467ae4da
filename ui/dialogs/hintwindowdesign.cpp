// SPDX-License-Identifier: GPL-3.0-or-later
#include "hintwindowdesign.h"

#include <QLineEdit>
#include <QPushButton>

#include "ui/controls/clickablepicture.h"
#include "ui/layout/controlbinding.h"

namespace ui {
namespace {

using namespace design;
using enum shop::MoneyKind;
using enum ControlKind;

// Listed in stacking order, the first on top. Every coin picture starts without its frame; the
// 500-, 100- and 10-yen pictures are replaced when the window loads.
// clang-format off
constexpr Placement kControls[] = {
    {.name = "closeButton", .bind = To<&HintWindowControls::closeButton>, .kind = Button,
     .left = 4200, .top = 120, .width = 855, .height = 375, .caption = "とじる", .tabOrder = 3},
    {.name = "convertButton", .bind = To<&HintWindowControls::convertButton>, .kind = Button,
     .left = 4440, .top = 600, .width = 615, .height = 615, .caption = "変換", .tabOrder = 1},
    {.name = "amountBox", .bind = To<&HintWindowControls::amountBox>, .kind = TextBox, .left = 1920,
     .top = 720, .width = 1935, .height = 540, .fontPoints = 24, .style = kRightAlign,
     .tabOrder = 0},
    {.name = "yen1000", .bind = ToGrid<&HintWindowControls::coins, 0, 0>, .kind = Image,
     .left = 2400, .top = 2280, .width = 2250, .height = 1155, .picture = moneyPicture(note1000)},
    {.name = "yen5(0)", .bind = ToGrid<&HintWindowControls::coins, 5, 0>, .kind = Image,
     .left = 360, .top = 4560, .width = 705, .height = 720, .picture = moneyPicture(coin5)},
    {.name = "yen1(1)", .bind = ToGrid<&HintWindowControls::coins, 6, 1>, .kind = Image,
     .left = 2280, .top = 4560, .width = 675, .height = 705, .picture = moneyPicture(coin1)},
    {.name = "yen1(0)", .bind = ToGrid<&HintWindowControls::coins, 6, 0>, .kind = Image,
     .left = 1320, .top = 4560, .width = 675, .height = 705, .picture = moneyPicture(coin1)},
    {.name = "yen1(2)", .bind = ToGrid<&HintWindowControls::coins, 6, 2>, .kind = Image,
     .left = 3240, .top = 4560, .width = 675, .height = 705, .picture = moneyPicture(coin1)},
    {.name = "yen1(3)", .bind = ToGrid<&HintWindowControls::coins, 6, 3>, .kind = Image,
     .left = 4200, .top = 4560, .width = 675, .height = 705, .picture = moneyPicture(coin1)},
    {.name = "yen50(0)", .bind = ToGrid<&HintWindowControls::coins, 3, 0>, .kind = Image,
     .left = 240, .top = 2520, .width = 720, .height = 735, .picture = secondRendering(coin50)},
    {.name = "yenLabel", .kind = Label, .left = 3840, .top = 720, .width = 495, .height = 495,
     .caption = "円", .fontPoints = 24, .tabOrder = 2},
    {.name = "yen10(0)", .bind = ToGrid<&HintWindowControls::coins, 4, 0>, .kind = Image,
     .left = 240, .top = 3480, .width = 825, .height = 825, .picture = moneyPicture(coin10)},
    {.name = "yen10(1)", .bind = ToGrid<&HintWindowControls::coins, 4, 1>, .kind = Image,
     .left = 1200, .top = 3480, .width = 825, .height = 825, .picture = moneyPicture(coin10)},
    {.name = "yen10(2)", .bind = ToGrid<&HintWindowControls::coins, 4, 2>, .kind = Image,
     .left = 2160, .top = 3480, .width = 825, .height = 825, .picture = moneyPicture(coin10)},
    {.name = "yen10(3)", .bind = ToGrid<&HintWindowControls::coins, 4, 3>, .kind = Image,
     .left = 3120, .top = 3480, .width = 825, .height = 825, .picture = moneyPicture(coin10)},
    {.name = "yen10(4)", .bind = ToGrid<&HintWindowControls::coins, 4, 4>, .kind = Image,
     .left = 4080, .top = 3480, .width = 825, .height = 825, .picture = moneyPicture(coin10)},
    {.name = "yen100(0)", .bind = ToGrid<&HintWindowControls::coins, 2, 0>, .kind = Image,
     .left = 240, .top = 1440, .width = 750, .height = 690, .picture = moneyPicture(coin100)},
    {.name = "yen100(1)", .bind = ToGrid<&HintWindowControls::coins, 2, 1>, .kind = Image,
     .left = 1200, .top = 1440, .width = 750, .height = 690, .picture = moneyPicture(coin100)},
    {.name = "yen100(2)", .bind = ToGrid<&HintWindowControls::coins, 2, 2>, .kind = Image,
     .left = 2160, .top = 1440, .width = 750, .height = 690, .picture = moneyPicture(coin100)},
    {.name = "yen100(3)", .bind = ToGrid<&HintWindowControls::coins, 2, 3>, .kind = Image,
     .left = 3120, .top = 1440, .width = 750, .height = 690, .picture = moneyPicture(coin100)},
    {.name = "yen100(4)", .bind = ToGrid<&HintWindowControls::coins, 2, 4>, .kind = Image,
     .left = 4080, .top = 1440, .width = 750, .height = 690, .picture = moneyPicture(coin100)},
    {.name = "yen500(0)", .bind = ToGrid<&HintWindowControls::coins, 1, 0>, .kind = Image,
     .left = 120, .top = 240, .width = 1050, .height = 1065, .picture = moneyPicture(coin500)},
};
// clang-format on

constexpr WindowDesign kHintWindow{
    .name = "hintWindow",
    .caption = "ヒント",
    .clientWidth = 5100,
    .clientHeight = 5430,
    .border = WindowBorder::FixedDialog,
    .inTaskbar = false,
    .back = rgb(255, 255, 255),
    .controls = kControls,
};

}  // namespace

// Returns the hint window as laid out in kControls, with every control placed straight on the
// client area and no frames. Coin pictures bind to coins by row and column as in the explanation
// window, from row 0 for the note to row 6 for the 1s. Here the 1-yen row holds only columns 0 to
// 3, at 1320, 2280, 3240 and 4200 across, which is why kHintRowSlots ends in 4. The tab order runs
// amount box, 変換, the 円 label, then とじる, so the typed amount comes first.
const design::WindowDesign& hintWindowDesign() {
    // kHintWindow is constexpr with static storage, so the returned reference stays valid for the
    // whole run. The amount box spans 1920 to 3855 across and the 円 label starts at 3840, so the
    // sign sits right against the right-aligned digits. The 変換 button below とじる is square, 615 by
    // 615.
    return kHintWindow;
}

}  // namespace ui
