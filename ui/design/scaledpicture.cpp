// SPDX-License-Identifier: GPL-3.0-or-later
#include "scaledpicture.h"

#include <QPainter>
#include <QPixmap>
#include <QRect>

#include "twips.h"

namespace design {

QSize ScaledPictureSize(PictureId id, double factor) {
    const QSize designed = PictureSize(id);
    return {ScalePixels(designed.width(), factor), ScalePixels(designed.height(), factor)};
}

void DrawScaledPicture(QPainter& painter, QPoint corner, PictureId id, double factor,
                       qreal devicePixelRatio) {
    const QPixmap pixmap = PictureFor(id, devicePixelRatio * factor);
    if (pixmap.isNull()) {
        return;
    }
    // The rendering covers whole device pixels; drawn at exactly that many, it is copied, not
    // resampled. At factor 1 this is the picture at its own size.
    const QSizeF size = QSizeF(pixmap.size()) / devicePixelRatio;
    painter.drawPixmap(QRectF(corner, size), pixmap, QRectF(pixmap.rect()));
}

void DrawStretchedPicture(QPainter& painter, const QRect& target, PictureId id, double factor,
                          qreal devicePixelRatio) {
    const QPixmap pixmap = PictureFor(id, devicePixelRatio * factor);
    if (pixmap.isNull()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, pixmap);
    painter.restore();
}

}  // namespace design
