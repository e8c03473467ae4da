// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/framecontrol.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "ui/controls/keptpainting.h"
#include "ui/controls/outline.h"
#include "ui/controls/wholerepaint.h"

namespace design {

FrameControl::FrameControl(QWidget* parent, bool bordered) : QWidget(parent), m_bordered(bordered) {
    // The frame fills its colour itself, one rectangle of the repaint at a time: controls inside it
    // cut its paint region into many, and the toolkit's own fill would go through them span by
    // span over the frame's whole height.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameControl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    forgetRepaintsInside(this, event);
}

void FrameControl::setCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void FrameControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QBrush back = palette().brush(backgroundRole());
    if (!m_bordered) {
        paintByParts(painter, event->region(),
                     [&](const QRect& part) { painter.fillRect(part, back); });
        return;
    }
    const QFontMetrics metrics(font());
    const QRect box = rect().adjusted(0, metrics.height() / 2, -2, -2);
    // An etched line: a shadow line with a highlight line one pixel below and right of it,
    // repainted with anything inside the frame.
    const QRegion line = QRegion(box.adjusted(0, 0, 2, 2)) - QRegion(box.adjusted(2, 2, -1, -1));
    paintByParts(painter, event->region(), [&](const QRect& part) {
        painter.fillRect(part, back);
        if (line.intersects(part)) {
            fillOutline(painter, box, palette().color(QPalette::Mid));
            fillOutline(painter, box.translated(1, 1), palette().color(QPalette::Light));
        }
    });
    if (!m_caption.isEmpty()) {
        const int textWidth = metrics.horizontalAdvance(m_caption);
        const QRect textRect(8, 0, textWidth + 4, metrics.height());
        // A control inside the frame repaints the frame behind it; the caption is laid out and
        // drawn only when the repaint reaches it.
        if (event->region().intersects(textRect)) {
            painter.fillRect(textRect, palette().color(QPalette::Window));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(textRect, Qt::AlignCenter, m_caption);
        }
    }
}

}  // namespace design
