// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

#include "designedcontrols.h"
#include "placement.h"

class QWidget;

namespace design {

// Lays a built window out again at a scale factor: every position and size from the design's
// twips times the factor, fonts times the factor, pictures rendered at the scaled size. It lives
// on the window's client area, which the builder gave it, and knows the design it was built from.
class DesignScaler final : public QObject {
    Q_OBJECT
public:
    DesignScaler(const WindowDesign& design, DesignedControls controls, QWidget* client);

    void Apply(double factor);
    double Factor() const { return m_factor; }

    // The client area's size at factor 1.
    QSize DesignedSize() const;

    // The scaler of a client area, null when the area was not built from a design.
    static DesignScaler* Of(const QWidget* client);

    // The window property that carries the factor its design was last laid out at.
    static const char* const kScaleProperty;

private:
    WindowDesign m_design;
    DesignedControls m_controls;
    QWidget* m_client;
    double m_factor = 1.0;
};

}  // namespace design
