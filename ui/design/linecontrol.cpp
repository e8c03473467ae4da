// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/linecontrol.h"

#include <QPainter>

namespace design {

LineControl::LineControl(QWidget* parent, QLine line, QColor colour)
    : QWidget(parent), m_colour(colour) {
    // Mouse events pass through the line to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setLine(line);
}

void LineControl::setLine(QLine line) {
    m_line = line;
    // The endpoints are normalized and widened by one pixel. For example, the line (10,5)-(30,5)
    // gives a 22 x 2 geometry at (10,5).
    const QRect bounds = QRect(line.p1(), line.p2()).normalized().adjusted(0, 0, 1, 1);
    setGeometry(bounds);
    update();
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(m_colour, 1));
    // The line is kept in parent coordinates and moved into the widget's own coordinates before
    // drawing.
    painter.drawLine(m_line.translated(-pos()));
}

}  // namespace design
