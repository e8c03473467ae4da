// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangewindowdesigns.h"

#include <QPushButton>
#include <cassert>

#include "ui/controls/clickablepicture.h"
#include "ui/layout/controlbinding.h"
#include "ui/pictures/picturesizes.h"

namespace ui {
namespace {

using namespace design;

constexpr Colour kWhite = rgb(255, 255, 255);

using shop::MoneyKind;
constexpr MoneyKind k1000 = MoneyKind::note1000, k500 = MoneyKind::coin500,
                    k100 = MoneyKind::coin100, k50 = MoneyKind::coin50, k10 = MoneyKind::coin10,
                    k5 = MoneyKind::coin5, k1 = MoneyKind::coin1;

// An image of a coin or note, no frame at first, at the size every picture of its kind is
// designed at.
constexpr Placement moneyPlacement(const char* name, MoneyKind kind, int left, int top) {
    return {.name = name,
            .bind = AppendTo<&ExchangeWindowControls::pictures>,
            .kind = ControlKind::Image,
            .left = left,
            .top = top,
            .width = sizes::picturesOf(kind).designed.width,
            .height = sizes::picturesOf(kind).designed.height,
            .picture = moneyPicture(kind)};
}

// A line between two rows, in the default line colour.
constexpr Placement linePlacement(const char* name, int x1, int y1, int x2, int y2) {
    return {
        .name = name, .kind = ControlKind::Line, .left = x1, .top = y1, .width = x2, .height = y2};
}

// とじる, first in the tab order so that it has the focus when the window opens.
constexpr Placement closeButtonAt(int left, int top) {
    return {.name = "closeButton",
            .bind = To<&ExchangeWindowControls::closeButton>,
            .kind = ControlKind::Button,
            .left = left,
            .top = top,
            .width = 975,
            .height = 615,
            .caption = "とじる",
            .tabOrder = 0};
}

// clang-format off
constexpr Placement kExchange1000Controls[] = {
    closeButtonAt(5160, 120),
    // One 1000-yen note.
    moneyPlacement("yen1000", k1000, 240, 120),
    linePlacement("divider1", 120, 1440, 6120, 1440),
    // Two 500-yen coins.
    moneyPlacement("yen500(1)", k500, 240, 1560),
    moneyPlacement("yen500(0)", k500, 1560, 1560),
    linePlacement("divider2", 120, 2760, 6120, 2760),
    // One 500-yen coin and five 100-yen coins.
    moneyPlacement("yen500(2)", k500, 240, 2880),
    moneyPlacement("yen100(14)", k100, 1680, 3240),
    moneyPlacement("yen100(13)", k100, 2520, 3240),
    moneyPlacement("yen100(12)", k100, 3360, 3240),
    moneyPlacement("yen100(11)", k100, 4200, 3240),
    moneyPlacement("yen100(10)", k100, 5040, 3240),
    linePlacement("divider3", 120, 4200, 6120, 4200),
    // Ten 100-yen coins.
    moneyPlacement("yen100(0)", k100, 240, 4440),
    moneyPlacement("yen100(1)", k100, 1080, 4440),
    moneyPlacement("yen100(2)", k100, 1920, 4440),
    moneyPlacement("yen100(3)", k100, 2760, 4440),
    moneyPlacement("yen100(4)", k100, 3600, 4440),
    moneyPlacement("yen100(9)", k100, 240, 5280),
    moneyPlacement("yen100(8)", k100, 1080, 5280),
    moneyPlacement("yen100(7)", k100, 1920, 5280),
    moneyPlacement("yen100(6)", k100, 2760, 5280),
    moneyPlacement("yen100(5)", k100, 3600, 5280),
};
// clang-format on

// clang-format off
constexpr Placement kExchange500Controls[] = {
    closeButtonAt(3480, 120),
    // One 500-yen coin.
    moneyPlacement("yen500(1)", k500, 120, 0),
    linePlacement("divider2", 0, 1200, 4440, 1200),
    // Five 100-yen coins.
    moneyPlacement("yen100(14)", k100, 240, 1320),
    moneyPlacement("yen100(13)", k100, 1080, 1320),
    moneyPlacement("yen100(12)", k100, 1920, 1320),
    moneyPlacement("yen100(11)", k100, 2760, 1320),
    moneyPlacement("yen100(10)", k100, 3600, 1320),
};
// clang-format on

// clang-format off
constexpr Placement kExchange100Controls[] = {
    closeButtonAt(3840, 120),
    // One 100-yen coin.
    moneyPlacement("yen100(14)", k100, 120, 120),
    linePlacement("divider3", 120, 960, 4800, 960),
    // Two 50-yen coins.
    moneyPlacement("yen50(1)", k50, 120, 1080),
    moneyPlacement("yen50(2)", k50, 1080, 1080),
    linePlacement("divider1", 120, 1920, 4800, 1920),
    // One 50-yen coin and five 10-yen coins.
    moneyPlacement("yen50(0)", k50, 120, 2040),
    moneyPlacement("yen10(15)", k10, 120, 3000),
    moneyPlacement("yen10(16)", k10, 1080, 3000),
    moneyPlacement("yen10(17)", k10, 2040, 3000),
    moneyPlacement("yen10(18)", k10, 3000, 3000),
    moneyPlacement("yen10(19)", k10, 3960, 3000),
    linePlacement("divider2", 120, 3960, 4800, 3960),
    // Ten 10-yen coins.
    moneyPlacement("yen10(0)", k10, 120, 4080),
    moneyPlacement("yen10(1)", k10, 1080, 4080),
    moneyPlacement("yen10(2)", k10, 2040, 4080),
    moneyPlacement("yen10(3)", k10, 3000, 4080),
    moneyPlacement("yen10(4)", k10, 3960, 4080),
    moneyPlacement("yen10(5)", k10, 120, 5040),
    moneyPlacement("yen10(6)", k10, 1080, 5040),
    moneyPlacement("yen10(7)", k10, 2040, 5040),
    moneyPlacement("yen10(8)", k10, 3000, 5040),
    moneyPlacement("yen10(9)", k10, 3960, 5040),
};
// clang-format on

// clang-format off
constexpr Placement kExchange50Controls[] = {
    closeButtonAt(3840, 120),
    // One 50-yen coin.
    moneyPlacement("yen50(0)", k50, 120, 120),
    linePlacement("divider3", 120, 960, 4800, 960),
    // Five 10-yen coins.
    moneyPlacement("yen10(0)", k10, 120, 1080),
    moneyPlacement("yen10(1)", k10, 1080, 1080),
    moneyPlacement("yen10(2)", k10, 2040, 1080),
    moneyPlacement("yen10(3)", k10, 3000, 1080),
    moneyPlacement("yen10(4)", k10, 3960, 1080),
};
// clang-format on

// clang-format off
constexpr Placement kExchange10Controls[] = {
    closeButtonAt(3240, 240),
    // One 10-yen coin.
    moneyPlacement("yen10(0)", k10, 120, 120),
    linePlacement("divider3", 120, 1080, 4200, 1080),
    // Two 5-yen coins.
    moneyPlacement("yen5(0)", k5, 120, 1200),
    moneyPlacement("yen5(1)", k5, 960, 1200),
    linePlacement("divider1", 120, 2040, 4200, 2040),
    // One 5-yen coin and five 1-yen coins.
    moneyPlacement("yen5(2)", k5, 120, 2160),
    moneyPlacement("yen1(0)", k1, 120, 3000),
    moneyPlacement("yen1(1)", k1, 960, 3000),
    moneyPlacement("yen1(2)", k1, 1800, 3000),
    moneyPlacement("yen1(3)", k1, 2640, 3000),
    moneyPlacement("yen1(4)", k1, 3480, 3000),
    linePlacement("divider2", 120, 3840, 4200, 3840),
    // Ten 1-yen coins.
    moneyPlacement("yen1(6)", k1, 120, 3960),
    moneyPlacement("yen1(7)", k1, 960, 3960),
    moneyPlacement("yen1(5)", k1, 1800, 3960),
    moneyPlacement("yen1(8)", k1, 2640, 3960),
    moneyPlacement("yen1(9)", k1, 3480, 3960),
    moneyPlacement("yen1(11)", k1, 120, 4800),
    moneyPlacement("yen1(12)", k1, 960, 4800),
    moneyPlacement("yen1(10)", k1, 1800, 4800),
    moneyPlacement("yen1(13)", k1, 2640, 4800),
    moneyPlacement("yen1(14)", k1, 3480, 4800),
};
// clang-format on

// clang-format off
constexpr Placement kExchange5Controls[] = {
    closeButtonAt(3120, 120),
    // One 5-yen coin.
    moneyPlacement("yen5(2)", k5, 120, 120),
    linePlacement("divider1", 120, 960, 4200, 960),
    // Five 1-yen coins.
    moneyPlacement("yen1(0)", k1, 120, 1080),
    moneyPlacement("yen1(1)", k1, 960, 1080),
    moneyPlacement("yen1(2)", k1, 1800, 1080),
    moneyPlacement("yen1(3)", k1, 2640, 1080),
    moneyPlacement("yen1(4)", k1, 3480, 1080),
};
// clang-format on

// The 1000-, 500- and 100-yen windows have the fixed dialog frame, the 50-, 10- and 5-yen windows
// the fixed single frame. None is in the taskbar: all six stay above the shop window, where a
// child finds them again after a click on the shop.
constexpr WindowDesign kExchange1000{
    .name = "exchange1000Window",
    .caption = "りょうがえ：１０００円",
    .clientWidth = 6240,
    .clientHeight = 6090,
    .border = WindowBorder::FixedDialog,
    .inTaskbar = false,
    .back = kWhite,
    .controls = kExchange1000Controls,
};
constexpr WindowDesign kExchange500{
    .name = "exchange500Window",
    .caption = "りょうがえ：５００円",
    .clientWidth = 4545,
    .clientHeight = 2190,
    .border = WindowBorder::FixedDialog,
    .inTaskbar = false,
    .back = kWhite,
    .controls = kExchange500Controls,
};
constexpr WindowDesign kExchange100{
    .name = "exchange100Window",
    .caption = "りょうがえ：１００円",
    .clientWidth = 4905,
    .clientHeight = 5985,
    .border = WindowBorder::FixedDialog,
    .inTaskbar = false,
    .back = kWhite,
    .controls = kExchange100Controls,
};
constexpr WindowDesign kExchange50{
    .name = "exchange50Window",
    .caption = "りょうがえ：５０円",
    .clientWidth = 4950,
    .clientHeight = 2040,
    .border = WindowBorder::FixedSingle,
    .inTaskbar = false,
    .back = kWhite,
    .controls = kExchange50Controls,
};
constexpr WindowDesign kExchange10{
    .name = "exchange10Window",
    .caption = "りょうがえ：１０円",
    .clientWidth = 4335,
    .clientHeight = 5625,
    .border = WindowBorder::FixedSingle,
    .inTaskbar = false,
    .back = kWhite,
    .controls = kExchange10Controls,
};
constexpr WindowDesign kExchange5{
    .name = "exchange5Window",
    .caption = "りょうがえ：５円",
    .clientWidth = 4305,
    .clientHeight = 1935,
    .border = WindowBorder::FixedSingle,
    .inTaskbar = false,
    .back = kWhite,
    .controls = kExchange5Controls,
};

// In the order of kExchangeKinds.
constexpr std::array<const WindowDesign*, kExchangeKinds.size()> kByKind{
    &kExchange1000, &kExchange500, &kExchange100, &kExchange50, &kExchange10, &kExchange5};

}  // namespace

const design::WindowDesign& exchangeWindowDesign(shop::MoneyKind kind) {
    assert(isExchangeKind(kind));
    return *kByKind[exchangeIndexOf(kind)];
}

}  // namespace ui
