// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

namespace design {

// A line of a design, drawn one pixel wide between its two end points (in its container's pixels).
// It takes no clicks: clicks fall through to whatever lies beneath.
class LineControl final : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget* parent, QLine line, QColor colour);

    void setLine(QLine line);
    QColor colour() const { return m_colour; }
    QLine line() const { return m_line; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine m_line;
    QColor m_colour;
};

}  // namespace design
