// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

#include "ui/pictures/pictureid.h"

namespace design {

// The logical pixel size of a picture (the size a window lays it out at).
QSize pictureSize(PictureId id);

// The picture for a role, at its logical size, rendered sharp for the given device pixel ratio
// (the returned pixmap carries that ratio). Pictures are cached; asking twice is cheap.
QPixmap pictureFor(PictureId id, qreal devicePixelRatio = 1.0);

// Whether pictureFor has the picture at hand for a ratio, in its cache, without drawing it.
bool pictureIsCached(PictureId id, qreal devicePixelRatio);

// The picture drawn from its vector art, the way pictureFor draws it when no pre-rendered copy
// fits: not cached, null for an id without a picture.
QImage renderPicture(PictureId id, qreal devicePixelRatio);

// The program's icon (32 x 32 as designed, plus larger renderings of the same artwork).
QIcon programIcon();

// Every distinct picture of the set, for the contact sheet and the tests.
std::vector<PictureId> allPictures();

// A readable name of a role, e.g. "stack picture 100 yen, 3 coins".
QString roleName(PictureId id);

}  // namespace design
