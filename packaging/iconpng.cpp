// Writes the program's icon as designed, 32 x 32 pixels, to a PNG file for the icon theme:
//   ruskapo-icon-png out.png
// The PNG is made at build time from the same artwork the windows show, so the two never drift.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTextStream>

#include "ui/design/pictureset.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: ruskapo-icon-png out.png\n";
        return 2;
    }
    const QImage icon =
        design::PictureFor(design::PictureId{design::Role::WindowIcon, 0, 0}).toImage();
    if (icon.size() != QSize(32, 32) || !icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        QTextStream(stderr) << "could not write the 32 x 32 icon to " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
