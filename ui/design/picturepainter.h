// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;

namespace design {

struct PictureId;

// Paints the picture of a valid, canonical id at its logical size onto a painter whose canvas is
// already white. Vector art keeps its sharpness at whatever scale the painter carries.
void PaintPicture(QPainter& painter, const PictureId& id);

// The painters of the picture roles (see pictureroles.h), each for a valid, canonical id.
void PaintMoney(QPainter& painter, const PictureId& id);
void PaintSecondRendering(QPainter& painter, const PictureId& id);
void PaintStack(QPainter& painter, const PictureId& id);
void PaintGoods(QPainter& painter, const PictureId& id);
void PaintWalletTexture(QPainter& painter, const PictureId& id);
// The role's art over the whole canvas.
void PaintWholeArt(QPainter& painter, const PictureId& id);

}  // namespace design
