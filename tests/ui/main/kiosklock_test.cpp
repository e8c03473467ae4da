// SPDX-License-Identifier: GPL-3.0-or-later
#include "kiosklock.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "dialogkeeper.h"
#include "runrecordwindow.h"
#include "shopscreenfixture.h"

class KioskLockTest final : public QObject {
    Q_OBJECT
private slots:
    void withoutTheKioskTheChildCanLeave();
    void theChildCannotLeave_data();
    void theChildCannotLeave();
    void fullScreenTakenAwayComesBack();
    void theAdultsEntriesAreHidden();
    void theAdultsKeysOpenTheRecordAndEndTheProgram();
    void escInADialogLeavesFullScreenAlone();
};

namespace {

void lock(ShopScreenFixture& shop) {
    new ui::KioskLock(&shop.screen());
    QTRY_VERIFY(shop.screen().isFullScreen());
    // The window system has taken the change, so that nothing of it is still on its way.
    QTRY_COMPARE(shop.screen().windowHandle()->windowStates(), Qt::WindowFullScreen);
    QTest::qWait(50);
}

// Where the window system would deliver a key: to the focused control of the window.
QWidget* keyTarget(QWidget* window) {
    return window->focusWidget() ? window->focusWidget() : window;
}

}  // namespace

// The same keys and close request leave an unlocked shop: the checks below can fail.
void KioskLockTest::withoutTheKioskTheChildCanLeave() {
    ShopScreenFixture shop;
    shop.screen().showFullScreen();
    QTRY_VERIFY(shop.screen().isFullScreen());
    QTest::keyClick(keyTarget(&shop.screen()), Qt::Key_Escape);
    QTRY_VERIFY(!shop.screen().isFullScreen());
    QVERIFY(shop.screen().close());
    QVERIFY(!shop.screen().isVisible());
}

void KioskLockTest::theChildCannotLeave_data() {
    QTest::addColumn<int>("key");  // 0: the window's close request
    QTest::newRow("F11") << int{Qt::Key_F11};
    QTest::newRow("Esc") << int{Qt::Key_Escape};
    QTest::newRow("close request") << 0;
}

void KioskLockTest::theChildCannotLeave() {
    QFETCH(int, key);
    ShopScreenFixture shop;
    lock(shop);
    // Pressed at the goods, at the pay button and at the window itself.
    shop.startQuestion({0, 1, 6}, {0, 2, 1, 5, 1, 4});
    // Not even for a moment: a window that left full screen and came back would flicker.
    QSignalSpy stateChanges(shop.screen().windowHandle(), &QWindow::windowStateChanged);
    for (int press = 0; press < 3; ++press) {
        if (key == 0) {
            QVERIFY(!shop.screen().close());
        } else {
            QTest::keyClick(keyTarget(&shop.screen()), static_cast<Qt::Key>(key));
        }
        QTest::qWait(20);
        QVERIFY(shop.screen().isFullScreen());
        QVERIFY(shop.screen().isVisible());
    }
    QCOMPARE(stateChanges.count(), 0);
    // Everything else plays as usual.
    shop.click(QStringLiteral("goodsButton(0)"));
    QVERIFY(shop.enabled(QStringLiteral("payButton")));
}

void KioskLockTest::fullScreenTakenAwayComesBack() {
    ShopScreenFixture shop;
    lock(shop);
    shop.screen().setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(shop.screen().isFullScreen());
    shop.screen().setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(shop.screen().isFullScreen());
}

void KioskLockTest::theAdultsEntriesAreHidden() {
    ShopScreenFixture shop;
    lock(shop);
    for (const char* adults :
         {"step10Action", "step100Action", "taxAction", "walletSettingAction", "runRecordAction"}) {
        QVERIFY2(!shop.menuEntry(QString::fromLatin1(adults))->isVisible(), adults);
    }
    // お金ヘルプ helps the child and stays; the level menu stays with it, the settings menu goes.
    QVERIFY(shop.menuEntry(QStringLiteral("moneyHelpAction"))->isVisible());
    QStringList headings;
    for (const QAction* heading : shop.screen().menuBar()->actions()) {
        if (heading->isVisible()) {
            headings << heading->text();
        }
    }
    QCOMPARE(headings, (QStringList{QStringLiteral("レベル"), QStringLiteral("ヘルプ")}));
}

void KioskLockTest::theAdultsKeysOpenTheRecordAndEndTheProgram() {
    ShopScreenFixture shop;
    lock(shop);
    // A child's single presses do nothing.
    QTest::keyClick(keyTarget(&shop.screen()), Qt::Key_Q);
    QTest::keyClick(keyTarget(&shop.screen()), Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(keyTarget(&shop.screen()), Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(shop.screen().isVisible());

    QTest::keySequence(keyTarget(&shop.screen()), ui::KioskLock::kRecordKeys);
    QVERIFY(shop.screen().dialogs().runRecord());
    QTRY_VERIFY(shop.screen().dialogs().runRecord()->isVisible());

    QTest::keySequence(keyTarget(&shop.screen()), ui::KioskLock::kEndKeys);
    QTRY_VERIFY(!shop.screen().isVisible());
    // Closing the shop closed its windows as without the kiosk; the record window is gone.
    QTRY_VERIFY(!shop.screen().dialogs().runRecord());
}

// Esc pressed in a window in front of the shop is that window's: the kiosk keeps full screen, and
// the shop's own Esc does not come through.
void KioskLockTest::escInADialogLeavesFullScreenAlone() {
    ShopScreenFixture shop;
    lock(shop);
    QTest::keySequence(keyTarget(&shop.screen()), ui::KioskLock::kRecordKeys);
    ui::RunRecordWindow* record = shop.screen().dialogs().runRecord();
    QVERIFY(record);
    QTRY_VERIFY(record->isVisible());
    QSignalSpy stateChanges(shop.screen().windowHandle(), &QWindow::windowStateChanged);
    QTest::keyClick(keyTarget(record), Qt::Key_Escape);
    QTest::qWait(20);
    QCOMPARE(stateChanges.count(), 0);
    QVERIFY(shop.screen().isFullScreen());
    QVERIFY(shop.screen().isVisible());
}

QTEST_MAIN(KioskLockTest)
#include "kiosklock_test.moc"
