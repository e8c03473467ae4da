// SPDX-License-Identifier: GPL-3.0-or-later
#include "letterbox.h"

#include <algorithm>

#include "formbuilder.h"
#include "twips.h"

namespace ui {

Letterbox::Letterbox(QWidget* parent, QWidget* client, QSize designed)
    : QWidget(parent), m_client(client), m_designed(designed) {
    setObjectName(QStringLiteral("Letterbox"));
    setAutoFillBackground(true);
    setMinimumSize(m_designed);
}

QSize Letterbox::scaledSize(double factor) const {
    return {design::ScalePixels(m_designed.width(), factor),
            design::ScalePixels(m_designed.height(), factor)};
}

void Letterbox::setSmallestFactor(double factor) {
    m_smallest = factor;
    setMinimumSize(scaledSize(m_smallest));
}

void Letterbox::setFactor(double factor) {
    factor = std::max(factor, m_smallest);
    if (factor != m_factor) {
        m_factor = factor;
        design::FormBuilder::rescale(m_client, m_factor);
        emit rescaled(m_factor);
    }
    centre();
    updateGeometry();
}

QSize Letterbox::sizeHint() const {
    return scaledSize(m_factor);
}

void Letterbox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setFactor(design::FormBuilder::fittingFactor(m_designed, size()));
}

void Letterbox::centre() {
    m_client->move((width() - m_client->width()) / 2, (height() - m_client->height()) / 2);
}

}  // namespace ui
