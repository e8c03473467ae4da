// SPDX-License-Identifier: GPL-3.0-or-later
#include "coinrows.h"

#include "designedcontrols.h"
#include "imagecontrol.h"
#include "shop/money.h"

namespace ui {
namespace {

// The coin rows in the order of the money kinds: 1000, 500, 100, 50, 10, 5, 1 yen.
constexpr const char* kRowNames[shop::kKindCount] = {"Img1000", "Img500", "Img100", "Img50",
                                                     "Img10",   "Img5",   "Img1"};

// The 1000-yen note is a single picture; every other row is an array from element 0.
design::ImageControl* Slot(const design::DesignedControls& controls, int kind, int slot) {
    if (kind == shop::kNoteKind) {
        return controls.Get<design::ImageControl>(QString::fromLatin1(kRowNames[kind]));
    }
    return controls.Element<design::ImageControl>(QString::fromLatin1(kRowNames[kind]), slot);
}

}  // namespace

CoinRows::CoinRows(const design::DesignedControls& controls, const shop::RowSlots& rowSlots)
    : m_controls(controls), m_rowSlots(rowSlots) {}

void CoinRows::Show(const shop::ShownRows& shown) const {
    for (int kind = 0; kind < shop::kKindCount; ++kind) {
        for (int slot = 0; slot < m_rowSlots[kind]; ++slot) {
            if (design::ImageControl* image = Slot(m_controls, kind, slot)) {
                image->setVisible(slot < shown[kind]);
            }
        }
    }
}

void CoinRows::TakeShopCoinPictures() const {
    for (const int kind : {1, 2, 4}) {
        for (int slot = 0; slot < m_rowSlots[kind]; ++slot) {
            if (design::ImageControl* image = Slot(m_controls, kind, slot)) {
                image->setPicture(design::MoneyPicture(kind));
            }
        }
    }
}

void CoinRows::ToggleBordersOnClick() const {
    for (int kind = 0; kind < shop::kKindCount; ++kind) {
        for (int slot = 0; slot < m_rowSlots[kind]; ++slot) {
            if (design::ImageControl* image = Slot(m_controls, kind, slot)) {
                QObject::connect(image, &design::ImageControl::clicked, image,
                                 [image] { image->setFramed(!image->isFramed()); });
            }
        }
    }
}

}  // namespace ui
