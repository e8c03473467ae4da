// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QPainter;
class QRect;

namespace design {

// The outline of a rectangle, one pixel wide: the pixels QPainter::drawRect(rect) gives with a
// one-pixel pen at a pixel ratio of one, filled as four strips without the stroker that a pen's
// outline goes through at every repaint. At a larger ratio the strips stay whole pixels of the
// control on the inside of the outline's pixels, where a pen centred on them strays half a pixel
// out and leaves a notch at the top-left corner.
void fillOutline(QPainter& painter, const QRect& rect, const QColor& colour);

}  // namespace design
