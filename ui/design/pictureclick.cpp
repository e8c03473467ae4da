// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/pictureclick.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace design {

bool completesClick(const QMouseEvent& event, const QWidget& picture) {
    return event.button() == Qt::LeftButton && picture.rect().contains(event.position().toPoint());
}

bool isClickKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        default:
            return false;
    }
}

QColor focusMarkColour() {
    // Dark enough that the ring or one of the white lines beside it stands out at least 3 : 1 in
    // contrast on any colour, the coloured faces, their shadows and the pictures included; not a
    // colour of the desktop's theme, which may be pale.
    return QColor(0, 50, 160);
}

void drawFocusMark(QPainter& painter, const QWidget& control, int inset) {
    const auto frame = [&painter](const QRect& outer, int width, const QColor& colour) {
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
        painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width),
                         colour);
        painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), colour);
        painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()),
                         colour);
    };
    const QRect ring = control.rect().adjusted(inset, inset, -inset, -inset);
    if (ring.width() < 8 || ring.height() < 8) {
        return;
    }
    frame(ring, 1, Qt::white);
    frame(ring.adjusted(1, 1, -1, -1), 2, focusMarkColour());
    frame(ring.adjusted(3, 3, -3, -3), 1, Qt::white);
}

}  // namespace design
