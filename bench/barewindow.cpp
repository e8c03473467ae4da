// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: a bare Qt Widgets window of the shop window's client
// size (795 x 554), nothing in it. With RUSKAPO_EXIT_AFTER_FIRST_FRAME=1 it ends after its first
// frame, exactly as the shop does, so bench/startup.sh can time both the same way.

#include <QApplication>
#include <QWidget>

#include "firstframequit.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("ruskapo-bare-window"));
    window.resize(795, 554);
    ui::FirstFrameQuit::WatchIfAsked(&window);
    window.show();
    return QApplication::exec();
}
