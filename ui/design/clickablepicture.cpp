// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/clickablepicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "ui/controls/keptpainting.h"
#include "ui/controls/outline.h"
#include "ui/controls/pictureclick.h"
#include "ui/controls/wholerepaint.h"
#include "ui/pictures/scaledpicture.h"
#include "ui/units/twips.h"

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
    // Before the repaint is asked for: a control that stops hiding what is behind it has that
    // repainted too.
    takeOpaquenessFromPicture();
    update();
}

void ClickablePicture::setScale(double factor) {
    m_scale = factor;
    fitToPicture();
    takeOpaquenessFromPicture();
    update();
}

void ClickablePicture::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    takeOpaquenessFromPicture();
}

QRect ClickablePicture::coveredByPicture() const {
    if (!m_picture) {
        return {};
    }
    const int border = borderWidth();
    if (m_look.sizing == Sizing::stretched) {
        return stretchedPictureIsOpaque(*m_picture, m_scale, devicePixelRatioF())
                   ? rect().adjusted(border, border, -border, -border)
                   : QRect();
    }
    return opaqueScaledPictureRect(*m_picture, QPoint(border, border), m_scale,
                                   devicePixelRatioF());
}

void ClickablePicture::takeOpaquenessFromPicture() {
    // An opaque box fills its back colour itself and is opaque all along. Of the images, only a
    // stretched one takes its opaqueness from its picture: each opaque control is a hole in the
    // area its container paints, and the many coins sized to their pictures would cut a window's
    // background into so many rectangles that painting it would cost more than it saves.
    if (m_look.opaque || m_look.sizing != Sizing::stretched) {
        return;
    }
    // The border, where there is one, is a line painted over all of it.
    const int border = borderWidth();
    const bool covered =
        coveredByPicture().contains(rect().adjusted(border, border, -border, -border));
    if (covered != testAttribute(Qt::WA_OpaquePaintEvent)) {
        setAttribute(Qt::WA_OpaquePaintEvent, covered);
    }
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
    const QRect covered = coveredByPicture();  // where the picture hides the back colour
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
        fillOutline(painter, rect().adjusted(0, 0, -1, -1), Qt::black);
    }
    if (hasFocus()) {
        drawFocusMark(painter, *this, borderWidth());
    }
    painter.end();
    // The picture turns sharp once the sharpener has rendered it, and a new pixel ratio asks for
    // another rendering. A control that has just stopped hiding what lies behind it has that
    // painted at the next frame.
    const bool wasOpaque = testAttribute(Qt::WA_OpaquePaintEvent);
    takeOpaquenessFromPicture();
    if (wasOpaque && !testAttribute(Qt::WA_OpaquePaintEvent)) {
        update();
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
