// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QWidget>

namespace ui {

// The middle of the shop window: it shows the designed client area at the largest scale that fits,
// centred, and fills the strips beside or below it with the design's background, so that the shop
// keeps its proportions on a screen of any shape.
class Letterbox final : public QWidget {
    Q_OBJECT
public:
    // client is the designed area (a child of the letterbox), designed its size at factor 1.
    Letterbox(QWidget* parent, QWidget* client, QSize designed);

    // The smallest factor the area is shown at: 1, or less on a screen too small for the design.
    void setSmallestFactor(double factor);
    double smallestFactor() const { return m_smallest; }

    // Lays the area out at a factor and asks for the size that holds it.
    void setFactor(double factor);
    double factor() const { return m_factor; }

    QSize sizeHint() const override;

signals:
    // The area was laid out at a new factor.
    void rescaled(double factor);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize scaledSize(double factor) const;
    void centre();

    QWidget* m_client;
    QSize m_designed;
    double m_smallest = 1.0;
    double m_factor = 1.0;
};

}  // namespace ui
