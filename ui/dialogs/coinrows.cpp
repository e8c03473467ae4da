// SPDX-License-Identifier: GPL-3.0-or-later
#include "coinrows.h"

#include "shop/money.h"
#include "ui/controls/clickablepicture.h"

namespace ui {
namespace {

// Slots from kMostCoinsInRow on give null, so a row count larger than the grid never indexes past
// the inner array; null grid elements are skipped as well.
design::ClickablePicture* coinSlot(const CoinGrid& coins, shop::MoneyKind kind, int slot) {
    return slot < kMostCoinsInRow ? coins[shop::indexOf(kind)][static_cast<std::size_t>(slot)]
                                  : nullptr;
}

}  // namespace

// m_coins is kept by reference, so the grid must outlive this object, while the row counts are
// copied.
CoinRows::CoinRows(const CoinGrid& coins, const shop::RowSlots& rowSlots)
    : m_coins(coins), m_rowSlots(rowSlots) {}

void CoinRows::show(const shop::ShownRows& shown) const {
    for (const shop::MoneyKind kind : shop::kAllKinds) {
        for (int slot = 0; slot < m_rowSlots[kind]; ++slot) {
            if (design::ClickablePicture* image = coinSlot(m_coins, kind, slot)) {
                // With shown 2 in a row of 4 slots, slots 0 and 1 show and slots 2 and 3 hide.
                image->setVisible(slot < shown[kind]);
            }
        }
    }
}

void CoinRows::unframe() const {
    for (const shop::MoneyKind kind : shop::kAllKinds) {
        for (int slot = 0; slot < m_rowSlots[kind]; ++slot) {
            if (design::ClickablePicture* image = coinSlot(m_coins, kind, slot)) {
                image->setFramed(false);
            }
        }
    }
}

void CoinRows::toggleBordersOnClick() const {
    for (const shop::MoneyKind kind : shop::kAllKinds) {
        for (int slot = 0; slot < m_rowSlots[kind]; ++slot) {
            if (design::ClickablePicture* image = coinSlot(m_coins, kind, slot)) {
                // The picture is the connection's context, so the connection ends when the picture
                // is deleted; each click reads the current border before flipping it.
                QObject::connect(image, &design::ClickablePicture::clicked, image,
                                 [image] { image->setFramed(!image->isFramed()); });
            }
        }
    }
}

}  // namespace ui
