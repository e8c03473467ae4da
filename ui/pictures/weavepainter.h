// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;
class QSize;

namespace design {

// Paints an even basket weave of orange-brown strips over the whole rectangle (0, 0, size).
void paintWeave(QPainter& painter, const QSize& size);

}  // namespace design
