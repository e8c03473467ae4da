// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagecontrol.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "pictureclick.h"

namespace design {

ImageControl::ImageControl(QWidget* parent, bool stretch) : QWidget(parent), m_stretch(stretch) {}

void ImageControl::setPicture(std::optional<PictureId> picture) {
    m_picture = picture;
    if (m_picture && !m_stretch) {
        resize(PictureSize(*m_picture));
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
        const QPixmap pixmap = PictureFor(*m_picture, devicePixelRatioF());
        if (m_stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(rect(), pixmap);
        } else {
            painter.drawPixmap(0, 0, pixmap);
        }
    }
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
    if (IsClickKey(*event)) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace design
