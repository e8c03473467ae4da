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
    // What とじる does. The close box always closes the window.
    enum class Closing {
        Discard,  // closes it: the next opening starts with every frame off
        Hide,     // only hides it: it comes back with the frames the child set
    };

    // Owned by the shop window; the design gives the window's caption, border and pictures.
    ExchangeWindow(const design::WindowDesign& design, Closing closing, QWidget* owner);

    Closing closing() const { return m_closing; }
    const ExchangeWindowControls& ui() const { return m_ui; }
    void onCloseClicked();
    // Every picture of the window behaves alike.
    void onPictureClicked(design::ClickablePicture& picture);

protected:
    void loadAfresh() override;

private:
    Closing m_closing;
    ExchangeWindowControls m_ui;
};

}  // namespace ui
