// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/prerenderedpictures.h"

#include <QDir>
#include <QFile>
#include <QResource>
#include <QTextStream>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace design {
namespace {

// Each picture is one resource: its width and height as little-endian 32-bit words, then its
// rows of 32-bit pixels exactly as QImage::Format_RGB32 holds them in memory. The resource
// compiler compresses them (zstd), which unpacks far faster than PNG.
constexpr qsizetype kHeaderBytes = 8;

// Ratios are matched in hundredths, so that 1.0 and 0.99999999 find the same picture while
// 1.25 does not borrow the picture for 1.
int hundredthsOf(qreal ratio) {
    return static_cast<int>(std::lround(ratio * 100.0));
}

QString pictureFileName(const PictureId& id, int hundredths) {
    return QStringLiteral("%1-%2-%3@%4.rgb32")
        .arg(static_cast<int>(id.role))
        .arg(id.kind)
        .arg(id.count)
        .arg(hundredths);
}

// Pictures of at least this many bytes at ratio 1 are carried uncompressed: unpacking the large
// scenes took the better part of the designed start-up's picture work, and the full-screen one
// draws its first frame from them as well (drawScaledPicture). Read in place, they cost only the
// pages touched. Larger ratios and the many small pictures stay compressed, to keep the program
// small.
constexpr qsizetype kUncompressedBytes = 192 * 1024;

void cleanUpBytes(void* bytes) {
    delete static_cast<QByteArray*>(bytes);
}

QString resourcePath(const PictureId& id, qreal devicePixelRatio) {
    return QStringLiteral(":/design/prerendered/") +
           pictureFileName(id, hundredthsOf(devicePixelRatio));
}

}  // namespace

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

qsizetype releasePrerenderedPages(const PictureId& id, qreal devicePixelRatio) {
#ifdef __linux__
    const QResource resource(resourcePath(id, devicePixelRatio));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return 0;
    }
    // Only whole pages that hold nothing but the picture: its neighbours may be in use.
    const auto pageSize = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<quintptr>(resource.data());
    const quintptr first = (begin + pageSize - 1) / pageSize * pageSize;
    const quintptr end = (begin + static_cast<quintptr>(resource.size())) / pageSize * pageSize;
    if (end <= first) {
        return 0;
    }
    // The pictures are compiled into the program (design_prerendered, a constant array), so these
    // pages are mapped from the program file and never written: dropped, they are read from the
    // file again, unchanged, when next touched. (Bytes the program had copied into its own memory
    // would be lost this way; the test of this function reads the picture back.)
    if (madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED) != 0) {
        return 0;
    }
    return static_cast<qsizetype>(end - first);
#else
    Q_UNUSED(id);
    Q_UNUSED(devicePixelRatio);
    return 0;
#endif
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
        reinterpret_cast<quintptr>(resource.data() + kHeaderBytes) % alignof(quint32) == 0;
    auto* bytes = new QByteArray(
        inPlace ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                          static_cast<qsizetype>(resource.size()))
                : resource.uncompressedData());
    const qsizetype size = bytes->size();
    const char* data = bytes->constData();
    const int width = size >= kHeaderBytes ? qFromLittleEndian<qint32>(data) : 0;
    const int height = size >= kHeaderBytes ? qFromLittleEndian<qint32>(data + 4) : 0;
    if (width <= 0 || height <= 0 || size != kHeaderBytes + qsizetype{width} * height * 4) {
        delete bytes;
        return QImage();
    }
    // The image keeps the unpacked bytes for as long as it or a copy of it lives.
    QImage picture(reinterpret_cast<const uchar*>(data + kHeaderBytes), width, height, width * 4,
                   QImage::Format_RGB32, cleanUpBytes, bytes);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

bool writePrerenderedPictures(const QString& folder) {
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        return false;
    }
    // Two lists: the resource compiler packs each into one block of data, and a block of
    // uncompressed pictures only, each a whole number of 32-bit pixels, keeps their rows aligned.
    QFile packedList(dir.filePath(QStringLiteral("pictures.qrc")));
    QFile plainList(dir.filePath(QStringLiteral("plain.qrc")));
    if (!packedList.open(QIODevice::WriteOnly | QIODevice::Text) ||
        !plainList.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }
    QTextStream packed(&packedList);
    QTextStream plain(&plainList);
    for (QTextStream* qrc : {&packed, &plain}) {
        *qrc << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource "
                "prefix=\"/design/prerendered\">\n";
    }
    for (const PictureId& id : allPictures()) {
        for (const qreal ratio : kPrerenderedRatios) {
            const QImage picture = renderPicture(id, ratio).convertToFormat(QImage::Format_RGB32);
            QByteArray bytes(kHeaderBytes, '\0');
            qToLittleEndian<qint32>(picture.width(), bytes.data());
            qToLittleEndian<qint32>(picture.height(), bytes.data() + 4);
            for (int y = 0; y < picture.height(); ++y) {
                bytes.append(reinterpret_cast<const char*>(picture.constScanLine(y)),
                             qsizetype{picture.width()} * 4);
            }
            const QString name = pictureFileName(id, hundredthsOf(ratio));
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                return false;
            }
            const bool uncompressed =
                hundredthsOf(ratio) == 100 && bytes.size() >= kUncompressedBytes + kHeaderBytes;
            (uncompressed ? plain : packed) << "<file>" << name << "</file>\n";
        }
    }
    for (QTextStream* qrc : {&packed, &plain}) {
        *qrc << "</qresource>\n</RCC>\n";
        qrc->flush();
    }
    return packed.status() == QTextStream::Ok && plain.status() == QTextStream::Ok &&
           packedList.flush() && plainList.flush();
}

}  // namespace design
