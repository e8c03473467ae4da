// SPDX-License-Identifier: GPL-3.0-or-later
#include "framecontrol.h"

#include <QFontMetrics>
#include <QPainter>

namespace design {

FrameControl::FrameControl(QWidget* parent, bool bordered) : QWidget(parent), m_bordered(bordered) {
    setAutoFillBackground(true);
}

void FrameControl::setCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void FrameControl::paintEvent(QPaintEvent*) {
    if (!m_bordered) {
        return;
    }
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    const QRect box = rect().adjusted(0, lineY, -2, -2);
    // An etched line: a shadow line with a highlight line one pixel below and right of it.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(box);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.translated(1, 1));
    if (!m_caption.isEmpty()) {
        const int textWidth = metrics.horizontalAdvance(m_caption);
        const QRect textRect(8, 0, textWidth + 4, metrics.height());
        painter.fillRect(textRect, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(textRect, Qt::AlignCenter, m_caption);
    }
}

}  // namespace design
