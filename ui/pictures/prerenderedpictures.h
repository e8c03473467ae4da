// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "ui/pictures/pictureid.h"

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

// How a picture is carried: one resource each, named by its id and ratio, holding its width
// and height as little-endian 32-bit words and then its rows of 32-bit pixels exactly as
// QImage::Format_RGB32 holds them in memory. The resource compiler compresses them (zstd), which
// unpacks far faster than PNG.
inline constexpr qsizetype kPrerenderedHeaderBytes = 8;
QString prerenderedFileName(const PictureId& id, qreal devicePixelRatio);

// Pictures of at least this many bytes at ratio 1 are carried uncompressed: unpacking the large
// scenes took the better part of the designed start-up's picture work, and the full-screen one
// draws its first frame from them as well (drawScaledPicture). Read in place, they cost only the
// pages touched. Larger ratios and the many small pictures stay compressed, to keep the program
// small.
inline constexpr qsizetype kUncompressedPictureBytes = 192 * 1024;

// Ratios are matched in hundredths, so that 1.0 and 0.99999999 find the same picture while
// 1.25 does not borrow the picture for 1.
int hundredthsOf(qreal ratio);

}  // namespace design
