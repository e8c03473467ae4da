// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

#include "designedcontrols.h"

class QCloseEvent;

namespace design {
class ImageControl;
struct WindowDesign;
}  // namespace design

namespace ui {

// One exchange window (Form3, Form4, Form5, Form9, Form10 or Form11): a piece of money at the top
// and, row by row, the smaller money worth the same. A click on a picture frames it or takes its
// frame away, to count along; nothing is exchanged and the window knows nothing of the shop.
//
// All six are dialogs of the shop window: under X11 they are transient for it, stay above it and
// are left out of the taskbar. Without a taskbar a window that fell behind the shop would be lost
// to the child.
class ExchangeWindow final : public QWidget {
    Q_OBJECT
public:
    // What とじる (Command1) does. The close box always discards the window.
    enum class Closing {
        Discard,  // the next opening starts with every frame off
        Hide,     // the window is kept and comes back with the frames the child set
    };

    // Owned by the shop window; the design gives the window's caption, border and pictures.
    ExchangeWindow(const design::WindowDesign& design, Closing closing, QWidget* owner);

    Closing closing() const { return m_closing; }
    const design::DesignedControls& Controls() const { return m_controls; }
    // Every picture of the window, in no particular order.
    std::vector<design::ImageControl*> Pictures() const;

    void Command1_Click();
    // Any picture of any control array (Img1000, Img500(i), … Img1(i)) behaves alike.
    void Img_Click(design::ImageControl& picture);

signals:
    // The window is closing for good and will be deleted.
    void discarded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Closing m_closing;
    design::DesignedControls m_controls;
};

}  // namespace ui
