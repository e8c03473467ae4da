// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureboxcontrol.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "pictureclick.h"
#include "scaledpicture.h"

namespace design {

PictureBoxControl::PictureBoxControl(QWidget* parent, bool bordered, bool autoSize)
    : QWidget(parent), m_bordered(bordered), m_autoSize(autoSize) {
    setAutoFillBackground(true);
}

void PictureBoxControl::setPicture(std::optional<PictureId> picture) {
    m_picture = picture;
    if (m_picture && m_autoSize) {
        resize(ScaledPictureSize(*m_picture, m_scale) +
               QSize(2 * borderWidth(), 2 * borderWidth()));
    }
    update();
}

void PictureBoxControl::setScale(double factor) {
    m_scale = factor;
    setPicture(m_picture);
}

void PictureBoxControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (m_picture) {
        // The region to paint is seldom one rectangle: the controls on the box (the goods on the
        // counter) are cut out of it. Through such a region the raster engine blends a large
        // picture row by row on worker threads, and on a busy machine the window waits for them.
        // Clipped to one rectangle at a time, every part is a plain copy.
        for (const QRect& part : event->region()) {
            painter.setClipRect(part);
            DrawScaledPicture(painter, QPoint(borderWidth(), borderWidth()), *m_picture, m_scale,
                              devicePixelRatioF());
        }
        painter.setClipping(false);
    }
    if (m_bordered) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        DrawFocusMark(painter, *this, borderWidth());
    }
}

void PictureBoxControl::mouseReleaseEvent(QMouseEvent* event) {
    if (CompletesClick(*event, *this)) {
        emit clicked();
    }
}

void PictureBoxControl::keyPressEvent(QKeyEvent* event) {
    if (IsClickKey(*event)) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace design
