#include "pictureclick.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace design {

bool CompletesClick(const QMouseEvent& event, const QWidget& picture) {
    return event.button() == Qt::LeftButton && picture.rect().contains(event.position().toPoint());
}

bool IsClickKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        default:
            return false;
    }
}

void DrawFocusMark(QPainter& painter, const QWidget& picture, int inset) {
    painter.setPen(QPen(picture.palette().color(QPalette::Highlight), 2, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(picture.rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

}  // namespace design
