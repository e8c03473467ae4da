// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;

namespace design {

struct PictureId;

// Paints the picture of a valid, canonical id at its logical size onto a painter whose canvas is
// already white. Vector art keeps its sharpness at whatever scale the painter carries.
void PaintPicture(QPainter& painter, const PictureId& id);

}  // namespace design
