// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;

namespace design {

struct PictureId;

// Paints the picture of a valid, canonical id at its logical size onto a painter whose canvas is
// already white. Vector art keeps its sharpness at whatever scale the painter carries.
void paintArtOf(QPainter& painter, const PictureId& id);

// The painters of the picture roles (see pictureroles.h), each for a valid, canonical id.
void paintMoney(QPainter& painter, const PictureId& id);
void paintSecondRendering(QPainter& painter, const PictureId& id);
void paintStack(QPainter& painter, const PictureId& id);
void paintGoods(QPainter& painter, const PictureId& id);
void paintWalletTexture(QPainter& painter, const PictureId& id);
// The role's art over the whole canvas.
void paintWholeArt(QPainter& painter, const PictureId& id);

}  // namespace design
