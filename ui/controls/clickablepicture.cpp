// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/clickablepicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/controls/outline.h"
#include "ui/controls/pictureclick.h"
#include "ui/pictures/scaledpicture.h"
#include "ui/units/twips.h"

namespace design {

// The opaque attribute follows the look, so Qt clears the area first only for a box that is not
// opaque.
ClickablePicture::ClickablePicture(QWidget* parent, Look look) : QWidget(parent), m_look(look) {
    // An opaque box paints every pixel of its own: its back colour, then its picture.
    setAttribute(Qt::WA_OpaquePaintEvent, m_look.opaque);
}

void ClickablePicture::setPicture(std::optional<PictureId> picture) {
    m_picture = picture;
    // Only a box sized to its picture records the designed size. Clearing the picture leaves the
    // last size in place, and update runs in every case.
    if (m_picture && m_look.sizing == Sizing::toPicture) {
        m_pictureSize = pictureSize(*m_picture);
        fitToPicture();
    }
    update();
}

// For a box sized to its picture, the new factor also resizes it; for the other sizings
// fitToPicture returns at once.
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
    // The border lies on both sides. A bordered box is 2 pixels wider and taller than its scaled
    // picture, and one without a border adds nothing.
    const int border = 2 * borderWidth();
    resize(scalePixels(m_pictureSize.width(), m_scale) + border,
           scalePixels(m_pictureSize.height(), m_scale) + border);
}

void ClickablePicture::setFramed(bool framed) {
    m_framed = framed;
    update();
}

void ClickablePicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int border = borderWidth();
    if (m_look.opaque) {
        // Only the area being repainted is filled, which is enough because the attribute tells Qt
        // that this box covers it.
        painter.fillRect(event->rect(), palette().brush(backgroundRole()));
    }
    if (m_picture) {
        // A stretched picture fills the area inside the border, while the other sizings draw at
        // the picture's scaled size from the inner corner.
        if (m_look.sizing == Sizing::stretched) {
            drawStretchedPicture(painter, rect().adjusted(border, border, -border, -border),
                                 *m_picture, m_scale, devicePixelRatioF());
        } else {
            drawScaledPicture(painter, QPoint(border, border), *m_picture, m_scale,
                              devicePixelRatioF());
        }
    }
    // The frame and the border draw the same black outline, after the picture, so it lies over the
    // picture's edge.
    if (m_look.bordered || m_framed) {
        fillOutline(painter, rect().adjusted(0, 0, -1, -1), Qt::black);
    }
    if (hasFocus()) {
        // The focus mark is drawn last, so nothing painted before it can cover it.
        drawFocusMark(painter, *this, borderWidth());
    }
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (completesClick(*event, *this)) {
        emit clicked();
    }
}

void ClickablePicture::keyPressEvent(QKeyEvent* event) {
    // A click key is used up here, and any other key goes to QWidget's own handling.
    if (isClickKey(*event)) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace design
