// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureboxcontrol.h"

#include <QKeyEvent>
#include <QMouseEvent>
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

void PictureBoxControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_picture) {
        DrawScaledPicture(painter, QPoint(borderWidth(), borderWidth()), *m_picture, m_scale,
                          devicePixelRatioF());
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
