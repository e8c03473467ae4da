// SPDX-License-Identifier: GPL-3.0-or-later
#include "keptpainting.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <cstring>

namespace design {

bool copiesLandAlike(const QPainter* painter) {
    const qreal ratio = painter->device()->devicePixelRatio();
    const QTransform transform = painter->deviceTransform();
    return ratio == std::floor(ratio) && transform.type() <= QTransform::TxScale &&
           transform.m11() == ratio && transform.m22() == ratio &&
           transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy()) && painter->opacity() == 1.0 &&
           painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

std::optional<QRgb> plainBackground(QPainter* painter, const QRect& rect, int edge,
                                    QImage::Format* format) {
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) {
        return std::nullopt;
    }
    const auto& image = *static_cast<const QImage*>(device);
    if (image.format() != QImage::Format_RGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied) {
        return std::nullopt;
    }
    const QRect onDevice = painter->deviceTransform().mapRect(rect);
    if (onDevice.isEmpty() || !image.rect().contains(onDevice)) {
        return std::nullopt;
    }
    const QRgb colour = image.pixel(onDevice.topLeft());
    if (qAlpha(colour) != 255) {
        return std::nullopt;
    }
    // The first row is checked pixel by pixel; every other row is compared with it as a whole,
    // the way the C library compares memory, many pixels at a time.
    const auto* first =
        reinterpret_cast<const QRgb*>(image.constScanLine(onDevice.top())) + onDevice.left();
    for (int x = 0; x < onDevice.width(); ++x) {
        if (first[x] != colour) {
            return std::nullopt;
        }
    }
    const auto differs = [first](const QRgb* from, const QRgb* to) {
        return std::memcmp(from, first, static_cast<std::size_t>(to - from) * sizeof(QRgb)) != 0;
    };
    for (int y = onDevice.top() + 1; y <= onDevice.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const bool alongEdge = y < onDevice.top() + edge || y > onDevice.bottom() - edge;
        const QRgb* left = line + onDevice.left();
        const QRgb* end = line + onDevice.right() + 1;
        if (alongEdge || end - left <= 2 * edge) {
            if (differs(left, end)) {
                return std::nullopt;
            }
        } else if (differs(left, left + edge) || differs(end - edge, end)) {
            // The middle of the row is painted over in the base colour.
            return std::nullopt;
        }
    }
    *format = image.format();
    return colour;
}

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
    const QPaintDevice* device = painter->device();
    const qreal ratio = device->devicePixelRatio();
    QImage image(size * ratio, format);
    image.setDevicePixelRatio(ratio);
    constexpr double kInchesPerMeter = 1 / 0.0254;
    image.setDotsPerMeterX(qRound(device->logicalDpiX() * kInchesPerMeter));
    image.setDotsPerMeterY(qRound(device->logicalDpiY() * kInchesPerMeter));
    image.fill(background);
    return image;
}

void drawKept(QPainter& painter, const QRegion& region, const QImage& kept) {
    for (const QRect& part : region) {
        painter.setClipRect(part);
        painter.drawImage(QPoint(0, 0), kept);
    }
    painter.setClipping(false);
}

}  // namespace design
