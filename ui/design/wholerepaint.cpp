// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/wholerepaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QShowEvent>
#include <QWidget>

namespace design {

void forgetRepaintsInside(QWidget* container, const QShowEvent* event) {
    // A container off the screen or a window of its own is not repainted by its own area's request.
    if (event->spontaneous() || container->isWindow() ||
        container->testAttribute(Qt::WA_DontShowOnScreen)) {
        return;
    }
    for (QWidget* inside : container->findChildren<QWidget*>()) {
        // The repaint of an area leaves out the opaque controls in it, each painted by its own
        // request; a native child is put on the screen by the window system.
        const bool paintedByItself = inside->testAttribute(Qt::WA_OpaquePaintEvent) ||
                                     inside->testAttribute(Qt::WA_PaintOnScreen) ||
                                     inside->autoFillBackground() || inside->isWindow() ||
                                     inside->testAttribute(Qt::WA_NativeWindow);
        if (!paintedByItself) {
            QCoreApplication::removePostedEvents(inside, QEvent::UpdateLater);
        }
    }
}

}  // namespace design
