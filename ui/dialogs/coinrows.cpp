// SPDX-License-Identifier: GPL-3.0-or-later
#include "coinrows.h"

#include "clickablepicture.h"
#include "shop/money.h"

namespace ui {
namespace {

design::ClickablePicture* Slot(const CoinGrid& coins, int kind, int slot) {
    return slot < kMostCoinsInRow ? coins[kind][slot] : nullptr;
}

}  // namespace

CoinRows::CoinRows(const CoinGrid& coins, const shop::RowSlots& rowSlots)
    : m_coins(coins), m_rowSlots(rowSlots) {}

void CoinRows::show(const shop::ShownRows& shown) const {
    for (int kind = 0; kind < shop::kKindCount; ++kind) {
        for (int slot = 0; slot < m_rowSlots[kind]; ++slot) {
            if (design::ClickablePicture* image = Slot(m_coins, kind, slot)) {
                image->setVisible(slot < shown[kind]);
            }
        }
    }
}

void CoinRows::takeShopCoinPictures() const {
    for (const int kind : {1, 2, 4}) {
        for (int slot = 0; slot < m_rowSlots[kind]; ++slot) {
            if (design::ClickablePicture* image = Slot(m_coins, kind, slot)) {
                image->setPicture(design::MoneyPicture(kind));
            }
        }
    }
}

void CoinRows::toggleBordersOnClick() const {
    for (int kind = 0; kind < shop::kKindCount; ++kind) {
        for (int slot = 0; slot < m_rowSlots[kind]; ++slot) {
            if (design::ClickablePicture* image = Slot(m_coins, kind, slot)) {
                QObject::connect(image, &design::ClickablePicture::clicked, image,
                                 [image] { image->setFramed(!image->isFramed()); });
            }
        }
    }
}

}  // namespace ui
