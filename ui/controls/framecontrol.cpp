// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/framecontrol.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "ui/controls/outline.h"

namespace design {

FrameControl::FrameControl(QWidget* parent, bool bordered) : QWidget(parent), m_bordered(bordered) {
    // The frame fills its colour itself, every pixel of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameControl::setCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void FrameControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QBrush back = palette().brush(backgroundRole());
    painter.fillRect(event->rect(), back);
    if (!m_bordered) {
        return;
    }
    const QFontMetrics metrics(font());
    const QRect box = rect().adjusted(0, metrics.height() / 2, -2, -2);
    // An etched line: a shadow line with a highlight line one pixel below and right of it.
    fillOutline(painter, box, palette().color(QPalette::Mid));
    fillOutline(painter, box.translated(1, 1), palette().color(QPalette::Light));
    if (!m_caption.isEmpty()) {
        const int textWidth = metrics.horizontalAdvance(m_caption);
        const QRect textRect(8, 0, textWidth + 4, metrics.height());
        painter.fillRect(textRect, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(textRect, Qt::AlignCenter, m_caption);
    }
}

}  // namespace design
