// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>

#include "shop/money.h"
#include "shop/shopstate.h"
#include "ui/layout/placement.h"

class QAction;
class QLabel;
class QPushButton;

namespace design {
class FrameControl;
class GraphicalButton;
class ClickablePicture;
class LineControl;
class SentenceBox;
}  // namespace design

namespace ui {

// The controls of the shop window the window acts on, filled by the builder from the placement
// table. Arrays indexed by money kind have one element per kind; the wallet has no note, so
// walletCoins[0] stays null.
struct ShopScreenControls {
    // Question buttons beside the counter.
    QPushButton* buyButton = nullptr;        // か　う
    QPushButton* cannotBuyButton = nullptr;  // かえない: also starts a new question
    QPushButton* explainButton = nullptr;    // かいせつ, after a payment too small
    QPushButton* againButton = nullptr;      // もういちど, after the last purchase of a series

    // The counter: the sentence, the bubble and the two helpers.
    design::SentenceBox* sentenceBox = nullptr;
    QLabel* bubbleHeading = nullptr;  // ようこそ, だいきん, おつり
    QLabel* bubbleAmount = nullptr;
    QPushButton* exchangeButton = nullptr;  // りょうがえ
    QPushButton* hintButton = nullptr;      // ヒント: the hint window

    // The goods on offer.
    design::FrameControl* goodsPanel = nullptr;
    std::array<design::GraphicalButton*, shop::kSlotCount> goodsButtons{};
    std::array<QLabel*, shop::kSlotCount> goodsPrices{};
    std::array<QLabel*, shop::kSlotCount> goodsUnits{};
    QPushButton* priceHintButton = nullptr;   // ヒント: the price panel
    QPushButton* rechooseButton = nullptr;    // えらびなおす
    QPushButton* otherGoodsButton = nullptr;  // ほかのしなもの

    // The price panel: what is due and what lies in the tray.
    design::FrameControl* priceHintPanel = nullptr;
    QLabel* priceHintAmount = nullptr;
    QLabel* panelTrayTotal = nullptr;
    QPushButton* closePricePanelButton = nullptr;

    // The wallet and its buttons.
    design::FrameControl* walletFrame = nullptr;
    design::ClickablePicture* walletPanel = nullptr;
    std::array<design::ClickablePicture*, shop::kKindCount> walletCoins{};
    QPushButton* walletTotalButton = nullptr;  // もっているお金
    QPushButton* clearButton = nullptr;        // クリア
    QPushButton* payButton = nullptr;          // しはらう

    // The tray: the money put out to pay.
    design::FrameControl* trayPanel = nullptr;
    std::array<design::ClickablePicture*, shop::kKindCount> trayCoins{};

    // The money pictures by kind: the one place where a kind becomes an array index.
    design::ClickablePicture* walletCoin(shop::MoneyKind kind) const {
        return walletCoins[shop::indexOf(kind)];
    }
    design::ClickablePicture* trayCoin(shop::MoneyKind kind) const {
        return trayCoins[shop::indexOf(kind)];
    }

    // The purchase list.
    std::array<design::ClickablePicture*, shop::kListPlaces> listPlaces{};

    // The two lines beneath the menu bar.
    design::LineControl* menuShadowLine = nullptr;
    design::LineControl* menuHighlightLine = nullptr;

    // The menus.
    QAction* step10Action = nullptr;
    QAction* step100Action = nullptr;
    QAction* taxAction = nullptr;
    QAction* moneyHelpAction = nullptr;
    QAction* walletSettingAction = nullptr;
    QAction* runRecordAction = nullptr;  // the record of the run, for the adult
    QAction* helpAction = nullptr;
};

// The shop window as designed: the visible controls and the menu tree. The never-seen holders of
// pictures and values live as plain data in the shop state and the picture set.
const design::WindowDesign& shopScreenDesign();
std::span<const design::MenuPlacement> shopScreenMenu();

}  // namespace ui
