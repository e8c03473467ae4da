// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

#include "pictureset.h"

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

// The rectangle a picture drawn at corner covers with opaque pixels, in the painter's logical
// pixels: nothing behind it shows there. Empty where that is not certain: a stand-in smoothed to
// the size, a picture with transparent parts, a pixel ratio that is not a whole number.
QRect opaqueScaledPictureRect(PictureId id, QPoint corner, double factor, qreal devicePixelRatio);

// Draws a picture squeezed or stretched into a rectangle, rendered near the rectangle's size.
void drawStretchedPicture(QPainter& painter, const QRect& target, PictureId id, double factor,
                          qreal devicePixelRatio);

}  // namespace design
