#include "imagecontrol.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void ImageControl::keyPressEvent(QKeyEvent* event) {
    // A focused picture acts on Space and Enter like a click, so the shop plays by keyboard.
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit clicked();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace design
