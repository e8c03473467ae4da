// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;
class QRectF;

namespace design {

struct PictureId;

// The painters of the picture roles (see pictureroles.h), each for a valid, canonical id.
void paintMoney(QPainter& painter, const PictureId& id);
void paintSecondRendering(QPainter& painter, const PictureId& id);
void paintStack(QPainter& painter, const PictureId& id);
void paintGoods(QPainter& painter, const PictureId& id);
void paintWalletTexture(QPainter& painter, const PictureId& id);
// The art art/<art>.svg over a rectangle.
void paintNamedArt(QPainter& painter, const char* art, const QRectF& target);

}  // namespace design
