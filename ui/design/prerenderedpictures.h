// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "ui/pictures/pictureset.h"

namespace design {

// The device pixel ratios at which every picture is rendered once when the program is built, so
// that start-up only unpacks them: plain screens and high-density ones. Other ratios are drawn
// from the vector art, which stays the source of every picture.
inline constexpr std::array<qreal, 2> kPrerenderedRatios{1.0, 2.0};

// The pre-rendered picture of a canonical id at a ratio (carrying that ratio), or a null image
// when the program carries none: another ratio, or a build without the pre-rendered set (the
// tools and the picture tests draw from the art).
QImage prerenderedPicture(const PictureId& id, qreal devicePixelRatio);

// The carried ratio a picture at another ratio stands in with until it is rendered there (see
// drawScaledPicture): the largest below the ratio, which unpacks fastest and takes the least
// memory, or the smallest above it. 0 at a carried ratio.
qreal standInRatio(qreal devicePixelRatio);

// Hands the memory pages of a picture the program carries uncompressed, and reads in place, back to
// the system; drawing it again reads them anew from the program file. For a stand-in whose sharp
// picture has been rendered: until a window shows the picture at the carried ratio again, nothing
// reads them. Returns the bytes handed back: 0 for a picture carried packed, or not carried, or on
// a system that keeps them.
qsizetype releasePrerenderedPages(const PictureId& id, qreal devicePixelRatio);

// Writes the pre-rendered set into a folder, as the build packs it into the program: every
// picture of allPictures() at every ratio of kPrerenderedRatios, drawn with renderPicture, one
// file each, and the lists pictures.qrc (compressed) and plain.qrc (the large pictures at
// ratio 1, uncompressed) naming them. False when a file could not be written.
bool writePrerenderedPictures(const QString& folder);

}  // namespace design
