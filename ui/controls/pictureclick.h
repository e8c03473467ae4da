// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWidget;

namespace design {

// What makes a click on the pictures a child can click (images and picture boxes).

// A left-button release inside the picture completes a click.
bool completesClick(const QMouseEvent& event, const QWidget& picture);

// Space and Enter act on a focused picture like a click, so the shop plays by keyboard.
bool isClickKey(const QKeyEvent& event);

// The mark of the keyboard focus on a picture or a button, inset from its edge: a solid dark blue
// ring two pixels wide between two white lines, which stands out on white, on the coloured button
// faces and on the pictures alike.
void drawFocusMark(QPainter& painter, const QWidget& control, int inset);

// The colour of the ring.
QColor focusMarkColour();

}  // namespace design
