// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as a square PNG file for the icon theme:
//   ruskapo-icon-png SIZE out.png
// 32 pixels is the icon as designed; other sizes are the same vector artwork rendered at that size.
// The PNGs are made at build time from the artwork the windows show, so the two never drift.

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTextStream>

#include "ui/pictures/pictureset.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    bool isNumber = false;
    const int side = argc == 3 ? QString::fromLocal8Bit(argv[1]).toInt(&isNumber) : 0;
    if (!isNumber || side < 16 || side > 512) {
        QTextStream(stderr) << "usage: ruskapo-icon-png SIZE out.png (SIZE from 16 to 512)\n";
        return 2;
    }
    QImage icon = design::programIcon().pixmap(QSize(side, side)).toImage();
    icon.setDevicePixelRatio(1);
    if (icon.size() != QSize(side, side) || !icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        QTextStream(stderr) << "could not write the " << side << " x " << side << " icon to "
                            << argv[2] << "\n";
        return 1;
    }
    return 0;
}
