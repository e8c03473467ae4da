// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/keptpainting.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace design {
namespace {

// A painting kept in the image is painted as on the painter's device: at its pixel ratio, and with
// fonts sized in points taking the size its dots per inch give them.
void takeScaleOf(const QPainter* painter, QImage& image) {
    const QPaintDevice* device = painter->device();
    image.setDevicePixelRatio(device->devicePixelRatio());
    // Inches per metre is about 39.37; at 96 DPI this gives qRound(3779.5) = 3780 dots per metre.
    constexpr double kInchesPerMeter = 1 / 0.0254;
    image.setDotsPerMeterX(qRound(device->logicalDpiX() * kInchesPerMeter));
    image.setDotsPerMeterY(qRound(device->logicalDpiY() * kInchesPerMeter));
}

}  // namespace

// True only for a whole-number pixel ratio, a transform limited to translation and scaling whose
// scale equals that ratio, whole-pixel offsets, full opacity and SourceOver blending. With ratio
// 2, a scale of 2 and dx 20 it passes; dx 10.5 fails.
bool copiesLandAlike(const QPainter* painter) {
    const qreal ratio = painter->device()->devicePixelRatio();
    const QTransform transform = painter->deviceTransform();
    return ratio == std::floor(ratio) && transform.type() <= QTransform::TxScale &&
           transform.m11() == ratio && transform.m22() == ratio &&
           transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy()) && painter->opacity() == 1.0 &&
           painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

// Returns nothing unless the painter draws on a 32-bit image and the rectangle, mapped to device
// pixels, is non-empty and lies wholly inside that image. The edge is raised to at least 1.
std::optional<Backdrop> Backdrop::under(QPainter* painter, const QRect& rect, int edge) {
    if (copyableFormat(painter) == QImage::Format_Invalid) {
        return std::nullopt;
    }
    // copyableFormat has already confirmed that the engine's device is a QImage.
    const auto& image = *static_cast<const QImage*>(painter->paintEngine()->paintDevice());
    const QRect onDevice = painter->deviceTransform().mapRect(rect);
    if (onDevice.isEmpty() || !image.rect().contains(onDevice)) {
        return std::nullopt;
    }
    return Backdrop(image, onDevice, std::max(edge, 1));
}

// For each device row it calls visit either once on the whole row or on two strips, each edge
// pixels wide. The whole row is used for rows within edge of the top or bottom, or when width <= 2
// * edge. For a 10 x 10 rectangle with edge 2, rows 0, 1, 8 and 9 are whole, and rows 2 to 7 give
// columns 0-1 and 8-9. Walking stops at the first visit that returns false.
template <class Visit>
bool Backdrop::everyRun(Visit visit) const {
    const int width = m_onDevice.width();
    const int height = m_onDevice.height();
    for (int row = 0; row < height; ++row) {
        const auto* line =
            reinterpret_cast<const QRgb*>(m_image->constScanLine(m_onDevice.top() + row)) +
            m_onDevice.left();
        if (row < m_edge || row >= height - m_edge || width <= 2 * m_edge) {
            if (!visit(row, 0, line, width)) {
                return false;
            }
        } else if (!visit(row, 0, line, m_edge) ||
                   !visit(row, width - m_edge, line + width - m_edge, m_edge)) {
            return false;
        }
    }
    return true;
}

// Returns a colour only when the top-left pixel is fully opaque (alpha 255) and every visited
// pixel matches it.
std::optional<QRgb> Backdrop::plainColour() const {
    const auto* first =
        reinterpret_cast<const QRgb*>(m_image->constScanLine(m_onDevice.top())) + m_onDevice.left();
    const QRgb colour = *first;
    if (qAlpha(colour) != 255) {
        return std::nullopt;
    }
    // The first row is checked pixel by pixel; every other run is compared with it as a whole,
    // the way the C library compares memory, many pixels at a time.
    for (int x = 0; x < m_onDevice.width(); ++x) {
        if (first[x] != colour) {
            return std::nullopt;
        }
    }
    // Each run is compared with the first row at the same columns; since the first row is already
    // known to be uniform, equal bytes mean every pixel in the run has that colour.
    const bool plain = everyRun([first](int, int column, const QRgb* pixels, int count) {
        return std::memcmp(pixels, first + column,
                           static_cast<std::size_t>(count) * sizeof(QRgb)) == 0;
    });
    return plain ? std::optional<QRgb>(colour) : std::nullopt;
}

// An empty system clip counts as a full repaint; otherwise the device rectangle must have nothing
// left once the repainted region is subtracted.
bool Backdrop::whollyRepainted(const QPainter* painter) const {
    const QPaintEngine* engine = painter->paintEngine();
    const QRegion repainted = engine ? engine->systemClip() : QRegion();
    return repainted.isEmpty() || QRegion(m_onDevice).subtracted(repainted).isEmpty();
}

size_t Backdrop::hash() const {
    size_t hash = 0;
    // qHashBits is chained with the previous hash as its seed, so only the visited pixels and
    // their order affect the result; pixels inside the edge strips do not.
    everyRun([&hash](int, int, const QRgb* pixels, int count) {
        hash = qHashBits(pixels, static_cast<std::size_t>(count) * sizeof(QRgb), hash);
        return true;
    });
    return hash;
}

QImage Backdrop::copy(const QPainter* painter) const {
    // The copy takes the painter's pixel ratio and DPI so that it is later drawn at the same scale
    // as the device it came from.
    QImage copied = m_image->copy(m_onDevice);
    takeScaleOf(painter, copied);
    return copied;
}

// A size or format mismatch fails at once. Otherwise row and column in each run index the copy
// directly, because the copy starts at the top-left of the device rectangle.
bool Backdrop::sameAs(const QImage& copied) const {
    if (copied.size() != m_onDevice.size() || copied.format() != m_image->format()) {
        return false;
    }
    return everyRun([&copied](int row, int column, const QRgb* pixels, int count) {
        const auto* kept = reinterpret_cast<const QRgb*>(copied.constScanLine(row)) + column;
        return std::memcmp(pixels, kept, static_cast<std::size_t>(count) * sizeof(QRgb)) == 0;
    });
}

// Only RGB32 and ARGB32_Premultiplied are accepted. Both store one 32-bit value per pixel, which
// is the layout everyRun and plainColour read as QRgb.
QImage::Format copyableFormat(const QPainter* painter) {
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) {
        return QImage::Format_Invalid;
    }
    const QImage::Format format = static_cast<const QImage*>(device)->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied
               ? format
               : QImage::Format_Invalid;
}

QImage keptImage(QSize size, const QPainter* painter, QImage::Format format, QRgb background) {
    // Size is in logical pixels and is scaled by the ratio: 100 x 20 at ratio 2 gives a 200 x 40
    // image.
    QImage image(size * painter->device()->devicePixelRatio(), format);
    takeScaleOf(painter, image);
    image.fill(background);
    return image;
}

void paintByParts(QPainter& painter, const QRegion& region,
                  const std::function<void(const QRect& part)>& paint) {
    // Each rectangle of the region is clipped and painted separately; clipping is switched off
    // afterwards so later drawing with this painter is not confined to the last part.
    for (const QRect& part : region) {
        painter.setClipRect(part);
        paint(part);
    }
    painter.setClipping(false);
}

void drawKept(QPainter& painter, const QRegion& region, const QImage& kept) {
    // The whole image is drawn at the origin each time, and the clip for that part keeps only the
    // part's pixels.
    paintByParts(painter, region, [&](const QRect&) { painter.drawImage(QPoint(0, 0), kept); });
}

}  // namespace design
