// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QSize>
#include <QWidget>

class QMenuBar;

namespace ui {

// The middle of the shop window: it shows the designed client area at the largest scale that fits,
// centred across and hung right under the menu bar, and fills the strips beside and below it with
// the design's background, so that the shop keeps its proportions on a screen of any shape. The
// window's menu bar grows with it: a child on a tablet gets menus as large as the shop's buttons.
class Letterbox final : public QWidget {
    Q_OBJECT
public:
    // client is the designed area (a child of the letterbox), designed its size at factor 1.
    Letterbox(QWidget* parent, QWidget* client, QSize designed);

    // The menu bar above the letterbox, at its designed size; it is scaled with the window from
    // now on, and never made smaller than designed.
    void setMenuBar(QMenuBar* bar);

    // The smallest factor the area is shown at: 1, or less on a screen too small for the design,
    // but never so small that its texts can no longer be read.
    void setSmallestFactor(double factor);
    double smallestFactor() const { return m_smallest; }

    // Lays the area out at a factor and asks for the size that holds it.
    void setFactor(double factor);
    double factor() const { return m_factor; }

    // The colour of the edge the design draws under the menu bar; the letterbox carries it on over
    // the strips beside the area, so that the edge runs the whole width of the window.
    void setMenuEdgeColour(const QColor& colour);

    // Scales the menu bar and its menus by a factor (at least 1).
    void scaleMenu(double factor);
    double menuFactor() const { return m_menuFactor; }

    // The factors the menu bar and the area take in a window whose menu bar and letterbox
    // together have a size.
    double menuFactorFor(QSize window) const;
    double factorFor(QSize window) const;

    // The area at factor 1.
    QSize designed() const { return m_designed; }

    // The menu bar and the area together at factor 1.
    QSize designedWithMenu() const;

    QSize sizeHint() const override;

signals:
    // The area was laid out at a new factor.
    void rescaled(double factor);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize scaledSize(double factor) const;
    int menuHeightAt(double factor) const;
    void updateMinimum();
    void centre();

    QWidget* m_client;
    QColor m_menuEdge;
    QSize m_designed;
    QMenuBar* m_menuBar = nullptr;
    int m_menuDesignedHeight = 0;
    double m_smallest = 1.0;
    double m_factor = 1.0;
    double m_menuFactor = 1.0;
};

}  // namespace ui
