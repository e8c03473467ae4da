// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/scaledpicture.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRect>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "ui/pictures/idlerenderer.h"
#include "ui/pictures/pictureset.h"
#include "ui/pictures/prerenderedpictures.h"
#include "ui/units/twips.h"

namespace design {
namespace {

// The pre-rendered copy a picture at another ratio stands in with. Null at a ratio the program
// carries, and in a build without the pre-rendered set.
QImage standInFor(PictureId id, qreal ratio) {
    const qreal carried = standInRatio(ratio);
    return carried > 0.0 ? prerenderedPicture(id, carried) : QImage();
}

// A picture not rendered yet at a ratio the program does not carry is drawn, for the frames until
// it is, from a pre-rendered copy smoothed to the size; rendering it from the art would hold up
// the first frame at a new size (full screen) by most of its work. The idle renderer renders it the
// moment the program is idle and has the windows repaint. False when the picture is to be drawn
// sharp now.
bool drawStandIn(QPainter& painter, const QRectF& target, PictureId id, qreal ratio) {
    if (pictureIsCached(id, ratio)) {
        return false;
    }
    const QImage copy = standInFor(id, ratio);
    if (copy.isNull() || !IdleRenderer::instance().sharpen(id, ratio)) {
        return false;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, copy);
    painter.restore();
    return true;
}

// The device pixels the rendering of a picture covers, in the painter's logical pixels.
QSizeF renderedSize(PictureId id, qreal ratio, qreal devicePixelRatio) {
    const QSize logical = pictureSize(id);
    return QSizeF(qCeil(logical.width() * ratio - 1e-9), qCeil(logical.height() * ratio - 1e-9)) /
           devicePixelRatio;
}

}  // namespace

QSize scaledPictureSize(PictureId id, double factor) {
    const QSize designed = pictureSize(id);
    return {scalePixels(designed.width(), factor), scalePixels(designed.height(), factor)};
}

void drawScaledPicture(QPainter& painter, QPoint corner, PictureId id, double factor,
                       qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio * factor;
    if (drawStandIn(painter, QRectF(corner, renderedSize(id, ratio, devicePixelRatio)), id,
                    ratio)) {
        return;
    }
    const QPixmap pixmap = pictureFor(id, ratio);
    if (pixmap.isNull()) {
        return;
    }
    // The rendering covers whole device pixels; drawn at exactly that many, it is copied, not
    // resampled. At factor 1 this is the picture at its own size.
    const QSizeF size = QSizeF(pixmap.size()) / devicePixelRatio;
    painter.drawPixmap(QRectF(corner, size), pixmap, QRectF(pixmap.rect()));
}

void drawStretchedPicture(QPainter& painter, const QRect& target, PictureId id, double factor,
                          qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio * factor;
    if (drawStandIn(painter, QRectF(target), id, ratio)) {
        return;
    }
    const QPixmap pixmap = pictureFor(id, ratio);
    if (pixmap.isNull()) {
        return;
    }
    const QPixmap stretched = stretchedCopy(pixmap, target.size(), devicePixelRatio);
    if (!stretched.isNull()) {
        painter.drawPixmap(target.topLeft(), stretched);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, pixmap);
    painter.restore();
}

QPixmap stretchedCopy(const QPixmap& picture, QSize size, qreal devicePixelRatio) {
    if (size.isEmpty() || devicePixelRatio != std::floor(devicePixelRatio) ||
        devicePixelRatio < 1.0) {
        return QPixmap();
    }
    const QSize device = size * static_cast<int>(devicePixelRatio);
    // The rendering is known by its cache key for as long as the picture set keeps it.
    const QString key = QStringLiteral("stretched %1 %2x%3")
                            .arg(picture.cacheKey())
                            .arg(device.width())
                            .arg(device.height());
    QPixmap stretched;
    if (QPixmapCache::find(key, &stretched)) {
        return stretched;
    }
    stretched = QPixmap::fromImage(
        picture.toImage().scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    stretched.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, stretched);
    return stretched;
}

}  // namespace design
