#include "pictureboxcontrol.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace design {

PictureBoxControl::PictureBoxControl(QWidget* parent, bool bordered, bool autoSize)
    : QWidget(parent), m_bordered(bordered), m_autoSize(autoSize) {
    setAutoFillBackground(true);
}

void PictureBoxControl::setPicture(std::optional<PictureId> picture) {
    m_picture = picture;
    if (m_picture && m_autoSize) {
        resize(PictureSize(*m_picture) + QSize(2 * borderWidth(), 2 * borderWidth()));
    }
    update();
}

void PictureBoxControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_picture) {
        painter.drawPixmap(borderWidth(), borderWidth(),
                           PictureFor(*m_picture, devicePixelRatioF()));
    }
    if (m_bordered) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void PictureBoxControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void PictureBoxControl::keyPressEvent(QKeyEvent* event) {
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
