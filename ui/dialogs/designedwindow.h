// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "formbuilder.h"

class QCloseEvent;
class QShowEvent;

namespace ui {

// What every dialog window of the shop has in common: it is built from its design into a typed
// struct of controls and laid out at the shop window's scale, F1 asks for the help topic of the
// control with the focus, Esc closes it as its close box does, and closing it either ends it or
// only hides it. The shop window learns what a dialog did from its signals; no dialog reaches
// into the shop window.
class DesignedWindow : public QWidget {
    Q_OBJECT
public:
    enum class Lifetime {
        endsOnClose,  // closing deletes the window; the next opening makes a new one
        lastsTheRun,  // closing only hides it, so it comes back as the child left it
    };

    Lifetime lifetime() const { return m_lifetime; }

    // Lays the window out at the scale of the shop window, or smaller where the screen could not
    // hold it whole. shop is the shop window, also for the windows it does not own.
    void scaleLikeShop(const QWidget* shop);

signals:
    // The window is closing for good; it is deleted once control returns to the event loop.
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

    // The window shows for the first time: the moment its keeper has connected its signals.
    virtual void opened() {}

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onHelpKey();

    Lifetime m_lifetime;
    bool m_opened = false;
};

}  // namespace ui
