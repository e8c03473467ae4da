#pragma once

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWidget;

namespace design {

// What makes a click on the pictures a child can click (images and picture boxes).

// A left-button release inside the picture completes a click.
bool CompletesClick(const QMouseEvent& event, const QWidget& picture);

// Space and Enter act on a focused picture like a click, so the shop plays by keyboard.
bool IsClickKey(const QKeyEvent& event);

// The dotted mark of a focused picture, inset from its edge.
void DrawFocusMark(QPainter& painter, const QWidget& picture, int inset);

}  // namespace design
