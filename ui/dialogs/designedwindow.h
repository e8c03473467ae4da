// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "ui/layout/formbuilder.h"

class QCloseEvent;
class QShowEvent;

namespace ui {

// What every dialog window of the shop has in common: it is built from its design into a typed
// struct of controls and laid out at the shop window's scale, F1 asks for the help topic of the
// control with the focus, Esc closes it as its close box does, and closing it only hides it: the
// window is kept for its next opening, which either starts it afresh or brings it back as the
// child left it. Building a window and painting it anew take far longer than showing one that
// exists. The shop window learns what a dialog did from its signals; no dialog reaches into the
// shop window.
class DesignedWindow : public QWidget {
    Q_OBJECT
public:
    enum class Lifetime {
        startsAfresh,  // closing ends what the child did in it; the next opening starts afresh
        lastsTheRun,   // closing only hides it, so it comes back as the child left it
    };

    Lifetime lifetime() const { return m_lifetime; }

    // Lays the window out at the scale of the shop window, or smaller where the screen could not
    // hold it whole. shop is the shop window, also for the windows it does not own.
    void scaleLikeShop(const QWidget* shop);

    // Makes the hidden window what a window built now would show and offer: the values of the
    // moment, nothing the child changed, the focus where a new window puts it, and opened() due
    // again at its next showing.
    void startAfresh();

signals:
    // The window has closed and is hidden: what the child did in it is over, and its keeper
    // starts it afresh before it is shown again.
    void closed();
    // F1 on a control designed with a help topic, or a help button of the window.
    void helpRequested(int topic);

protected:
    DesignedWindow(QWidget* owner, Qt::WindowFlags flags, Lifetime lifetime);

    // Caption, size, colours and controls as designed; each control lands in its member of ui.
    template <class Controls>
    void applyDesign(const design::WindowDesign& design, Controls& ui) {
        design::FormBuilder::applyWindow(design, this, this);
        design::FormBuilder::build(design, this, ui);
    }

    // The window shows for the first time since it was built or started afresh: the moment its
    // keeper has connected its signals.
    virtual void opened() {}
    // Puts back what the child can change in the window and loads the values of the moment, as
    // building the window does; startAfresh() has taken the focus away and released the buttons.
    virtual void loadAfresh() {}

    // A message box of this window takes the window's scale: at full screen a child gets it as
    // large as the window it answers.
    void scaleLikeThisWindow(QWidget* box) const;

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onHelpKey();

    Lifetime m_lifetime;
    bool m_opened = false;
};

}  // namespace ui
