// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/prerenderedpictures.h"

#include <QDir>
#include <QFile>
#include <QResource>
#include <QTextStream>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace design {
namespace {

// Each picture is one resource: its width and height as little-endian 32-bit words, then its
// rows of 32-bit pixels exactly as QImage::Format_RGB32 holds them in memory. The resource
// compiler compresses them (zstd), which unpacks far faster than PNG.
constexpr qsizetype kHeaderBytes = 8;

// Ratios are matched in hundredths, so that 1.0 and 0.99999999 find the same picture while
// 1.25 does not borrow the picture for 1.
int Hundredths(qreal ratio) {
    return static_cast<int>(std::lround(ratio * 100.0));
}

QString FileName(const PictureId& id, int hundredths) {
    return QStringLiteral("%1-%2-%3@%4.rgb32")
        .arg(static_cast<int>(id.role))
        .arg(id.kind)
        .arg(id.count)
        .arg(hundredths);
}

void CleanUpBytes(void* bytes) {
    delete static_cast<QByteArray*>(bytes);
}

}  // namespace

QImage PrerenderedPicture(const PictureId& id, qreal devicePixelRatio) {
    const QResource resource(QStringLiteral(":/design/prerendered/") +
                             FileName(id, Hundredths(devicePixelRatio)));
    if (!resource.isValid()) {
        return QImage();
    }
    auto* bytes = new QByteArray(resource.uncompressedData());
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
                   QImage::Format_RGB32, CleanUpBytes, bytes);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

bool WritePrerenderedPictures(const QString& folder) {
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        return false;
    }
    QFile list(dir.filePath(QStringLiteral("pictures.qrc")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }
    QTextStream qrc(&list);
    qrc << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/design/prerendered\">\n";
    for (const PictureId& id : AllPictures()) {
        for (const qreal ratio : kPrerenderedRatios) {
            const QImage picture = RenderPicture(id, ratio).convertToFormat(QImage::Format_RGB32);
            QByteArray bytes(kHeaderBytes, '\0');
            qToLittleEndian<qint32>(picture.width(), bytes.data());
            qToLittleEndian<qint32>(picture.height(), bytes.data() + 4);
            for (int y = 0; y < picture.height(); ++y) {
                bytes.append(reinterpret_cast<const char*>(picture.constScanLine(y)),
                             qsizetype{picture.width()} * 4);
            }
            const QString name = FileName(id, Hundredths(ratio));
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                return false;
            }
            qrc << "<file>" << name << "</file>\n";
        }
    }
    qrc << "</qresource>\n</RCC>\n";
    qrc.flush();
    return qrc.status() == QTextStream::Ok && list.flush();
}

}  // namespace design
