// SPDX-License-Identifier: GPL-3.0-or-later
#include "shopscreendesign.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "ui/controls/clickablepicture.h"
#include "ui/controls/framecontrol.h"
#include "ui/controls/graphicalbutton.h"
#include "ui/controls/linecontrol.h"
#include "ui/controls/sentencebox.h"
#include "ui/layout/controlbinding.h"

namespace ui {
namespace {

using namespace design;
using enum shop::MoneyKind;
using enum ControlKind;

// Listed per container in stacking order, the first on top; containers before their contents.
// clang-format off
constexpr Placement kControls[] = {
    // Top level of the client area.
    {.name = "priceHintPanel", .bind = To<&ShopScreenControls::priceHintPanel>, .kind = Frame, .left = 3240,
     .top = 3360, .width = 2415, .height = 1935, .style = kHidden | kNoBorder,
     .back = rgb(192, 192, 255), .fore = kWindowText},
    {.name = "walletFrame", .bind = To<&ShopScreenControls::walletFrame>, .kind = Frame,
     .left = 6720, .top = 4440, .width = 4095, .height = 3615, .caption = "おさいふの中",
     .style = kHidden | kNoBorder, .back = kWindowBackground, .fore = kWindowText, .helpTopic = 30},
    {.name = "walletPanel", .bind = To<&ShopScreenControls::walletPanel>, .kind = PictureBox,
     .left = 6600, .top = 3840, .width = 4335, .height = 4350, .style = kNoBorder | kAutoSize,
     .back = kWindowBackground, .picture = PictureId{Role::WalletTexture}, .helpTopic = 30},
    {.name = "cannotBuyButton", .bind = To<&ShopScreenControls::cannotBuyButton>, .kind = Button,
     .left = 1440, .top = 5640, .width = 1455, .height = 375, .caption = "かえない", .style = kHidden},
    {.name = "trayPanel", .bind = To<&ShopScreenControls::trayPanel>, .kind = Frame, .left = 360,
     .top = 120, .width = 8655, .height = 2055, .caption = "だす　おかね", .back = rgb(255, 255, 255)},
    // もういちど stands below か　う, not over the balloon's sentence: the closing thanks takes three
    // lines of the balloon, and the child must see both the sentence and the button.
    {.name = "againButton", .bind = To<&ShopScreenControls::againButton>, .kind = Button,
     .left = 840, .top = 5160, .width = 1215, .height = 735, .caption = "もういちど",
     .style = kHidden | kGraphical, .back = rgb(255, 192, 192)},
    {.name = "buyButton", .bind = To<&ShopScreenControls::buyButton>, .kind = Button, .left = 840,
     .top = 4320, .width = 1215, .height = 735, .caption = "か　う", .style = kGraphical,
     .back = rgb(192, 255, 192), .helpTopic = 10},
    {.name = "explainButton", .bind = To<&ShopScreenControls::explainButton>, .kind = Button,
     .left = 840, .top = 4320, .width = 1215, .height = 735, .caption = "かいせつ",
     .style = kHidden | kGraphical, .back = rgb(192, 255, 192)},
    {.name = "speechBalloon", .kind = PictureBox, .left = 0, .top = 1440, .width = 3135,
     .height = 3975, .style = kNoBorder, .back = kWindowBackground,
     .picture = PictureId{Role::SpeechBalloon}},
    {.name = "purchaseList", .kind = Frame, .left = 11040, .top = 240, .width = 855, .height = 7455,
     .caption = "リスト", .fontPoints = 9, .style = kBold, .back = rgb(255, 255, 255),
     .fore = rgb(0, 0, 192)},
    {.name = "goodsPanel", .bind = To<&ShopScreenControls::goodsPanel>, .kind = Frame, .left = 1320,
     .top = 5520, .width = 5055, .height = 2415, .style = kNoBorder, .back = rgb(128, 255, 128),
     .helpTopic = 20},
    {.name = "counterScene", .kind = PictureBox, .left = 1920, .top = 240, .width = 10005,
     .height = 7575, .style = kNoBorder, .back = kWindowBackground,
     .picture = PictureId{Role::CounterScene}},
    {.name = "menuShadowLine", .bind = To<&ShopScreenControls::menuShadowLine>, .kind = Line,
     .left = 0, .top = 0, .width = 2760, .height = 0, .fore = kButtonShadow},
    {.name = "menuHighlightLine", .bind = To<&ShopScreenControls::menuHighlightLine>, .kind = Line,
     .left = 0, .top = 0, .width = 2760, .height = 0, .fore = kHighlight3D},

    // The tray. Element k shows money kind k.
    {.name = "trayCoin(5)", .bind = ToElement<&ShopScreenControls::trayCoins, 5>, .kind = Image,
     .container = "trayPanel", .left = 3720, .top = 1200, .width = 705, .height = 720,
     .picture = moneyPicture(coin5)},
    {.name = "trayCoin(3)", .bind = ToElement<&ShopScreenControls::trayCoins, 3>, .kind = Image,
     .container = "trayPanel", .left = 3720, .top = 240, .width = 720, .height = 735,
     .picture = moneyPicture(coin50)},
    {.name = "trayCoin(1)", .bind = ToElement<&ShopScreenControls::trayCoins, 1>, .kind = Image,
     .container = "trayPanel", .left = 2160, .top = 120, .width = 1500, .height = 1035,
     .picture = stackPicture(coin500, 2)},
    {.name = "trayCoin(0)", .bind = ToElement<&ShopScreenControls::trayCoins, 0>, .kind = Image,
     .container = "trayPanel", .left = 120, .top = 240, .width = 1965, .height = 915,
     .style = kStretch, .picture = moneyPicture(note1000)},
    {.name = "trayCoin(6)", .bind = ToElement<&ShopScreenControls::trayCoins, 6>, .kind = Image,
     .container = "trayPanel", .left = 4800, .top = 1200, .width = 3270, .height = 705,
     .picture = stackPicture(coin1, 10)},
    {.name = "trayCoin(4)", .bind = ToElement<&ShopScreenControls::trayCoins, 4>, .kind = Image,
     .container = "trayPanel", .left = 4800, .top = 240, .width = 3765, .height = 795,
     .picture = stackPicture(coin10, 10)},
    {.name = "trayCoin(2)", .bind = ToElement<&ShopScreenControls::trayCoins, 2>, .kind = Image,
     .container = "trayPanel", .left = 120, .top = 1200, .width = 3390, .height = 705,
     .picture = stackPicture(coin100, 10)},

    // The speech balloon's sentence box.
    {.name = "sentenceBox", .bind = To<&ShopScreenControls::sentenceBox>, .kind = TextBox,
     .container = "speechBalloon", .left = 240, .top = 1080, .width = 2295, .height = 1815,
     .fontPoints = 21.75, .style = kMultiLine | kNoBorder | kNoTabStop | kReadOnly,
     .back = rgb(255, 255, 192), .fore = rgb(64, 64, 64)},

    // The goods area.
    {.name = "priceHintButton", .bind = To<&ShopScreenControls::priceHintButton>, .kind = Button,
     .container = "goodsPanel", .left = 1800, .top = 120, .width = 1455, .height = 375,
     .caption = "ヒント"},
    {.name = "rechooseButton", .bind = To<&ShopScreenControls::rechooseButton>, .kind = Button,
     .container = "goodsPanel", .left = 3480, .top = 120, .width = 1455, .height = 375,
     .caption = "えらびなおす"},
    {.name = "otherGoodsButton", .bind = To<&ShopScreenControls::otherGoodsButton>, .kind = Button,
     .container = "goodsPanel", .left = 3480, .top = 120, .width = 1455, .height = 375,
     .caption = "ほかのしなもの"},
    {.name = "goodsButton(2)", .bind = ToElement<&ShopScreenControls::goodsButtons, 2>,
     .kind = Button, .container = "goodsPanel", .left = 3480, .top = 600, .width = 1455,
     .height = 1335, .style = kGraphical, .back = rgb(255, 255, 255), .helpTopic = 20},
    {.name = "goodsButton(1)", .bind = ToElement<&ShopScreenControls::goodsButtons, 1>,
     .kind = Button, .container = "goodsPanel", .left = 1800, .top = 600, .width = 1455,
     .height = 1335, .style = kGraphical, .back = rgb(255, 255, 255), .helpTopic = 20},
    {.name = "goodsButton(0)", .bind = ToElement<&ShopScreenControls::goodsButtons, 0>,
     .kind = Button, .container = "goodsPanel", .left = 120, .top = 600, .width = 1455,
     .height = 1335, .style = kGraphical, .back = rgb(255, 255, 255), .helpTopic = 20},
    {.name = "goodsUnit(2)", .bind = ToElement<&ShopScreenControls::goodsUnits, 2>, .kind = Label,
     .container = "goodsPanel", .left = 4080, .top = 2040, .width = 960, .height = 375,
     .caption = "円", .fontPoints = 11.25},
    {.name = "goodsUnit(1)", .bind = ToElement<&ShopScreenControls::goodsUnits, 1>, .kind = Label,
     .container = "goodsPanel", .left = 2400, .top = 2040, .width = 960, .height = 375,
     .caption = "円", .fontPoints = 11.25},
    {.name = "goodsUnit(0)", .bind = ToElement<&ShopScreenControls::goodsUnits, 0>, .kind = Label,
     .container = "goodsPanel", .left = 720, .top = 2040, .width = 960, .height = 375,
     .caption = "円", .fontPoints = 11.25},
    {.name = "goodsPrice(2)", .bind = ToElement<&ShopScreenControls::goodsPrices, 2>, .kind = Label,
     .container = "goodsPanel", .left = 3360, .top = 2040, .width = 735, .height = 375,
     .fontPoints = 12, .style = kRightAlign},
    {.name = "goodsPrice(1)", .bind = ToElement<&ShopScreenControls::goodsPrices, 1>, .kind = Label,
     .container = "goodsPanel", .left = 1680, .top = 2040, .width = 735, .height = 375,
     .fontPoints = 12, .style = kRightAlign},
    {.name = "goodsPrice(0)", .bind = ToElement<&ShopScreenControls::goodsPrices, 0>, .kind = Label,
     .container = "goodsPanel", .left = 0, .top = 2040, .width = 735, .height = 375,
     .fontPoints = 12, .style = kRightAlign},

    // The counter scene and the register's display.
    {.name = "exchangeButton", .bind = To<&ShopScreenControls::exchangeButton>, .kind = Button,
     .container = "counterScene", .left = 7440, .top = 360, .width = 1095, .height = 495,
     .caption = "りょうがえ", .fontPoints = 12, .style = kGraphical, .back = rgb(255, 255, 192),
     .helpTopic = 40},
    {.name = "hintButton", .bind = To<&ShopScreenControls::hintButton>, .kind = Button,
     .container = "counterScene", .left = 7440, .top = 960, .width = 1095, .height = 495,
     .caption = "ヒント", .style = kGraphical, .back = rgb(255, 255, 192), .helpTopic = 40},
    {.name = "helpersFrame", .kind = Frame, .container = "counterScene", .left = 7200, .top = 120,
     .width = 1695, .height = 1455, .caption = "おたすけ", .fontPoints = 9, .style = kBold,
     .back = rgb(255, 255, 255), .fore = rgb(255, 0, 0), .helpTopic = 40},
    {.name = "bubbleHeading", .bind = To<&ShopScreenControls::bubbleHeading>, .kind = Label,
     .container = "counterScene", .left = 4920, .top = 2160, .width = 1695, .height = 495,
     .caption = "ようこそ", .fontPoints = 18, .fore = kWindowText},
    {.name = "bubbleAmount", .bind = To<&ShopScreenControls::bubbleAmount>, .kind = Label,
     .container = "counterScene", .left = 5040, .top = 2640, .width = 3135, .height = 735,
     .caption = "0円", .fontPoints = 36, .style = kRightAlign, .fore = kWindowText},

    // The wallet panel's buttons.
    {.name = "walletTotalButton", .bind = To<&ShopScreenControls::walletTotalButton>,
     .kind = Button, .container = "walletPanel", .left = 120, .top = 120, .width = 1815,
     .height = 375, .caption = "もっているお金", .fontPoints = 11.25, .style = kGraphical | kBold,
     .back = rgb(255, 192, 192), .helpTopic = 30},
    {.name = "payButton", .bind = To<&ShopScreenControls::payButton>, .kind = Button,
     .container = "walletPanel", .left = 2880, .top = 120, .width = 1335, .height = 375,
     .caption = "しはらう", .fontPoints = 9, .style = kGraphical | kBold, .back = rgb(192, 255, 192),
     .helpTopic = 30},
    {.name = "clearButton", .bind = To<&ShopScreenControls::clearButton>, .kind = Button,
     .container = "walletPanel", .left = 2160, .top = 120, .width = 615, .height = 375,
     .caption = "クリア", .helpTopic = 30},

    // The wallet. Element k shows money kind k; there is no 1000-yen slot.
    {.name = "walletCoin(6)", .bind = ToElement<&ShopScreenControls::walletCoins, 6>, .kind = Image,
     .container = "walletFrame", .left = 120, .top = 2880, .width = 3270, .height = 705,
     .picture = stackPicture(coin1, 10)},
    {.name = "walletCoin(5)", .bind = ToElement<&ShopScreenControls::walletCoins, 5>, .kind = Image,
     .container = "walletFrame", .left = 2640, .top = 240, .width = 705, .height = 720,
     .picture = moneyPicture(coin5)},
    {.name = "walletCoin(4)", .bind = ToElement<&ShopScreenControls::walletCoins, 4>, .kind = Image,
     .container = "walletFrame", .left = 120, .top = 1920, .width = 3765, .height = 795,
     .picture = stackPicture(coin10, 10)},
    {.name = "walletCoin(3)", .bind = ToElement<&ShopScreenControls::walletCoins, 3>, .kind = Image,
     .container = "walletFrame", .left = 1680, .top = 240, .width = 720, .height = 735,
     .picture = moneyPicture(coin50)},
    {.name = "walletCoin(2)", .bind = ToElement<&ShopScreenControls::walletCoins, 2>, .kind = Image,
     .container = "walletFrame", .left = 120, .top = 1080, .width = 3390, .height = 705,
     .picture = stackPicture(coin100, 10)},
    {.name = "walletCoin(1)", .bind = ToElement<&ShopScreenControls::walletCoins, 1>, .kind = Image,
     .container = "walletFrame", .left = 120, .top = 0, .width = 1500, .height = 1035,
     .picture = stackPicture(coin500, 2)},

    // The price panel.
    {.name = "closePricePanelButton", .bind = To<&ShopScreenControls::closePricePanelButton>,
     .kind = Button, .container = "priceHintPanel", .left = 2040, .top = 120, .width = 255,
     .height = 255, .caption = "x"},
    {.name = "panelPriceCaption", .kind = Label, .container = "priceHintPanel", .left = 0, .top = 1080,
     .width = 975, .height = 255, .caption = "だいきん", .fontPoints = 9.75, .style = kRightAlign},
    {.name = "panelTrayCaption", .kind = Label, .container = "priceHintPanel", .left = 120, .top = 240,
     .width = 975, .height = 255, .caption = "だすおかね", .fontPoints = 9.75, .style = kRightAlign},
    {.name = "panelTrayTotal", .bind = To<&ShopScreenControls::panelTrayTotal>, .kind = Label,
     .container = "priceHintPanel", .left = 480, .top = 480, .width = 1695, .height = 495,
     .fontPoints = 20.25, .style = kRightAlign | kOpaque, .back = kButtonFace},
    {.name = "priceHintAmount", .bind = To<&ShopScreenControls::priceHintAmount>, .kind = Label,
     .container = "priceHintPanel", .left = 480, .top = 1320, .width = 1695, .height = 495,
     .fontPoints = 20.25, .style = kRightAlign | kOpaque, .back = kButtonFace},

    // The purchase list, the tenth place on top down to the first; they do not overlap.
#define RUSKAPO_LIST_PLACE(k)                                                                 \
    {.name = "listPlace(" #k ")", .bind = ToElement<&ShopScreenControls::listPlaces, k>,     \
     .kind = Image, .container = "purchaseList", .left = 120, .top = 240 + 720 * (k),         \
     .width = 615, .height = 615, .style = kStretch | kBorder}
    RUSKAPO_LIST_PLACE(9), RUSKAPO_LIST_PLACE(8), RUSKAPO_LIST_PLACE(7), RUSKAPO_LIST_PLACE(6),
    RUSKAPO_LIST_PLACE(5), RUSKAPO_LIST_PLACE(4), RUSKAPO_LIST_PLACE(3), RUSKAPO_LIST_PLACE(2),
    RUSKAPO_LIST_PLACE(1), RUSKAPO_LIST_PLACE(0),
#undef RUSKAPO_LIST_PLACE
};
// clang-format on

constexpr WindowDesign kShopWindow{
    .name = "shopWindow",
    .caption = "ルスカポ",
    .clientWidth = 11925,
    .clientHeight = 8310,
    .border = WindowBorder::FixedSingle,
    .inTaskbar = true,
    .back = rgb(255, 255, 255),
    .controls = kControls,
};

// clang-format off
constexpr MenuPlacement kMenu[] = {
    {.name = "levelMenu", .caption = "レベル"},
    {.name = "step10Action", .bind = To<&ShopScreenControls::step10Action>, .caption = "10円きざみ",
     .parent = "levelMenu", .checkable = true, .checked = true},
    {.name = "step100Action", .bind = To<&ShopScreenControls::step100Action>, .caption = "100円きざみ",
     .parent = "levelMenu", .checkable = true},
    {.name = "levelSeparator1", .caption = "-", .parent = "levelMenu"},
    {.name = "taxAction", .bind = To<&ShopScreenControls::taxAction>, .caption = "消費税",
     .parent = "levelMenu", .checkable = true, .checked = true},
    {.name = "levelSeparator2", .caption = "-", .parent = "levelMenu"},
    {.name = "moneyHelpAction", .bind = To<&ShopScreenControls::moneyHelpAction>,
     .caption = "お金ヘルプ", .parent = "levelMenu", .checkable = true},
    {.name = "settingsMenu", .caption = "設定"},
    {.name = "walletSettingAction", .bind = To<&ShopScreenControls::walletSettingAction>,
     .caption = "所持金", .parent = "settingsMenu"},
    {.name = "runRecordAction", .bind = To<&ShopScreenControls::runRecordAction>,
     .caption = "きろく（大人の方へ）", .parent = "settingsMenu"},
    {.name = "helpMenu", .caption = "ヘルプ"},
    {.name = "helpAction", .bind = To<&ShopScreenControls::helpAction>, .caption = "ルスカポのヘルプ",
     .parent = "helpMenu", .enabled = false},
};
// clang-format on

}  // namespace

// Returns the shop window's whole layout: a client area of 11925 by 8310 design units with a fixed
// single border and a white background, plus the control table kControls. Child coordinates are
// taken inside their container: walletCoin(6) has top 2880 and height 705, ending at 3585, within
// walletFrame's height of 3615, whereas walletFrame itself starts at top 4440. Likewise,
// sentenceBox at top 1080 lies inside speechBalloon's height of 3975. Entries without a .bind,
// such as speechBalloon, purchaseList, counterScene and helpersFrame, point to no member of
// ShopScreenControls.
const design::WindowDesign& shopScreenDesign() {
    // kShopWindow is a constexpr object in this file's anonymous namespace, so the returned
    // reference stays valid for the whole program. Some buttons share one rectangle: buyButton and
    // the hidden explainButton both sit at 840,4320 with size 1215 by 735, and rechooseButton and
    // otherGoodsButton share 3480,120 in goodsPanel. Because the table is in stacking order,
    // buyButton is listed first and lies above explainButton. The list places are spaced 720 apart
    // but are only 615 high, so listPlace(9) spans 6720 to 7335, inside purchaseList's height of
    // 7455.
    return kShopWindow;
}
// Returns the menu bar as a flat list of 12 entries. Each entry names its parent by string, and
// every parent appears before its children, giving three top menus: levelMenu, settingsMenu and
// helpMenu. A caption of "-" marks a separator. step10Action and taxAction start checked, while
// step100Action and moneyHelpAction start unchecked. helpAction starts disabled.
std::span<const design::MenuPlacement> shopScreenMenu() {
    // The span's length is deduced from the kMenu array itself, so adding or removing an entry
    // needs no separate count. Because kMenu is a constexpr array with static storage, the span
    // never outlives its data.
    return kMenu;
}

}  // namespace ui
