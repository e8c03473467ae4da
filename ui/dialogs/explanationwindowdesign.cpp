// SPDX-License-Identifier: GPL-3.0-or-later
#include "explanationwindowdesign.h"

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

// Listed per container in stacking order, the first on top; containers before their contents.
// Every coin picture starts without its frame; the 500-, 100- and 10-yen pictures are replaced
// when the window loads.
// clang-format off
constexpr Placement kControls[] = {
    {.name = "coinFrame", .kind = Frame, .left = 120, .top = 600, .width = 5055, .height = 6615,
     .back = rgb(255, 255, 255)},
    {.name = "closeButton", .bind = To<&ExplanationWindowControls::closeButton>, .kind = Button,
     .left = 4320, .top = 120, .width = 855, .height = 375, .caption = "とじる", .helpTopic = 50},
    {.name = "adviceLabel", .kind = Label, .left = 240, .top = 120, .width = 3855, .height = 495,
     .caption = "かいせつを　さんこうに　もういちど　　えらんでみましょう。", .fontPoints = 11.25, .style = kBold,
     .fore = rgb(255, 0, 0)},

    // Inside the coin frame: the box with the amounts, then the coin rows.
    {.name = "amountsFrame", .kind = Frame, .container = "coinFrame", .left = 120, .top = 120,
     .width = 4815, .height = 1455, .back = rgb(255, 255, 255)},
    {.name = "yen1(4)", .bind = ToGrid<&ExplanationWindowControls::coins, 6, 4>, .kind = Image,
     .container = "coinFrame", .left = 4080, .top = 3720, .width = 675, .height = 705,
     .picture = moneyPicture(coin1)},
    {.name = "yen500(0)", .bind = ToGrid<&ExplanationWindowControls::coins, 1, 0>, .kind = Image,
     .container = "coinFrame", .left = 120, .top = 1680, .width = 1050, .height = 1065,
     .picture = moneyPicture(coin500)},
    {.name = "yen100(4)", .bind = ToGrid<&ExplanationWindowControls::coins, 2, 4>, .kind = Image,
     .container = "coinFrame", .left = 4080, .top = 2880, .width = 750, .height = 690,
     .picture = moneyPicture(coin100)},
    {.name = "yen100(3)", .bind = ToGrid<&ExplanationWindowControls::coins, 2, 3>, .kind = Image,
     .container = "coinFrame", .left = 3120, .top = 2880, .width = 750, .height = 690,
     .picture = moneyPicture(coin100)},
    {.name = "yen100(2)", .bind = ToGrid<&ExplanationWindowControls::coins, 2, 2>, .kind = Image,
     .container = "coinFrame", .left = 2160, .top = 2880, .width = 750, .height = 690,
     .picture = moneyPicture(coin100)},
    {.name = "yen100(1)", .bind = ToGrid<&ExplanationWindowControls::coins, 2, 1>, .kind = Image,
     .container = "coinFrame", .left = 1200, .top = 2880, .width = 750, .height = 690,
     .picture = moneyPicture(coin100)},
    {.name = "yen100(0)", .bind = ToGrid<&ExplanationWindowControls::coins, 2, 0>, .kind = Image,
     .container = "coinFrame", .left = 240, .top = 2880, .width = 750, .height = 690,
     .picture = moneyPicture(coin100)},
    {.name = "yen10(4)", .bind = ToGrid<&ExplanationWindowControls::coins, 4, 4>, .kind = Image,
     .container = "coinFrame", .left = 4080, .top = 4800, .width = 825, .height = 825,
     .picture = moneyPicture(coin10)},
    {.name = "yen10(3)", .bind = ToGrid<&ExplanationWindowControls::coins, 4, 3>, .kind = Image,
     .container = "coinFrame", .left = 3120, .top = 4800, .width = 825, .height = 825,
     .picture = moneyPicture(coin10)},
    {.name = "yen10(2)", .bind = ToGrid<&ExplanationWindowControls::coins, 4, 2>, .kind = Image,
     .container = "coinFrame", .left = 2160, .top = 4800, .width = 825, .height = 825,
     .picture = moneyPicture(coin10)},
    {.name = "yen10(1)", .bind = ToGrid<&ExplanationWindowControls::coins, 4, 1>, .kind = Image,
     .container = "coinFrame", .left = 1200, .top = 4800, .width = 825, .height = 825,
     .picture = moneyPicture(coin10)},
    {.name = "yen10(0)", .bind = ToGrid<&ExplanationWindowControls::coins, 4, 0>, .kind = Image,
     .container = "coinFrame", .left = 240, .top = 4800, .width = 825, .height = 825,
     .picture = moneyPicture(coin10)},
    {.name = "yen50(0)", .bind = ToGrid<&ExplanationWindowControls::coins, 3, 0>, .kind = Image,
     .container = "coinFrame", .left = 240, .top = 3840, .width = 720, .height = 735,
     .picture = moneyPicture(coin50)},
    {.name = "yen1000", .bind = ToGrid<&ExplanationWindowControls::coins, 0, 0>, .kind = Image,
     .container = "coinFrame", .left = 1320, .top = 1680, .width = 2250, .height = 1155,
     .picture = moneyPicture(note1000)},
    {.name = "yen5(0)", .bind = ToGrid<&ExplanationWindowControls::coins, 5, 0>, .kind = Image,
     .container = "coinFrame", .left = 240, .top = 5760, .width = 705, .height = 720,
     .picture = moneyPicture(coin5)},
    {.name = "yen1(1)", .bind = ToGrid<&ExplanationWindowControls::coins, 6, 1>, .kind = Image,
     .container = "coinFrame", .left = 2280, .top = 5760, .width = 675, .height = 705,
     .picture = moneyPicture(coin1)},
    {.name = "yen1(0)", .bind = ToGrid<&ExplanationWindowControls::coins, 6, 0>, .kind = Image,
     .container = "coinFrame", .left = 1320, .top = 5760, .width = 675, .height = 705,
     .picture = moneyPicture(coin1)},
    {.name = "yen1(2)", .bind = ToGrid<&ExplanationWindowControls::coins, 6, 2>, .kind = Image,
     .container = "coinFrame", .left = 3240, .top = 5760, .width = 675, .height = 705,
     .picture = moneyPicture(coin1)},
    {.name = "yen1(3)", .bind = ToGrid<&ExplanationWindowControls::coins, 6, 3>, .kind = Image,
     .container = "coinFrame", .left = 4200, .top = 5760, .width = 675, .height = 705,
     .picture = moneyPicture(coin1)},

    // Inside the amounts frame: the money held and the price.
    {.name = "walletTotalBox", .bind = To<&ExplanationWindowControls::walletTotalBox>,
     .kind = TextBox, .container = "amountsFrame", .left = 2400, .top = 240, .width = 1935,
     .height = 465, .fontPoints = 20.25, .style = kReadOnly | kNoBorder | kRightAlign},
    {.name = "priceBox", .bind = To<&ExplanationWindowControls::priceBox>, .kind = TextBox,
     .container = "amountsFrame", .left = 2400, .top = 840, .width = 1935, .height = 465,
     .fontPoints = 20.25, .style = kReadOnly | kNoBorder | kRightAlign},
    {.name = "walletYenLabel", .kind = Label, .container = "amountsFrame", .left = 4320, .top = 240,
     .width = 495, .height = 495, .caption = "円", .fontPoints = 20.25},
    {.name = "walletCaption", .kind = Label, .container = "amountsFrame", .left = 120, .top = 360,
     .width = 2055, .height = 375, .caption = "もっているお金", .fontPoints = 14.25, .style = kBold},
    {.name = "priceCaption", .bind = To<&ExplanationWindowControls::priceCaption>, .kind = Label,
     .container = "amountsFrame", .left = 120, .top = 960, .width = 1455, .height = 495,
     .caption = "だいきん", .fontPoints = 15.75, .style = kBold},
    {.name = "priceYenLabel", .kind = Label, .container = "amountsFrame", .left = 4320, .top = 840,
     .width = 495, .height = 495, .caption = "円", .fontPoints = 20.25},
};
// clang-format on

constexpr WindowDesign kExplanationWindow{
    .name = "explanationWindow",
    .caption = "かいせつ",
    .clientWidth = 5325,
    .clientHeight = 7275,
    .border = WindowBorder::FixedDialog,
    .inTaskbar = false,
    .back = rgb(255, 255, 255),
    .controls = kControls,
};

}  // namespace

// Returns the explanation window as laid out in kControls: a white coin frame under the close
// button and the red advice line. Inside that frame sits the amounts frame, whose wallet total and
// price boxes are read-only, borderless and right-aligned with a 円 label beside each, above the
// coin rows. Each picture is bound to coins by row and column: row 0 is the 1000-yen note, 1 the
// 500, 2 the 100s, 3 the 50, 4 the 10s, 5 the 5 and 6 the 1s. The five-picture rows use columns 0
// to 4, which matches kExplanationRowSlots {1, 1, 5, 1, 5, 1, 5}.
const design::WindowDesign& explanationWindowDesign() {
    // kExplanationWindow is a constexpr object in an unnamed namespace, so the reference stays
    // valid for the whole run and every call returns the same design. The coin frame fits the
    // fixed client area: 120 + 5055 = 5175 across of 5325, and 600 + 6615 = 7215 down of 7275.
    // Only the price and wallet boxes, the price caption, the close button and the coin pictures
    // have fields in ExplanationWindowControls. The advice line, the 円 labels, the wallet caption
    // and both frames are placed but have no field to reach them by.
    return kExplanationWindow;
}

}  // namespace ui
