// SPDX-License-Identifier: GPL-3.0-or-later
// The shop window on one screen, given by the test's platform configuration: the size it opens at,
// full screen and back, and dialog windows that fit the screen. EXPECTED_START_FACTOR names the
// factor the shop should open at on that screen: a whole number, or "below 1" for a screen too
// small for the design.
#include <QElapsedTimer>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <ctime>

#include "dialogkeeper.h"
#include "explanationwindow.h"
#include "hintwindow.h"
#include "letterbox.h"
#include "shopscreenfixture.h"
#include "ui/controls/framecontrol.h"
#include "ui/layout/formbuilder.h"

namespace {

const std::vector<int> kRichWallet{1, 4, 1, 4, 1, 4};  // 999 yen
const std::vector<int> kJuiceCakeSocks{0, 1, 6};

QString expectedStartFactor() {
    return qEnvironmentVariable("EXPECTED_START_FACTOR", QStringLiteral("1"));
}

struct Repaint {
    double wallMs = -1;  // on a machine shared with other work, the wall clock runs on meanwhile
    double cpuMs = -1;   // the work of the shop's thread itself
};

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// From a change of window state until the whole window is painted at its new size.
Repaint repaintAfter(ui::ShopScreen& screen, bool fullScreen, QSize normalSize) {
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = threadCpuMs();
    screen.toggleFullScreen();
    const QSize wanted = fullScreen ? screen.screen()->geometry().size() : normalSize;
    auto sized = [&] {
        return screen.size() == wanted || (fullScreen && screen.frameGeometry().size() == wanted);
    };
    while (screen.isFullScreen() != fullScreen || !sized()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (timer.elapsed() > 5000) {
            return {};
        }
    }
    QCoreApplication::processEvents();
    screen.repaint();
    return {static_cast<double>(timer.nsecsElapsed()) / 1e6, threadCpuMs() - cpuStart};
}

}  // namespace

class ShopScreenScreenTest final : public QObject {
    Q_OBJECT
private slots:
    void opensWholeOnTheScreen();
    void opensFullScreenLaidOutOnce();
    void fullScreenAndBackRepaintsAtOnce();
    void dialogsFitTheScreen();
};

void ShopScreenScreenTest::opensWholeOnTheScreen() {
    ShopScreenFixture f;
    const QRect available = f.screen().screen()->availableGeometry();
    QTRY_VERIFY(available.contains(f.screen().frameGeometry()));
    const QPoint offCentre = f.screen().frameGeometry().center() - available.center();
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1, %2 off centre").arg(offCentre.x()).arg(offCentre.y())));
    const double factor = f.screen().scaleFactor();
    if (expectedStartFactor() == QStringLiteral("below 1")) {
        QVERIFY2(factor < 1.0, qPrintable(QString::number(factor)));
        // Everything of the design is still on the screen, only smaller.
        QCOMPARE(f.screen().centralWidget()->minimumSize(),
                 f.screen().ui().trayPanel->parentWidget()->size());
    } else {
        QCOMPARE(factor, expectedStartFactor().toDouble());
    }
}

// A shop opened full screen is laid out for the screen before it is shown, so that it is not laid
// out at the window's size first; the first way back is to the window it would have opened as.
void ShopScreenScreenTest::opensFullScreenLaidOutOnce() {
    shop::ScriptedRandom random;
    speech::RecordingSpeaker speaker;
    ui::ShopScreen shop(random, speaker, QStringLiteral("/nonexistent"),
                        ui::ShopScreen::Opening::FullScreen);
    auto* letterbox = qobject_cast<ui::Letterbox*>(shop.centralWidget());
    const QSize full = shop.screen()->geometry().size();
    const double fullFactor = letterbox->factorFor(full);
    QCOMPARE(shop.scaleFactor(), fullFactor);
    QCOMPARE(letterbox->menuFactor(), letterbox->menuFactorFor(full));
    QSignalSpy rescaled(letterbox, &ui::Letterbox::rescaled);
    shop.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&shop));
    QTRY_VERIFY(shop.isFullScreen());
    QTRY_VERIFY(shop.size() == full || shop.frameGeometry().size() == full);
    QCoreApplication::processEvents();
    QCOMPARE(shop.scaleFactor(), fullFactor);
    QCOMPARE(rescaled.count(), 0);

    ShopScreenFixture windowed;
    QTRY_VERIFY(windowed.screen().screen()->availableGeometry().contains(
        windowed.screen().frameGeometry()));
    shop.toggleFullScreen();
    QTRY_VERIFY(!shop.isFullScreen());
    QTRY_COMPARE(shop.size(), windowed.screen().size());
    QCOMPARE(shop.scaleFactor(), windowed.screen().scaleFactor());
    shop.toggleFullScreen();
    QTRY_VERIFY(shop.isFullScreen());
    QTRY_COMPARE(shop.scaleFactor(), fullFactor);
}

void ShopScreenScreenTest::fullScreenAndBackRepaintsAtOnce() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.putInTray({{2, 3}, {4, 2}});
    QTRY_VERIFY(f.screen().screen()->availableGeometry().contains(f.screen().frameGeometry()));
    const QRect normal = f.screen().geometry();
    const double startFactor = f.screen().scaleFactor();

    // The fonts for full screen are made while the shop waits for the child.
    QTRY_VERIFY_WITH_TIMEOUT(f.screen().fullScreenFontsReady(), 20000);
    // The factor the fonts and pictures were prepared for is the one full screen takes.
    const double prepared = qobject_cast<ui::Letterbox*>(f.screen().centralWidget())
                                ->factorFor(f.screen().screen()->geometry().size());
    const Repaint in = repaintAfter(f.screen(), true, normal.size());
    QVERIFY(f.screen().scaleFactor() >= startFactor);
    QCOMPARE(f.screen().scaleFactor(), prepared);
    QWidget* client = f.screen().ui().trayPanel->parentWidget();
    const QRect area = client->geometry();
    QVERIFY(std::abs(area.left() - (f.screen().centralWidget()->width() - area.right() - 1)) <= 1);
    const Repaint out = repaintAfter(f.screen(), false, normal.size());
    QTRY_COMPARE(f.screen().geometry(), normal);
    QCOMPARE(f.screen().scaleFactor(), startFactor);
    const Repaint again = repaintAfter(f.screen(), true, normal.size());
    qInfo(
        "to full screen %.1f ms (thread %.1f ms), back %.1f ms (%.1f ms), again %.1f ms (%.1f ms)",
        in.wallMs, in.cpuMs, out.wallMs, out.cpuMs, again.wallMs, again.cpuMs);
    for (const Repaint& r : {in, out, again}) {
        QVERIFY(r.wallMs >= 0 && r.wallMs < 1000);
    }
}

void ShopScreenScreenTest::dialogsFitTheScreen() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(1)");
    f.putInTray({{2, 1}});
    f.click("payButton");  // too little: the explanation is offered
    // At full screen the dialog opens at the shop's factor, where the screen holds it.
    f.screen().toggleFullScreen();
    QTRY_VERIFY(f.screen().isFullScreen());
    QTRY_COMPARE(f.screen().frameGeometry().size(), f.screen().screen()->geometry().size());
    f.click("explainButton");
    ui::ExplanationWindow* explanation = f.screen().dialogs().explanation();
    QVERIFY(explanation);
    QVERIFY(QTest::qWaitForWindowExposed(explanation));
    const QRect available = f.screen().screen()->availableGeometry();
    QVERIFY(available.contains(explanation->frameGeometry()));
    const double factor = design::FormBuilder::scaleOf(explanation);
    const double shopFactor = f.screen().scaleFactor();
    QVERIFY(factor <= shopFactor);
    // As large as the shop, or as large as the screen allows: one step more would not fit.
    const double larger = factor + 1.0 / 64;
    QVERIFY(factor == shopFactor ||
            std::lround(485 * larger) + design::kFrameAllowance.height() > available.height() ||
            std::lround(355 * larger) + design::kFrameAllowance.width() > available.width());
    explanation->close();
    QTRY_VERIFY(!f.screen().dialogs().explanation());

    // A shop window dragged larger than the screen: a dialog is still no larger than the screen.
    f.screen().toggleFullScreen();
    QTRY_VERIFY(!f.screen().isFullScreen());
    f.screen().resize(qobject_cast<ui::Letterbox*>(f.screen().centralWidget())->designedWithMenu() *
                      3);
    QTRY_COMPARE(f.screen().scaleFactor(), 3.0);
    f.screen().dialogs().openExplanation();
    explanation = f.screen().dialogs().explanation();
    QVERIFY(explanation);
    QVERIFY(QTest::qWaitForWindowExposed(explanation));
    QVERIFY(explanation->frameGeometry().width() <= available.width());
    QVERIFY(explanation->frameGeometry().height() <= available.height());
}

QTEST_MAIN(ShopScreenScreenTest)
#include "shopscreen_screen_test.moc"
