// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagecontrol.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "pictureclick.h"
#include "scaledpicture.h"
#include "twips.h"

namespace design {

ImageControl::ImageControl(QWidget* parent, bool stretch) : QWidget(parent), m_stretch(stretch) {}

// Only an unstretched image resizes to its picture, and it records the designed size so that
// setScale can rescale it later. Clearing the picture leaves the size unchanged.
void ImageControl::setPicture(std::optional<PictureId> picture) {
    m_picture = picture;
    if (m_picture && !m_stretch) {
        m_pictureSize = PictureSize(*m_picture);
        resize(ScaledPictureSize(*m_picture, m_scale));
    }
    update();
}

void ImageControl::setScale(double factor) {
    m_scale = factor;
    // A blank image keeps the size of the picture it showed last, at every scale.
    if (!m_stretch && m_pictureSize.isValid()) {
        resize(ScalePixels(m_pictureSize.width(), m_scale),
               ScalePixels(m_pictureSize.height(), m_scale));
    }
    update();
}

void ImageControl::setFramed(bool framed) {
    m_framed = framed;
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_picture) {
        if (m_stretch) {
            DrawStretchedPicture(painter, rect(), *m_picture, m_scale, devicePixelRatioF());
        } else {
            DrawScaledPicture(painter, QPoint(0, 0), *m_picture, m_scale, devicePixelRatioF());
        }
    }
    // The frame is drawn after the picture. It is pulled in one pixel at the right and bottom so
    // the whole one-pixel outline lands inside the widget.
    if (m_framed) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        DrawFocusMark(painter, *this, 0);
    }
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (CompletesClick(*event, *this)) {
        emit clicked();
    }
}

void ImageControl::keyPressEvent(QKeyEvent* event) {
    // A click key is consumed here and not passed to QWidget, so the parent does not also receive
    // it.
    if (IsClickKey(*event)) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace design
