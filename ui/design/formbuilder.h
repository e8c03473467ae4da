// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "placement.h"

class QColor;
class QMenuBar;
class QWidget;

namespace design {

// The one builder of every window: it turns a design's placement table into live controls, so that
// geometry, captions, fonts, colours and stacking are written once, as data, in the design's twips.
class FormBuilder final {
public:
    // Creates the controls on the window's client area, hands each to its member of the window's
    // typed struct, names it and stacks them as designed: within a container the first listed
    // lies on top, and labels, images and lines lie beneath the boxes, frames, buttons and text
    // boxes. Controls is the struct the table's binders were written for.
    template <class Controls>
    static void build(const WindowDesign& design, QWidget* client, Controls& controls) {
        buildInto(design, client, &controls);
    }

    // Caption, icon, fixed client size, background, border buttons and taskbar presence.
    static void applyWindow(const WindowDesign& design, QWidget* window, QWidget* client);

    // The menu bar of a window; each entry goes to its member of the typed struct.
    template <class Controls>
    static void buildMenu(std::span<const MenuPlacement> menu, QMenuBar* bar, Controls& controls) {
        buildMenuInto(menu, bar, &controls);
    }

    static QColor colourOf(const Colour& colour, const QWidget* widget);

    // The help topic number a control was designed with, 0 for none; searched up the parents.
    static int helpTopicOf(const QWidget* widget);

private:
    static void buildInto(const WindowDesign& design, QWidget* client, void* controls);
    static void buildMenuInto(std::span<const MenuPlacement> menu, QMenuBar* bar, void* controls);
};

}  // namespace design
