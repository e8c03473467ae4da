// SPDX-License-Identifier: GPL-3.0-or-later
// The bare window on its own, for the start-up benchmark. With RUSKAPO_EXIT_AFTER_FIRST_FRAME=1 it
// ends after its first frame, exactly as the shop does, so bench/startup.sh can time both alike.

#include <QApplication>

#include "barewindow.h"
#include "designfont.h"
#include "firstframequit.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The shop's menus and controls take the designed face too.
    QApplication::setFont(design::DefaultUiFont());
    bench::BareWindow window;
    ui::FirstFrameQuit::watchIfAsked(&window);
    window.show();
    return QApplication::exec();
}
