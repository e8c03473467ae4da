// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Lays a dialog window out at the scale of the shop window, or smaller where the screen could not
// hold it whole. owner is the shop window, also for the windows it does not own.
void ScaleLikeShop(QWidget* window, const QWidget* owner);

}  // namespace ui
