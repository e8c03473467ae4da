// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>
#include <functional>
#include <optional>

class QPainter;
class QRect;

// A painting kept in an image and copied at the next repaint gives the same pixels as painting
// again only under these conditions; the controls and the style that keep paintings check them.
namespace design {

// Where painting lands on the same device pixels as the same painting moved by whole pixels: at a
// whole-number pixel ratio, moved by whole pixels, fully opaque and blended normally.
bool copiesLandAlike(const QPainter* painter);

// What a painting over a rectangle is blended with: the device pixels of the painter's image within
// edge pixels of the rectangle's sides, read where they are. Inside that edge the painting is
// opaque; an edge as large as the rectangle takes all of it.
class Backdrop final {
public:
    // None where the painter does not paint on an image in a format a painting can be kept in, or
    // the rectangle is not wholly on it.
    static std::optional<Backdrop> under(QPainter* painter, const QRect& rect, int edge);

    QImage::Format format() const { return m_image->format(); }
    // The one opaque colour of all those pixels, if they have one.
    std::optional<QRgb> plainColour() const;
    // Whether the painter paints all of the rectangle now: elsewhere its pixels are still those
    // of an earlier painting, which the next repaint will not find again.
    bool whollyRepainted(const QPainter* painter) const;
    // A hash of those pixels.
    size_t hash() const;
    // A new image of the rectangle's pixels at the pixel ratio and dots per inch of the painter's
    // device: what a painting to keep over this backdrop starts from.
    QImage copy(const QPainter* painter) const;
    // Whether an image made by copy() has the same pixels within the edge.
    bool sameAs(const QImage& copied) const;

private:
    Backdrop(const QImage& image, const QRect& onDevice, int edge)
        : m_image(&image), m_onDevice(onDevice), m_edge(edge) {}
    // Calls visit(row, column, pixels, count) for each run of pixels within the edge, row and
    // column counted from the rectangle's top-left; stops at the first run it answers false to.
    template <class Visit>
    bool everyRun(Visit visit) const;

    const QImage* m_image;
    QRect m_onDevice;
    int m_edge;
};

// The format of the image the painter paints on, when a kept painting can be made in it; invalid
// for any other device.
QImage::Format copyableFormat(const QPainter* painter);

// A new image for a painting to keep, of size in the painter's logical pixels, filled with the
// background: at the pixel ratio and dots per inch of the painter's device (a font sized in points
// takes the size the control's own device gives it) and in the given format.
QImage keptImage(QSize size, const QPainter* painter, QImage::Format format, QRgb background);

// Paints a region one rectangle at a time: paint is called for each, with the painter clipped to
// it. Under a clip of several rectangles (a control lying over this one is enough) the raster
// engine fills and copies row by row, span by span, and hands the rows of a large area to its
// worker threads: a wait on other threads at every repaint, where within one rectangle a fill is a
// plain fill and a copy a plain copy.
void paintByParts(QPainter& painter, const QRegion& region,
                  const std::function<void(const QRect& part)>& paint);

// Copies a kept painting of a whole control, its top-left at the painter's origin, one rectangle
// of the region at a time.
void drawKept(QPainter& painter, const QRegion& region, const QImage& kept);

}  // namespace design
