// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every picture of the set from its vector art at the common device pixel ratios into a
// folder, with the resource list that packs them into the program:
//   ruskapo-prerender-pictures folder

#include <QGuiApplication>
#include <cstdio>

#include "ui/pictures/prerenderedpictures.h"

int main(int argc, char* argv[]) {
    // Text in the art is laid out with the system's fonts, which need a GUI application.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ruskapo-prerender-pictures folder\n");
        return 2;
    }
    if (!design::writePrerenderedPictures(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "ruskapo-prerender-pictures: could not write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
