// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QSettings>
#include <QStringList>
#include <QTextStream>

#include "commandline.h"
#include "displayrequired.h"
#include "firstframequit.h"
#include "helpguide.h"
#include "kiosklock.h"
#include "presetreader.h"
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

    // Read before the toolkit opens the display, so that every word about them comes first.
    ui::PresetReader presets;
    for (const QString& file : ui::PresetReader::standardFiles()) {
        presets.readFile(file);
    }
    presets.readCommandLine(commandLine.presetValues());
    presets.checkWallet();
    for (const QString& warning : presets.warnings()) {
        QTextStream(stderr) << warning << '\n';
    }

    ui::DisplayRequired::arm();
    QApplication app(argc, argv);
    ui::DisplayRequired::disarm();
    ui::QtJapaneseTexts::install(app);
    // The program keeps nothing between runs. The toolkit's own save dialog, which the record of
    // the run is saved from, would write the folders it visited to the user's settings; pointed
    // at a place that is no folder, it writes nothing. (The preset files are read by their paths.)
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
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
    const bool fullScreen = commandLine.fullScreen() || commandLine.kiosk();
    const auto opening =
        fullScreen ? ui::ShopScreen::Opening::FullScreen : ui::ShopScreen::Opening::Window;
    ui::ShopScreen shop(random, speaker,
                        ui::HelpGuide::findFolder(QCoreApplication::applicationDirPath()), opening);
    // bench/startup.sh ends the shop after its first frame (RUSKAPO_EXIT_AFTER_FIRST_FRAME=1).
    ui::FirstFrameQuit::watchIfAsked(&shop);
    // Without presets the shop opens exactly as designed, untouched.
    if (presets.presets() != shop::Presets{}) {
        shop.usePresets(presets.presets());
    }
    if (commandLine.kiosk()) {
        new ui::KioskLock(&shop);
    }
    if (fullScreen) {
        shop.showFullScreen();
    } else {
        shop.show();
    }
    return QApplication::exec();
}
