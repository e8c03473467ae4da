#include "form8design.h"

namespace design {
namespace {

using enum ControlKind;

constexpr PictureId Money(int kind) {
    return {Role::Money, kind, 0};
}

// Listed per container in stacking order, the first on top. Element k of Picture1 and Text1
// belongs to money kind k (1 = 500 yen ... 6 = 1 yen).
constexpr Placement kControls[] = {
    {.name = "Command3",
     .kind = Button,
     .left = 3120,
     .top = 3960,
     .width = 1215,
     .height = 495,
     .caption = "全種",
     .tabOrder = 16},
    {.name = "Frame1", .kind = Frame, .left = 120, .top = 0, .width = 4215, .height = 1095},
    {.name = "Command2",
     .kind = Button,
     .left = 3120,
     .top = 4560,
     .width = 1215,
     .height = 495,
     .caption = "クリア",
     .tabOrder = 13},
    {.name = "Command1",
     .kind = Button,
     .left = 3120,
     .top = 5280,
     .width = 1215,
     .height = 495,
     .caption = "設定",
     .tabOrder = 12},
#define RUSKAPO_COUNT_BOX(k, l, t)                                                           \
    {                                                                                        \
        .name = "Text1(" #k ")", .kind = TextBox, .left = l, .top = t, .width = 735,         \
        .height = 450, .caption = "0", .fontPoints = 15.75, .style = kReadOnly | kRightAlign \
    }
    RUSKAPO_COUNT_BOX(6, 3600, 3120),
    RUSKAPO_COUNT_BOX(5, 3600, 1680),
    RUSKAPO_COUNT_BOX(4, 1320, 5280),
    RUSKAPO_COUNT_BOX(3, 1320, 4200),
    RUSKAPO_COUNT_BOX(2, 1320, 3120),
    RUSKAPO_COUNT_BOX(1, 1320, 1800),
#undef RUSKAPO_COUNT_BOX
#define RUSKAPO_COIN_BOX(k, l, t, w, h)                                                  \
    {                                                                                    \
        .name = "Picture1(" #k ")", .kind = PictureBox, .left = l, .top = t, .width = w, \
        .height = h, .style = kAutoSize, .back = kWindowBackground, .picture = Money(k)  \
    }
    RUSKAPO_COIN_BOX(6, 2520, 2880, 705, 735),
    RUSKAPO_COIN_BOX(5, 2520, 1440, 735, 750),
    RUSKAPO_COIN_BOX(4, 120, 4920, 855, 855),
    RUSKAPO_COIN_BOX(3, 120, 3840, 750, 765),
    RUSKAPO_COIN_BOX(2, 120, 2760, 825, 765),
    RUSKAPO_COIN_BOX(1, 120, 1200, 1080, 1095),
#undef RUSKAPO_COIN_BOX

    // The instruction; its two lines are written when the window loads.
    {.name = "Label1",
     .kind = Label,
     .container = "Frame1",
     .left = 120,
     .top = 240,
     .width = 3975,
     .height = 735,
     .caption = "Label1",
     .style = kOpaque,
     .back = kButtonFace},
};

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

const WindowDesign& Form8Design() {
    return kForm8;
}

}  // namespace design
