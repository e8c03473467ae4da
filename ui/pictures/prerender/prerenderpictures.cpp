// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every picture of the set from its vector art at the common device pixel ratios into a
// folder, with the resource list that packs them into the program:
//   ruskapo-prerender-pictures folder

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <QtEndian>
#include <cstdio>

#include "ui/pictures/pictureset.h"
#include "ui/pictures/prerenderedpictures.h"

namespace {

// Writes every picture of the set at every carried ratio into a folder, one file each, and the
// lists pictures.qrc (compressed) and plain.qrc (the large pictures at ratio 1, uncompressed)
// naming them. False when a file could not be written.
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
    for (const design::PictureId& id : design::allPictures()) {
        for (const qreal ratio : design::kPrerenderedRatios) {
            const QImage picture =
                design::renderPicture(id, ratio).convertToFormat(QImage::Format_RGB32);
            QByteArray bytes(design::kPrerenderedHeaderBytes, '\0');
            qToLittleEndian<qint32>(picture.width(), bytes.data());
            qToLittleEndian<qint32>(picture.height(), bytes.data() + 4);
            for (int y = 0; y < picture.height(); ++y) {
                bytes.append(reinterpret_cast<const char*>(picture.constScanLine(y)),
                             qsizetype{picture.width()} * 4);
            }
            const QString name = design::prerenderedFileName(id, ratio);
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                return false;
            }
            const bool uncompressed =
                design::hundredthsOf(ratio) == 100 &&
                bytes.size() >= design::kUncompressedPictureBytes + design::kPrerenderedHeaderBytes;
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

}  // namespace

int main(int argc, char* argv[]) {
    // Text in the art is laid out with the system's fonts, which need a GUI application.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ruskapo-prerender-pictures folder\n");
        return 2;
    }
    if (!writePrerenderedPictures(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "ruskapo-prerender-pictures: could not write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
