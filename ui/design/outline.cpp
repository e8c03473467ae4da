// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/outline.h"

#include <QPainter>

namespace design {

// Draws four one-pixel bars, with the bottom and right bars at bottom()+1 and right()+1. A rect at
// (0,0) of size 10 x 10 is therefore framed across pixels 0 to 10 in each direction.
void fillOutline(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width() + 1, 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom() + 1, rect.width() + 1, 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() + 1), colour);
    painter.fillRect(QRect(rect.right() + 1, rect.top(), 1, rect.height() + 1), colour);
}

}  // namespace design
