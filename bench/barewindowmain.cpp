// SPDX-License-Identifier: GPL-3.0-or-later
// The bare window on its own, for the start-up benchmark. With RUSKAPO_EXIT_AFTER_FIRST_FRAME=1 it
// ends after its first frame, exactly as the shop does, so bench/startup.sh can time both alike;
// --fullscreen fills the screen, as it does the shop.

#include <QApplication>
#include <QLayout>

#include "barewindow.h"
#include "firstframequit.h"
#include "ui/layout/designfont.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The shop's menus and controls take the designed face too.
    QApplication::setFont(design::defaultUiFont());
    bench::BareWindow window;
    ui::FirstFrameQuit::watchIfAsked(&window);
    // --fullscreen as the shop takes it, for the start-up benchmark at full screen.
    if (QApplication::arguments().contains(QStringLiteral("--fullscreen"))) {
        window.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        window.showFullScreen();
    } else {
        window.show();
    }
    return QApplication::exec();
}
