// SPDX-License-Identifier: GPL-3.0-or-later
// Shows one of the hint, explanation and wallet setting windows over a fake shop, for looking at
// them on a real screen:  dialog_preview hint|explanation|setting [price] [--paid-too-little]
// [--grab file.png]. With --grab the window is drawn into the file and the program ends.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>

#include "dialogkeeper.h"
#include "explanationwindow.h"
#include "hintwindow.h"
#include "testshop.h"
#include "ui/layout/designfont.h"
#include "ui/pictures/pictureset.h"
#include "walletsettingwindow.h"

// Reads the window name, an optional price and the flags, sets up a fake shop, opens the chosen
// window and runs the event loop until the window is closed or, with --grab, until the picture is
// saved. It exits with 2 if no goods has the given price and with 1 if no window was opened.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(design::defaultUiFont());
    QApplication::setWindowIcon(design::programIcon());

    // mid(1) drops the program name. The --grab flag is removed together with the file name after
    // it, so the remaining arguments are read by position: the window name first, then the price.
    QStringList args = QApplication::arguments().mid(1);
    QString grab;
    if (const qsizetype at = args.indexOf(QStringLiteral("--grab"));
        at >= 0 && at + 1 < args.size()) {
        grab = args.at(at + 1);
        args.remove(at, 2);
    }
    // removeAll returns how many copies were removed, so the flag counts wherever it stands among
    // the arguments.
    const bool paidTooLittle = args.removeAll(QStringLiteral("--paid-too-little")) > 0;
    const QString which = args.value(0, QStringLiteral("hint"));
    // toInt yields 0 for text that is not a number, and a price of 0 or less leaves the fake
    // shop's own price unchanged instead of failing at the check below.
    const int price = args.value(1, QStringLiteral("1899")).toInt();

    TestShop host;
    host.dealWallet({1, 3, 1, 2, 0, 7});
    if (price > 0 && !host.setPrice(price)) {
        std::fprintf(stderr, "no goods costs %d\n", price);
        return 2;
    }
    if (paidTooLittle) {
        host.payTooLittle();
    }
    ui::DialogKeeper dialogs(host.shop(), host.owner());
    QWidget* window = nullptr;
    // Any name other than explanation or setting opens the hint window, including when no name is
    // given.
    if (which == QLatin1String("explanation")) {
        dialogs.openExplanation();
        window = dialogs.explanation();
    } else if (which == QLatin1String("setting")) {
        // The shop's setting is changed before the window opens, so the window shows that state
        // from the start.
        host.shop().setting().allKinds();
        host.shop().setting().click(shop::MoneyKind::coin100);
        dialogs.openWalletSetting();
        window = dialogs.walletSetting();
    } else {
        dialogs.openHint();
        window = dialogs.hint();
    }
    if (!window) {
        return 1;
    }
    if (!grab.isEmpty()) {
        // The 200 ms delay gives the window time to be shown and painted before grab() draws it.
        // The lambda captures by reference, which holds because exec() below keeps every local
        // alive until exit.
        QTimer::singleShot(200, &app, [&] {
            const bool saved = window->grab().save(grab);
            std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(grab));
            dialogs.closeAll();
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return QApplication::exec();
}
