// SPDX-License-Identifier: GPL-3.0-or-later
#include "clickablepicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "keptpainting.h"
#include "pictureclick.h"
#include "scaledpicture.h"
#include "twips.h"
#include "wholerepaint.h"

namespace design {

ClickablePicture::ClickablePicture(QWidget* parent, Look look) : QWidget(parent), m_look(look) {
    // An opaque box fills its back colour itself, only where its picture leaves room: filled first
    // by the toolkit, every pixel under the picture would be written twice at each repaint.
    setAttribute(Qt::WA_OpaquePaintEvent, m_look.opaque);
}

void ClickablePicture::setPicture(std::optional<PictureId> picture) {
    m_picture = picture;
    if (m_picture && m_look.sizing == Sizing::toPicture) {
        m_pictureSize = pictureSize(*m_picture);
        fitToPicture();
    }
    update();
}

void ClickablePicture::setScale(double factor) {
    m_scale = factor;
    fitToPicture();
    update();
}

void ClickablePicture::fitToPicture() {
    // A blank picture keeps the size of the one it showed last, at every scale.
    if (m_look.sizing != Sizing::toPicture || !m_pictureSize.isValid()) {
        return;
    }
    const int border = 2 * borderWidth();
    resize(scalePixels(m_pictureSize.width(), m_scale) + border,
           scalePixels(m_pictureSize.height(), m_scale) + border);
}

void ClickablePicture::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    forgetRepaintsInside(this, event);
}

void ClickablePicture::setFramed(bool framed) {
    m_framed = framed;
    update();
}

void ClickablePicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int border = borderWidth();
    QRect covered;  // where the picture hides the back colour
    if (m_picture && m_look.sizing != Sizing::stretched) {
        covered = opaqueScaledPictureRect(*m_picture, QPoint(border, border), m_scale,
                                          devicePixelRatioF());
    }
    const QBrush back = palette().brush(backgroundRole());
    // The region to paint is seldom one rectangle where controls stand on the picture (the goods
    // on the counter): they are cut out of it, and it is painted one rectangle at a time.
    paintByParts(painter, event->region(), [&](const QRect& part) {
        if (m_look.opaque) {
            for (const QRect& room : QRegion(part) - covered) {
                painter.fillRect(room, back);
            }
        }
        if (m_picture) {
            if (m_look.sizing == Sizing::stretched) {
                drawStretchedPicture(painter, rect().adjusted(border, border, -border, -border),
                                     *m_picture, m_scale, devicePixelRatioF());
            } else {
                drawScaledPicture(painter, QPoint(border, border), *m_picture, m_scale,
                                  devicePixelRatioF());
            }
        }
    });
    if (m_look.bordered || m_framed) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        drawFocusMark(painter, *this, borderWidth());
    }
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (completesClick(*event, *this)) {
        emit clicked();
    }
}

void ClickablePicture::keyPressEvent(QKeyEvent* event) {
    if (isClickKey(*event)) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace design
