// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "ui/layout/formbuilder.h"

class QCloseEvent;
class QShowEvent;

namespace ui {

// What every dialog window of the shop has in common: it is built from its design into a typed
// struct of controls and laid out at the shop window's scale, F1 asks for the help topic of the
// control with the focus, and Esc closes it as its close box does. A window is made when it opens
// and deleted when it closes, so every opening starts from the values of the moment; a window
// that must keep what the child did only hides itself instead (the wallet setting window on
// closing, some exchange windows on とじる). The shop window learns what a dialog did from its
// signals; no dialog reaches into the shop window.
class DesignedWindow : public QWidget {
    Q_OBJECT
public:
    // Lays the window out at the scale of the shop window, or smaller where the screen could not
    // hold it whole. shop is the shop window, also for the windows it does not own.
    void scaleLikeShop(const QWidget* shop);

signals:
    // The window has closed: what the child did in it is over, and it is deleted once control
    // returns to the event loop.
    void closed();
    // F1 on a control designed with a help topic, or a help button of the window.
    void helpRequested(int topic);

protected:
    DesignedWindow(QWidget* owner, Qt::WindowFlags flags);

    // Caption, size, colours and controls as designed; each control lands in its member of ui.
    template <class Controls>
    void applyDesign(const design::WindowDesign& design, Controls& ui) {
        design::FormBuilder::applyWindow(design, this, this);
        design::FormBuilder::build(design, this, ui);
    }

    // The window shows for the first time: the moment its keeper has connected its signals.
    virtual void opened() {}

    // A message box of this window takes the window's scale: at full screen a child gets it as
    // large as the window it answers.
    void scaleLikeThisWindow(QWidget* box) const;

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onHelpKey();

    bool m_opened = false;
};

}  // namespace ui
