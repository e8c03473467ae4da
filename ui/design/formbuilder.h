// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <span>

#include "designedcontrols.h"
#include "placement.h"

class QAction;
class QColor;
class QMenuBar;
class QWidget;

namespace design {

// The one builder of every window: it turns a design's placement table into live controls, so that
// geometry, captions, fonts, colours and stacking are written once, as data, in the design's twips.
class FormBuilder final {
public:
    // Creates the controls on the window's client area, names each after its design name, and
    // stacks them as designed: within a container the first listed lies on top, and labels, images
    // and lines lie beneath the boxes, frames, buttons and text boxes.
    static DesignedControls Build(const WindowDesign& design, QWidget* client);

    // Caption, icon, fixed client size, background, border buttons and taskbar presence.
    static void ApplyWindow(const WindowDesign& design, QWidget* window, QWidget* client);

    // The menu bar of a window, its actions by design name ("MnuLv(10)").
    static QHash<QString, QAction*> BuildMenu(std::span<const MenuPlacement> menu, QMenuBar* bar);

    static QColor ColourOf(const Colour& colour, const QWidget* widget);

    // The help topic number a control was designed with, 0 for none; searched up the parents.
    static int HelpTopicOf(const QWidget* widget);
};

}  // namespace design
