// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog memory benchmark: opens and closes every dialog window of the shop over and over, as
// a child does over a long morning, and prints the resident memory every 200 cycles. Memory must
// level off: whatever a dialog leaves behind when it closes adds up over thousands of openings.
//
// One cycle: the hint window with its limit box, the explanation window, the exchange menu and
// one exchange window from it (the six kinds in turn), the wallet setting window. Run it on a
// real X server (see README, "Dialog memory benchmark"); the offscreen platform paints nothing
// to a screen and so hides what a real one keeps.
//
//   ruskapo-dialog-memory [--plain-fusion] [--only=hint,limitbox,explanation,exchange,wallet]
//   [cycles]
//
// cycles: default 2000. --only cycles the named dialogs alone, to find the one that grows
// (limitbox: the hint window with its limit box; hint: without).
//
// --plain-fusion paints with Qt's Fusion style as it comes instead of the shop's own style, to
// show what the shop's style saves.

// QPixmapCache::totalUsed() is exported but declared only for Qt's own tests.
#define Q_TEST_QPIXMAPCACHE
#include <malloc.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "dialogkeeper.h"
#include "exchangemenu.h"
#include "exchangewindow.h"
#include "explanationwindow.h"
#include "hintwindow.h"
#include "shop/systemrandom.h"
#include "shopscreen.h"
#include "speaker.h"
#include "ui/controls/shopstyle.h"
#include "ui/layout/designfont.h"
#include "ui/pictures/pictureset.h"
#include "walletsettingwindow.h"

namespace {

// The shop talks all the time; a speech service would only add its own memory to the figures.
class SilentSpeaker final : public speech::Speaker {
public:
    void speakText(std::string_view, std::string_view) override {}
    void bringToFront() override {}
};

// Resident memory in kB, from the kernel's own account of this process.
long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// Lets the window come up and paint on the screen, as it does for a child.
void showAndPaint(QWidget* window) {
    if (!window) {
        return;
    }
    if (!QTest::qWaitForWindowExposed(window, 2000)) {
        std::fprintf(stderr, "%s was not exposed\n", window->metaObject()->className());
    }
    window->repaint();
    QCoreApplication::processEvents();
}

// Closes the window with its close box and lets Qt delete what closing discards.
void closeAndSettle(QWidget* window) {
    if (window) {
        window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Answers the next modal box once it is on the screen, with its first button.
void answerNextBox() {
    QTimer::singleShot(5, [] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) {
            answerNextBox();
            return;
        }
        box->repaint();
        const auto buttons = box->findChildren<QAbstractButton*>();
        if (buttons.isEmpty()) {
            box->close();
        } else {
            buttons.first()->click();
        }
    });
}

void cycleHint(ui::DialogKeeper& dialogs, bool limitBox);
void cycleExchange(ui::DialogKeeper& dialogs, shop::MoneyKind kind);

struct Chosen {
    bool hint = true;
    bool limitBox = true;
    bool explanation = true;
    bool exchange = true;
    bool wallet = true;
};

void oneCycle(ui::ShopScreen& shop, int cycle, const Chosen& chosen) {
    ui::DialogKeeper& dialogs = shop.dialogs();
    if (chosen.hint) {
        cycleHint(dialogs, chosen.limitBox);
    }
    if (chosen.explanation) {
        dialogs.openExplanation();
        showAndPaint(dialogs.explanation());
        closeAndSettle(dialogs.explanation());
    }
    if (chosen.exchange) {
        cycleExchange(
            dialogs,
            ui::kExchangeKinds[static_cast<std::size_t>(cycle) % ui::kExchangeKinds.size()]);
    }
    if (chosen.wallet) {
        dialogs.openWalletSetting();
        showAndPaint(dialogs.walletSetting());
        closeAndSettle(dialogs.walletSetting());
    }
}

void cycleHint(ui::DialogKeeper& dialogs, bool limitBox) {
    dialogs.openHint();
    showAndPaint(dialogs.hint());
    ui::HintWindow* hint = dialogs.hint();
    if (hint && limitBox) {
        // An amount over the limit brings up the limit box.
        if (auto* amount = hint->findChild<QLineEdit*>()) {
            amount->setText(QStringLiteral("99999"));
            answerNextBox();
            QTest::keyClick(amount, Qt::Key_Return);
        }
    }
    closeAndSettle(dialogs.hint());
}

void cycleExchange(ui::DialogKeeper& dialogs, shop::MoneyKind kind) {
    dialogs.openExchangeMenu();
    showAndPaint(dialogs.exchangeMenu());
    if (ui::ExchangeMenu* menu = dialogs.exchangeMenu()) {
        menu->onKindClicked(kind);
    }
    QCoreApplication::processEvents();
    showAndPaint(dialogs.exchangeWindow(kind));
    closeAndSettle(dialogs.exchangeWindow(kind));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool plainFusion = arguments.removeAll(QStringLiteral("--plain-fusion")) > 0;
    Chosen chosen;
    for (const QString& argument : QStringList(arguments)) {
        if (argument.startsWith(QLatin1String("--only="))) {
            const QStringList names = argument.mid(7).split(QLatin1Char(','));
            chosen = {
                names.contains(QLatin1String("hint")) || names.contains(QLatin1String("limitbox")),
                names.contains(QLatin1String("limitbox")),
                names.contains(QLatin1String("explanation")),
                names.contains(QLatin1String("exchange")), names.contains(QLatin1String("wallet"))};
            arguments.removeAll(argument);
        }
    }
    const int cycles = arguments.isEmpty() ? 2000 : arguments.first().toInt();
    if (cycles <= 0 || arguments.size() > 1) {
        std::fprintf(stderr, "usage: %s [--plain-fusion] [--only=hint,...] [cycles]\n", argv[0]);
        return 2;
    }
    // The same look as the shop itself.
    if (plainFusion) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    } else {
        QApplication::setStyle(new design::ShopStyle());
    }
    QApplication::setFont(design::defaultUiFont());
    QApplication::setWindowIcon(design::programIcon());

    shop::SystemRandom random;
    SilentSpeaker speaker;
    ui::ShopScreen shop(random, speaker, QStringLiteral("/nonexistent"));
    shop.show();
    showAndPaint(&shop);
    std::printf("resident kB after the first frame %ld\n", residentKb());
    // A question is going, so that every dialog has something to show.
    shop.ui().buyButton->click();

    std::printf("platform %s, style %s\n", qPrintable(QGuiApplication::platformName()),
                plainFusion ? "plain Fusion" : "the shop's own");
    std::printf("%8s %12s %12s %16s %10s\n", "cycles", "resident kB", "heap kB", "pixmap cache kB",
                "seconds");
    QElapsedTimer clock;
    clock.start();
    long afterWarmUp = 0;
    auto report = [&](int done) {
        std::printf("%8d %12ld %12zu %16d %10.1f\n", done, residentKb(),
                    mallinfo2().uordblks / 1024, QPixmapCache::totalUsed(),
                    static_cast<double>(clock.elapsed()) / 1000.0);
        std::fflush(stdout);
    };
    report(0);
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        oneCycle(shop, cycle, chosen);
        if (cycle == 100) {
            afterWarmUp = residentKb();
            report(cycle);
        } else if (cycle % 200 == 0 || cycle == cycles) {
            report(cycle);
        }
    }
    // Budget: flat after the first 100 cycles, and at most 45 MB resident.
    constexpr long kMostResidentKb = 45 * 1024;
    const long resident = residentKb();
    std::printf("resident at the end: %ld kB (budget: at most %ld kB)\n", resident,
                kMostResidentKb);
    bool within = resident <= kMostResidentKb;
    if (cycles > 100) {
        const long growth = resident - afterWarmUp;
        std::printf("growth after the first 100 cycles: %ld kB (budget: under 1024 kB)\n", growth);
        within = within && growth < 1024;
    }
    std::printf("%s\n", within ? "within budget" : "OVER budget");
    return within ? 0 : 1;
}
