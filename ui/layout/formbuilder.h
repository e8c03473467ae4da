// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <span>

#include "ui/layout/placement.h"

class QColor;
class QMenuBar;
class QWidget;

namespace design {

// The one builder of every window: it turns a design's placement table into live controls, so that
// geometry, captions, fonts, colours and stacking are written once, as data, in the design's twips.
// Window frames are not known before a window is first shown: room left for a title bar and
// borders when a window's size is chosen from the screen.
inline constexpr QSize kFrameAllowance{16, 48};

// The smallest factor a window is shown at, on a screen too small for the design: the designs'
// smallest text, 9 points (12 pixels), is 9 pixels there, still readable for a child.
inline constexpr double kSmallestReadableFactor = 0.75;

class FormBuilder final {
public:
    // Creates the controls on the window's client area, hands each to its member of the window's
    // typed struct, names it and stacks them as designed: within a container the first listed
    // lies on top, and labels, images and lines lie beneath the boxes, frames, buttons and text
    // boxes. Controls is the struct the table's binders were written for. A window that opens
    // larger than designed is built straight at its factor, so that nothing of it is measured at
    // the designed size first.
    template <class Controls>
    static void build(const WindowDesign& design, QWidget* client, Controls& controls,
                      double factor = 1.0) {
        buildInto(design, client, &controls, factor);
    }

    // Caption, icon, fixed client size, background, border buttons and taskbar presence.
    static void applyWindow(const WindowDesign& design, QWidget* window, QWidget* client);

    // The menu bar of a window; each entry goes to its member of the typed struct.
    template <class Controls>
    static void buildMenu(std::span<const MenuPlacement> menu, QMenuBar* bar, Controls& controls) {
        buildMenuInto(menu, bar, &controls);
    }

    // Lays a built window out again at a scale factor (twips to pixels times the factor, fonts and
    // pictures with them); factor 1 is the window as designed. client is the area build filled.
    static void rescale(QWidget* client, double factor);

    // The factor the window of a widget is laid out at: 1 until it is rescaled.
    static double scaleOf(const QWidget* widget);

    // The largest factor at which a design of that pixel size fits into the room, as a whole
    // number of 64ths so that a window dragged to many sizes renders its pictures at few scales.
    static double fittingFactor(QSize designed, QSize room);

    static QColor colourOf(const Colour& colour, const QWidget* widget);

    // The help topic number a control was designed with, 0 for none; searched up the parents.
    static int helpTopicOf(const QWidget* widget);

private:
    static void buildInto(const WindowDesign& design, QWidget* client, void* controls,
                          double factor);
    static void buildMenuInto(std::span<const MenuPlacement> menu, QMenuBar* bar, void* controls);
};

}  // namespace design
