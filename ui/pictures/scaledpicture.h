// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QSize>

#include "ui/pictures/pictureid.h"

class QPainter;
class QRect;

namespace design {

// Pictures on a window scaled by a factor. They are rendered from their vector art for the device
// pixels they cover, so a scaled window stays as sharp as the designed one.

// The size a picture takes on the scaled window.
QSize scaledPictureSize(PictureId id, double factor);

// Draws a picture at its scaled size with its top-left corner at a point.
void drawScaledPicture(QPainter& painter, QPoint corner, PictureId id, double factor,
                       qreal devicePixelRatio);

// Draws a picture squeezed or stretched into a rectangle, rendered near the rectangle's size.
void drawStretchedPicture(QPainter& painter, const QRect& target, PictureId id, double factor,
                          qreal devicePixelRatio);

// A rendered picture smoothed to a size in logical pixels once and kept, so that a box repainted
// again and again copies it instead of resampling the rendering each time; averaging the pixels
// it shrinks also keeps fine lines from breaking up. Null at a pixel ratio that is not a whole
// number: there the picture is resampled as it is drawn.
QPixmap stretchedCopy(const QPixmap& picture, QSize size, qreal devicePixelRatio);

}  // namespace design
