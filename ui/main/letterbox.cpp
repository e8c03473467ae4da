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

QSize Letterbox::ScaledSize(double factor) const {
    return {design::ScalePixels(m_designed.width(), factor),
            design::ScalePixels(m_designed.height(), factor)};
}

void Letterbox::SetSmallestFactor(double factor) {
    m_smallest = factor;
    setMinimumSize(ScaledSize(m_smallest));
}

void Letterbox::SetFactor(double factor) {
    factor = std::max(factor, m_smallest);
    if (factor != m_factor) {
        m_factor = factor;
        design::FormBuilder::Rescale(m_client, m_factor);
        emit rescaled(m_factor);
    }
    Centre();
    updateGeometry();
}

QSize Letterbox::sizeHint() const {
    return ScaledSize(m_factor);
}

void Letterbox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SetFactor(design::FormBuilder::FittingFactor(m_designed, size()));
}

void Letterbox::Centre() {
    m_client->move((width() - m_client->width()) / 2, (height() - m_client->height()) / 2);
}

}  // namespace ui
