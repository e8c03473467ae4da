// SPDX-License-Identifier: GPL-3.0-or-later
#include "letterbox.h"

#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/layout/designscaler.h"
#include "ui/layout/formbuilder.h"
#include "ui/units/twips.h"

namespace ui {
namespace {

// The menu bar's font at a factor: at 1 the bar takes the program's font again, as built.
QFont menuFont(double factor) {
    return factor == 1.0 ? QFont() : design::DesignScaler::scaledUiFont(factor);
}

// The height the window's layout gives a menu bar of a width.
int menuBarHeight(const QMenuBar* bar, int width) {
    const int height = bar->heightForWidth(std::max(width, bar->minimumWidth()));
    return height >= 0 ? height : bar->sizeHint().height();
}

}  // namespace

Letterbox::Letterbox(QWidget* parent, QWidget* client, QSize designed)
    : QWidget(parent), m_client(client), m_designed(designed) {
    setObjectName(QStringLiteral("Letterbox"));
    setAutoFillBackground(true);
    setMinimumSize(m_designed);
}

void Letterbox::setMenuBar(QMenuBar* bar) {
    m_menuBar = bar;
    m_menuDesignedHeight = bar->sizeHint().height();
}

QSize Letterbox::scaledSize(double factor) const {
    return {design::scalePixels(m_designed.width(), factor),
            design::scalePixels(m_designed.height(), factor)};
}

QSize Letterbox::designedWithMenu() const {
    return m_designed + QSize(0, m_menuDesignedHeight);
}

void Letterbox::setSmallestFactor(double factor) {
    m_smallest = std::clamp(factor, design::kSmallestReadableFactor, 1.0);
    updateMinimum();
}

// The window's smallest size is the designed area and the designed menu bar: while the bar is
// larger, the letterbox gives up what the bar takes more, so that a window going back from full
// screen to its designed size is not held larger by the bar it is about to shrink.
void Letterbox::updateMinimum() {
    const int menuGrowth =
        m_menuBar ? menuBarHeight(m_menuBar, m_menuBar->width()) - m_menuDesignedHeight : 0;
    const QSize smallest = scaledSize(m_smallest);
    setMinimumSize(smallest.width(), std::max(0, smallest.height() - menuGrowth));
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

void Letterbox::scaleMenu(double factor) {
    factor = std::max(1.0, factor);
    if (!m_menuBar || factor == m_menuFactor) {
        return;
    }
    m_menuFactor = factor;
    const QFont font = menuFont(factor);
    m_menuBar->setFont(font);
    // The menus open as windows of their own, which take no font from the bar.
    for (QAction* action : m_menuBar->actions()) {
        if (QMenu* menu = action->menu()) {
            menu->setFont(font);
        }
    }
    updateMinimum();
}

// The bar's items grow with the height of their text; the rest of the bar keeps its pixels.
int Letterbox::menuHeightAt(double factor) const {
    return m_menuDesignedHeight + QFontMetrics(menuFont(std::max(1.0, factor))).height() -
           QFontMetrics(menuFont(1.0)).height();
}

double Letterbox::menuFactorFor(QSize window) const {
    return m_menuBar ? std::max(1.0, design::FormBuilder::fittingFactor(designedWithMenu(), window))
                     : 1.0;
}

double Letterbox::factorFor(QSize window) const {
    const QSize room = window - QSize(0, m_menuBar ? menuHeightAt(menuFactorFor(window)) : 0);
    return std::max(m_smallest, design::FormBuilder::fittingFactor(m_designed, room));
}

QSize Letterbox::sizeHint() const {
    return scaledSize(m_factor);
}

// The menu bar is scaled from the window's whole size, which does not change with the bar's
// height, so that the bar and the area never chase each other; the area takes what the bar leaves.
void Letterbox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!m_menuBar || m_menuBar->isHidden()) {
        setFactor(design::FormBuilder::fittingFactor(m_designed, size()));
        return;
    }
    // The layout gives the bar the height its font asks for, and the letterbox the rest; the bar's
    // own geometry may not be updated yet.
    const QSize window = size() + QSize(0, menuBarHeight(m_menuBar, width()));
    scaleMenu(menuFactorFor(window));
    const QSize room = window - QSize(0, menuBarHeight(m_menuBar, window.width()));
    setFactor(design::FormBuilder::fittingFactor(m_designed, room));
}

// The area hangs from the top, where its designed edge under the menu bar is, and what is left
// of the height lies below it.
void Letterbox::centre() {
    m_client->move((width() - m_client->width()) / 2, 0);
}

void Letterbox::setMenuEdgeColour(const QColor& colour) {
    m_menuEdge = colour;
    update();
}

void Letterbox::paintEvent(QPaintEvent* event) {
    if (!m_menuEdge.isValid() || event->rect().top() > 0) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(QRect(event->rect().left(), 0, event->rect().width(), 1), m_menuEdge);
}

}  // namespace ui
