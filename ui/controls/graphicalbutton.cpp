// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/graphicalbutton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <algorithm>

#include "ui/controls/pictureclick.h"
#include "ui/pictures/pictureroles.h"
#include "ui/pictures/pictureset.h"
#include "ui/pictures/scaledpicture.h"

namespace design {
namespace {

// Border and bevel widths of a graphical button's face, in pixels.
constexpr int kBorder = 1;
constexpr int kBevel = 1;
constexpr int kShadow = 2;

QColor mixed(const QColor& a, const QColor& b, double share) {
    const auto channel = [share](int from, int to) {
        return static_cast<int>(from + (to - from) * share + 0.5);
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

void fillFrame(QPainter& painter, const QRect& outer, int width, const QColor& topLeft,
               const QColor& bottomRight) {
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), topLeft);
    painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), topLeft);
    painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width),
                     bottomRight);
    painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()),
                     bottomRight);
}

// A locked choice must look locked at a glance, not only by its greyed name: its picture loses its
// colour and half its contrast.
QPixmap greyedCopy(const QPixmap& picture) {
    const QString key = QStringLiteral("design/greyed/%1").arg(picture.cacheKey());
    QPixmap greyed;
    if (QPixmapCache::find(key, &greyed)) {
        return greyed;
    }
    QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 255 - (255 - qGray(line[x])) / 2;
            line[x] = qRgb(grey, grey, grey);
        }
    }
    greyed = QPixmap::fromImage(std::move(image));
    greyed.setDevicePixelRatio(picture.devicePixelRatio());
    QPixmapCache::insert(key, greyed);
    return greyed;
}

// The picture at a share of its size. Vector art is drawn afresh at that size, so a shrunken
// picture stays as sharp as the full one.
QPixmap renderFittedPicture(const PictureId& id, double fit, qreal ratio) {
    if (fit >= 1.0) {
        return pictureFor(id, ratio);
    }
    const QSize logical = pictureSize(id);
    const QSize device(static_cast<int>(logical.width() * fit * ratio),
                       static_cast<int>(logical.height() * fit * ratio));
    if (device.isEmpty()) {
        return QPixmap();
    }
    const QString key = QStringLiteral("design/fitted/%1/%2/%3/%4x%5@%6")
                            .arg(static_cast<int>(id.role))
                            .arg(id.kind)
                            .arg(id.count)
                            .arg(device.width())
                            .arg(device.height())
                            .arg(ratio);
    QPixmap fitted;
    if (QPixmapCache::find(key, &fitted)) {
        return fitted;
    }
    QImage canvas(device, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        painter.scale(static_cast<qreal>(device.width()) / logical.width(),
                      static_cast<qreal>(device.height()) / logical.height());
        paintArtOf(painter, id);
    }
    canvas.setDevicePixelRatio(ratio);
    fitted = QPixmap::fromImage(std::move(canvas));
    QPixmapCache::insert(key, fitted);
    return fitted;
}

// The caption runs along the bottom edge of a face with a picture.
QRect captionRectIn(const QRect& face, int captionHeight) {
    return {face.left(), face.bottom() - captionHeight - 2, face.width(), captionHeight};
}

// The room for the picture: inside the border and bevel, above the caption.
QRect pictureArea(const QRect& face, int captionHeight) {
    QRect area =
        face.adjusted(kBorder + kBevel, kBorder + kBevel, -kBorder - kShadow, -kBorder - kShadow);
    if (captionHeight > 0) {
        area.setBottom(captionRectIn(face, captionHeight).top() - 1);
    }
    return area;
}

}  // namespace

GraphicalButton::GraphicalButton(QWidget* parent) : QPushButton(parent) {}

void GraphicalButton::setPicture(std::optional<PictureId> picture) {
    m_picture = picture;
    paintOpaque();
    update();
}

void GraphicalButton::setScale(double factor) {
    m_scale = factor;
    update();
}

void GraphicalButton::setGraphical(bool graphical) {
    m_graphical = graphical;
    paintOpaque();
    update();
}

bool GraphicalButton::event(QEvent* event) {
    const bool handled = QPushButton::event(event);
    // Polishing lets the style make a button see-through again, as its own buttons are.
    if (event->type() == QEvent::Polish) {
        paintOpaque();
    }
    return handled;
}

void GraphicalButton::paintOpaque() {
    // A graphical face covers every pixel of the button, so whatever lies under it need not be
    // painted first: pressing a button over the speech balloon no longer repaints the balloon and
    // the sentence under it twice a click.
    setAttribute(Qt::WA_OpaquePaintEvent, m_graphical || m_picture.has_value());
}

void GraphicalButton::keyPressEvent(QKeyEvent* event) {
    // Enter presses a focused button as Space does, in every window, not only in dialogs.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat()) {
            animateClick();
        }
        return;
    }
    QPushButton::keyPressEvent(event);
}

void GraphicalButton::paintFace(QPainter& painter, bool down) const {
    const QColor designed = palette().color(QPalette::Active, QPalette::Button);
    const QRect outer = rect();
    if (!isEnabled()) {
        // Faded towards white with a grey border: the colour still says which button it is, the
        // paleness says it cannot be pressed now.
        painter.fillRect(outer, mixed(designed, Qt::white, 0.5));
        fillFrame(painter, outer, kBorder, QColor(150, 150, 150), QColor(150, 150, 150));
        return;
    }
    // The designed colour itself, flat, so that green, pink and yellow read as what they are.
    painter.fillRect(outer, down ? designed.darker(120) : designed);
    const QColor border(64, 64, 64);
    fillFrame(painter, outer, kBorder, border, border);
    const QRect inner = outer.adjusted(kBorder, kBorder, -kBorder, -kBorder);
    const QColor light = mixed(designed, Qt::white, 0.7);
    const QColor shadow = designed.darker(150);
    if (down) {
        // Sunk: the shadow falls on the upper and left edges, the face has no highlight.
        painter.fillRect(QRect(inner.left(), inner.top(), inner.width(), kShadow), shadow);
        painter.fillRect(QRect(inner.left(), inner.top(), kShadow, inner.height()), shadow);
        return;
    }
    painter.fillRect(QRect(inner.left(), inner.bottom() - kShadow + 1, inner.width(), kShadow),
                     shadow);
    painter.fillRect(QRect(inner.right() - kShadow + 1, inner.top(), kShadow, inner.height()),
                     shadow);
    painter.fillRect(QRect(inner.left(), inner.top(), inner.width() - kShadow, kBevel), light);
    painter.fillRect(QRect(inner.left(), inner.top(), kBevel, inner.height() - kShadow), light);
}

// The picture keeps its proportions and, where the face is smaller than the picture, shrinks to fit
// it, so that neither the border nor the caption covers any of it. On a scaled window it is drawn
// for its scaled size, from the vector art.
QPixmap GraphicalButton::fittedPicture(const PictureId& id, const QRect& area,
                                       double factor) const {
    const QSize size = scaledPictureSize(id, factor);
    if (!size.isValid() || area.isEmpty()) {
        return QPixmap();
    }
    const double fit = std::min({1.0, static_cast<double>(area.width()) / size.width(),
                                 static_cast<double>(area.height()) / size.height()});
    return renderFittedPicture(id, fit, devicePixelRatioF() * factor);
}

QPixmap GraphicalButton::preparePicture(const PictureId& id, QSize size, const QFont& font,
                                        double factor) const {
    const int captionHeight = text().isEmpty() ? 0 : QFontMetrics(font).height();
    return fittedPicture(id, pictureArea(QRect(QPoint(0, 0), size), captionHeight), factor);
}

QPixmap GraphicalButton::shownPicture() const {
    if (!m_picture) {
        return QPixmap();
    }
    const int captionHeight = text().isEmpty() ? 0 : fontMetrics().height();
    return fittedPicture(*m_picture, pictureArea(rect(), captionHeight), m_scale);
}

void GraphicalButton::paintPicture(QPainter& painter, const QRect& area, bool down) const {
    QPixmap pixmap = fittedPicture(*m_picture, area, m_scale);
    if (pixmap.isNull()) {
        return;
    }
    if (!isEnabled()) {
        pixmap = greyedCopy(pixmap);
    }
    const QSizeF shown = pixmap.deviceIndependentSize() * m_scale;
    QPoint corner(static_cast<int>(area.left() + (area.width() - shown.width()) / 2.0 + 0.5),
                  static_cast<int>(area.top() + (area.height() - shown.height()) / 2.0 + 0.5));
    if (down) {
        corner += QPoint(1, 1);
    }
    painter.drawPixmap(QRectF(corner, shown), pixmap, QRectF(pixmap.rect()));
}

void GraphicalButton::paintWhole(QPainter& painter, bool down) const {
    paintFace(painter, down);

    const QPoint sink = down ? QPoint(1, 1) : QPoint(0, 0);
    const QFontMetrics metrics(font());
    const int captionHeight = text().isEmpty() ? 0 : metrics.height();
    QRect captionRect = rect();
    if (m_picture) {
        captionRect = captionRectIn(rect(), captionHeight);
        paintPicture(painter, pictureArea(rect(), captionHeight), down);
    }
    if (captionHeight > 0) {
        painter.setFont(font());
        const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        painter.setPen(isEnabled() ? palette().color(group, QPalette::ButtonText)
                                   : QColor(128, 128, 128));
        painter.drawText(captionRect.translated(sink), Qt::AlignCenter, text());
    }
}

void GraphicalButton::paintEvent(QPaintEvent* event) {
    if (!m_graphical && !m_picture) {
        QPushButton::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(this);
            drawFocusMark(painter, *this, 1);
        }
        return;
    }
    QPainter painter(this);
    paintWhole(painter, isDown() || isChecked());
    if (hasFocus()) {
        drawFocusMark(painter, *this, kBorder);
    }
}

}  // namespace design
