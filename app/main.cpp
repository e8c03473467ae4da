#include <QApplication>
#include <QStyleFactory>

#include "designfont.h"
#include "firstframequit.h"
#include "pictureset.h"
#include "shop/systemrandom.h"
#include "shopscreen.h"
#include "speechdispatcherspeaker.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ruskapo"));
    // No display name: X11 would append it to every window's title, which stays as designed.
    QApplication::setDesktopFileName(QStringLiteral("ruskapo"));
    // One look on every desktop, so that the windows match their designs everywhere.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(design::DefaultUiFont());
    QApplication::setWindowIcon(design::ProgramIcon());

    shop::SystemRandom random;
    speech::SpeechDispatcherSpeaker speaker;
    ui::ShopScreen shop(random, speaker, QCoreApplication::applicationDirPath());
    // bench/startup.sh ends the shop after its first frame (RUSKAPO_EXIT_AFTER_FIRST_FRAME=1).
    ui::FirstFrameQuit::WatchIfAsked(&shop);
    // --fullscreen fills the screen from the start, for classroom screens and tablets.
    if (QCoreApplication::arguments().contains(QStringLiteral("--fullscreen"))) {
        shop.showFullScreen();
    } else {
        shop.show();
    }
    return QApplication::exec();
}
