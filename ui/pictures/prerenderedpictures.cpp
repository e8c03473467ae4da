// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/prerenderedpictures.h"

#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace design {

// Rounds to the nearest hundredth, so 1.004 gives 100 and 1.25 gives 125.
int hundredthsOf(qreal ratio) {
    return static_cast<int>(std::lround(ratio * 100.0));
}

// The prerender tool writes under this name and the loader reads under it, so a ratio of 2.0 ends
// the name in "@200.rgb32" on both sides.
QString prerenderedFileName(const PictureId& id, qreal devicePixelRatio) {
    return QStringLiteral("%1-%2-%3@%4.rgb32")
        .arg(static_cast<int>(id.role))
        .arg(id.kind)
        .arg(id.count)
        .arg(hundredthsOf(devicePixelRatio));
}

namespace {

// Frees the byte array an image borrows its pixels from, once the image and its last copy are
// gone.
void cleanUpBytes(void* bytes) {
    delete static_cast<QByteArray*>(bytes);
}

QString resourcePath(const PictureId& id, qreal devicePixelRatio) {
    return QStringLiteral(":/design/prerendered/") + prerenderedFileName(id, devicePixelRatio);
}

}  // namespace

// Zero in below or above means none found yet. At 1.5 with the carried 1 and 2 it returns 1; at
// 0.75 nothing lies below, so it returns 1 from above; at 3 it returns 2.
qreal standInRatio(qreal devicePixelRatio) {
    qreal below = 0.0;
    qreal above = 0.0;
    for (const qreal carried : kPrerenderedRatios) {
        if (hundredthsOf(carried) == hundredthsOf(devicePixelRatio)) {
            return 0.0;
        }
        if (carried < devicePixelRatio) {
            below = std::max(below, carried);
        } else if (above == 0.0 || carried < above) {
            above = carried;
        }
    }
    return below > 0.0 ? below : above;
}

QImage prerenderedPicture(const PictureId& id, qreal devicePixelRatio) {
    const QResource resource(resourcePath(id, devicePixelRatio));
    if (!resource.isValid()) {
        return QImage();
    }
    // A picture carried uncompressed is read where the program holds it, when its rows of
    // 32-bit pixels are aligned as QImage wants them.
    const bool inPlace =
        resource.compressionAlgorithm() == QResource::NoCompression &&
        reinterpret_cast<quintptr>(resource.data() + kPrerenderedHeaderBytes) % alignof(quint32) ==
            0;
    // On the heap because the image's cleanup owns it. In place, the array only points at the
    // program's data; otherwise it holds the unpacked copy.
    auto* bytes = new QByteArray(
        inPlace ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                          static_cast<qsizetype>(resource.size()))
                : resource.uncompressedData());
    const qsizetype size = bytes->size();
    const char* data = bytes->constData();
    // Fewer than eight bytes gives a width of 0, which fails the check below.
    const int width = size >= kPrerenderedHeaderBytes ? qFromLittleEndian<qint32>(data) : 0;
    const int height = size >= kPrerenderedHeaderBytes ? qFromLittleEndian<qint32>(data + 4) : 0;
    // A 150 by 77 picture must be exactly 8 + 46200 bytes.
    if (width <= 0 || height <= 0 ||
        size != kPrerenderedHeaderBytes + qsizetype{width} * height * 4) {
        delete bytes;
        return QImage();
    }
    // The image keeps the unpacked bytes for as long as it or a copy of it lives.
    QImage picture(reinterpret_cast<const uchar*>(data + kPrerenderedHeaderBytes), width, height,
                   width * 4, QImage::Format_RGB32, cleanUpBytes, bytes);
    // Carries the asked ratio, not the one rounded to hundredths.
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

}  // namespace design
