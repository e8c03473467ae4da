// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QStringList>
#include <QTextStream>

#include "commandline.h"
#include "displayrequired.h"
#include "firstframequit.h"
#include "helpguide.h"
#include "qtjapanesetexts.h"
#include "shop/systemrandom.h"
#include "shopscreen.h"
#include "speechdispatcherspeaker.h"
#include "ui/controls/shopstyle.h"
#include "ui/layout/designfont.h"
#include "ui/pictures/pictureset.h"

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const ui::CommandLine commandLine(arguments);
    switch (commandLine.wanted()) {
        case ui::CommandLine::Action::Run:
            break;
        case ui::CommandLine::Action::ShowHelp:
            QTextStream(stdout) << commandLine.helpText();
            return 0;
        case ui::CommandLine::Action::ShowVersion:
            QTextStream(stdout) << commandLine.versionText();
            return 0;
        case ui::CommandLine::Action::Fail:
            QTextStream(stderr) << commandLine.errorText();
            return ui::CommandLine::kUsageError;
    }

    ui::DisplayRequired::arm();
    QApplication app(argc, argv);
    ui::DisplayRequired::disarm();
    ui::QtJapaneseTexts::install(app);
    QApplication::setApplicationName(QStringLiteral("ruskapo"));
    // No display name: X11 would append it to every window's title, which stays as designed.
    QApplication::setDesktopFileName(QStringLiteral("ruskapo"));
    // One look on every desktop, so that the windows match their designs everywhere.
    QApplication::setStyle(new design::ShopStyle());
    QApplication::setFont(design::defaultUiFont());
    QApplication::setWindowIcon(design::programIcon());

    shop::SystemRandom random;
    speech::SpeechDispatcherSpeaker speaker;
    // --fullscreen fills the screen from the start, for classroom screens and tablets.
    const auto opening = commandLine.fullScreen() ? ui::ShopScreen::Opening::FullScreen
                                                  : ui::ShopScreen::Opening::Window;
    ui::ShopScreen shop(random, speaker,
                        ui::HelpGuide::findFolder(QCoreApplication::applicationDirPath()), opening);
    // bench/startup.sh ends the shop after its first frame (RUSKAPO_EXIT_AFTER_FIRST_FRAME=1).
    ui::FirstFrameQuit::watchIfAsked(&shop);
    if (commandLine.fullScreen()) {
        shop.showFullScreen();
    } else {
        shop.show();
    }
    return QApplication::exec();
}
