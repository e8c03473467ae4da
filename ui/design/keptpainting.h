// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>
#include <optional>

class QPainter;
class QRect;

// A painting kept in an image and copied at the next repaint gives the same pixels as painting
// again only under these conditions; the controls and the style that keep paintings check them.
namespace design {

// Where painting lands on the same device pixels as the same painting moved by whole pixels: at a
// whole-number pixel ratio, moved by whole pixels, fully opaque and blended normally.
bool copiesLandAlike(const QPainter* painter);

// The one opaque colour of every device pixel within edge pixels of the rectangle's sides, if the
// painter paints on an image and they all have the same: what a painting's smoothed edges are
// blended with. The image's format goes to format. An edge as large as the rectangle checks all of
// it.
std::optional<QRgb> plainBackground(QPainter* painter, const QRect& rect, int edge,
                                    QImage::Format* format);

// The format of the image the painter paints on, when a kept painting can be made in it; invalid
// for any other device.
QImage::Format copyableFormat(const QPainter* painter);

// A new image for a painting to keep, of size in the painter's logical pixels, filled with the
// background: at the pixel ratio and dots per inch of the painter's device (a font sized in points
// takes the size the control's own device gives it) and in the given format.
QImage keptImage(QSize size, const QPainter* painter, QImage::Format format, QRgb background);

// Copies a kept painting of a whole control, its top-left at the painter's origin, one rectangle
// of the region at a time. Under a clip of several rectangles (a control lying over this one is
// enough) the raster engine would fill the image in row by row and hand the rows to its worker
// threads: a wait on other threads at every repaint, where a copy within one rectangle is a plain
// copy.
void drawKept(QPainter& painter, const QRegion& region, const QImage& kept);

}  // namespace design
