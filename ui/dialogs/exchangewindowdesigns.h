// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "exchangemenudesign.h"
#include "ui/layout/placement.h"

class QPushButton;

namespace design {
class ClickablePicture;
}

namespace ui {

// The controls of an exchange window: its close button and every picture, in table order.
struct ExchangeWindowControls {
    QPushButton* closeButton = nullptr;  // とじる
    std::vector<design::ClickablePicture*> pictures;
};

// The exchange window of a money kind that breaks into smaller money (one of kExchangeKinds). Each
// shows one piece of money at the top and, in rows between horizontal lines, the sets of smaller
// money worth the same.
const design::WindowDesign& exchangeWindowDesign(shop::MoneyKind kind);

}  // namespace ui
