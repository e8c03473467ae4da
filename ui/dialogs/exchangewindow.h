// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designedwindow.h"
#include "exchangewindowdesigns.h"

namespace design {
class ClickablePicture;
}  // namespace design

namespace ui {

// One exchange window (1000, 500, 100, 50, 10 or 5 yen): a piece of money at the top
// and, row by row, the smaller money worth the same. A click on a picture frames it or takes its
// frame away, to count along; nothing is exchanged and the window knows nothing of the shop.
//
// All six are dialogs of the shop window: under X11 they are transient for it, stay above it and
// are left out of the taskbar. Without a taskbar a window that fell behind the shop would be lost
// to the child.
class ExchangeWindow final : public DesignedWindow {
    Q_OBJECT
public:
    // The window of a kind of kExchangeKinds, owned by the shop window; the kind's design gives
    // its caption, border and pictures.
    ExchangeWindow(shop::MoneyKind kind, QWidget* owner);

    // とじる only hides the 50-, 10- and 5-yen windows, which come back with the frames the child
    // set; it closes the others, as the close box closes every one.
    bool closeButtonHides() const { return m_closeButtonHides; }
    const ExchangeWindowControls& ui() const { return m_ui; }
    void onCloseClicked();
    // Every picture of the window behaves alike.
    void onPictureClicked(design::ClickablePicture& picture);

private:
    bool m_closeButtonHides;
    ExchangeWindowControls m_ui;
};

}  // namespace ui
