// SPDX-License-Identifier: GPL-3.0-or-later
// The keeper of the shop window's dialog windows: where each window opens, that an open window is
// brought to the front rather than loaded twice, the unloading by the question set-up and the
// purchase, and the closing of every window when the shop closes.

#include "dialogwindows.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <memory>

#include "exchangemenu.h"
#include "exchangewindows.h"
#include "explanationwindow.h"
#include "fakeshophost.h"
#include "hintwindow.h"
#include "imagecontrol.h"
#include "walletsettingwindow.h"

namespace {

// Windows discarded with deleteLater are destroyed only when the DeferredDelete events are
// delivered. The tests call this so that a QPointer to a discarded window can be checked for null.
void DeleteDiscarded() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPoint Centre(const QRect& rect) {
    return rect.center();
}

}  // namespace

// init and cleanup run around every test, so each test starts with a new host window and a new
// keeper that has no windows open.
class DialogWindowsTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hintOpensOwnedOverTheShop();
    void openHintTwiceKeepsTheWindow();
    void unloadHintForgetsAtOnce();
    void reopenedHintStartsAfresh();
    void explanationOpensOwnedOverTheShop();
    void walletSettingOpensUnownedOnTheScreen();
    void closeAllClosesEveryWindow();
    void closeAllWithNothingOpen();

private:
    std::unique_ptr<FakeShopHost> m_host;
    // The keeper is built from the host and is declared after it. cleanup resets it first, so it
    // never outlives the host it was given.
    std::unique_ptr<ui::DialogWindows> m_dialogs;
};

void DialogWindowsTest::init() {
    m_host = std::make_unique<FakeShopHost>();
    m_host->ownerWindow()->show();
    // The owner window must be on screen before the keeper is built, because the owned windows are
    // centred on its geometry.
    QVERIFY(QTest::qWaitForWindowExposed(m_host->ownerWindow()));
    m_dialogs = std::make_unique<ui::DialogWindows>(*m_host);
}

void DialogWindowsTest::cleanup() {
    m_dialogs.reset();
    m_host.reset();
    // Deleting the keeper and the host can post deferred deletes for windows that are still open.
    // Delivering them here keeps windows from leaking into the next test.
    DeleteDiscarded();
}

void DialogWindowsTest::hintOpensOwnedOverTheShop() {
    m_dialogs->openHint();
    ui::HintWindow* hint = m_dialogs->hint();
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->parentWidget(), m_host->ownerWindow());
    QCOMPARE(hint->windowType(), Qt::Dialog);
    QVERIFY(!hint->isModal());
    // QRect::center rounds down, so the two centres may differ by a pixel on each axis when the
    // sizes are odd. A Manhattan length of 2 allows for that.
    QVERIFY(
        (Centre(hint->geometry()) - Centre(m_host->ownerWindow()->geometry())).manhattanLength() <=
        2);
    // The fake host counts its calls. Opening a hint window asks the host once to hide the explain
    // button.
    QCOMPARE(m_host->hideExplainButtonCalls, 1);
}

void DialogWindowsTest::openHintTwiceKeepsTheWindow() {
    QVERIFY(m_host->setPrice(120));
    m_dialogs->openHint();
    ui::HintWindow* hint = m_dialogs->hint();
    // The typed amount is the mark: if the second openHint loaded the window again for the new
    // price of 300, the box would no longer read 555.
    auto* amountBox = hint->ui().amountBox;
    amountBox->setText(QStringLiteral("555"));
    QVERIFY(m_host->setPrice(300));
    m_dialogs->openHint();
    // The open window is brought forward as it is, not loaded again.
    QCOMPARE(m_dialogs->hint(), hint);
    QCOMPARE(amountBox->text(), QStringLiteral("555"));
    QCOMPARE(m_host->hideExplainButtonCalls, 1);
    // findChildren searches recursively, so this also proves that no second hint window was made
    // anywhere under the owner.
    QCOMPARE(m_host->ownerWindow()->findChildren<ui::HintWindow*>().size(), 1);
}

void DialogWindowsTest::unloadHintForgetsAtOnce() {
    m_dialogs->openHint();
    QPointer<ui::HintWindow> hint = m_dialogs->hint();
    m_dialogs->unloadHint();
    QCOMPARE(m_dialogs->hint(), nullptr);
    // unloadHint hides the window at once but deletes it later. The QPointer stays set until the
    // deferred delete is delivered.
    QVERIFY(hint && hint->isHidden());
    DeleteDiscarded();
    QVERIFY(hint.isNull());
    // The second unload finds no window and must not fail.
    m_dialogs->unloadHint();  // nothing open: nothing happens
    QCOMPARE(m_dialogs->hint(), nullptr);
}

void DialogWindowsTest::reopenedHintStartsAfresh() {
    QVERIFY(m_host->setPrice(120));
    m_dialogs->openHint();
    QPointer<ui::HintWindow> first = m_dialogs->hint();
    auto* hundred = first->findChild<design::ImageControl*>(QStringLiteral("yen100(0)"));
    // The click at (5, 5) lands inside the control and frames it. The new window below must not
    // carry that frame over.
    QTest::mouseClick(hundred, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(hundred->isFramed());
    m_dialogs->unloadHint();
    // Opened again before the old window is gone: a new window, from the current price.
    QVERIFY(m_host->setPrice(300));
    m_dialogs->openHint();
    ui::HintWindow* second = m_dialogs->hint();
    QVERIFY(second && second != first);
    QCOMPARE(second->ui().amountBox->text(), QStringLiteral("300"));
    QVERIFY(!second->findChild<design::ImageControl*>(QStringLiteral("yen100(0)"))->isFramed());
    // Each new hint window hides the explain button again, so two openings give two calls.
    QCOMPARE(m_host->hideExplainButtonCalls, 2);
}

void DialogWindowsTest::explanationOpensOwnedOverTheShop() {
    m_dialogs->openExplanation();
    ui::ExplanationWindow* explanation = m_dialogs->explanation();
    QVERIFY(explanation && explanation->isVisible());
    QCOMPARE(explanation->parentWidget(), m_host->ownerWindow());
    QCOMPARE(explanation->windowType(), Qt::Dialog);
    QVERIFY((Centre(explanation->geometry()) - Centre(m_host->ownerWindow()->geometry()))
                .manhattanLength() <= 2);
    m_dialogs->openExplanation();
    QCOMPARE(m_dialogs->explanation(), explanation);
    QCOMPARE(m_host->hideExplainButtonCalls, 1);
    // A purchase unloads the hint window only.
    m_dialogs->unloadHint();
    QCOMPARE(m_dialogs->explanation(), explanation);
    // Unloading the hint does not make the host show the tray frame. Only closeAll does, as the
    // closeAll test counts.
    QCOMPARE(m_host->showTrayFrameCalls, 0);
}

void DialogWindowsTest::walletSettingOpensUnownedOnTheScreen() {
    m_dialogs->openWalletSetting();
    ui::WalletSettingWindow* setting = m_dialogs->walletSetting();
    QVERIFY(setting && setting->isVisible());
    QCOMPARE(setting->parentWidget(), nullptr);
    // The wallet setting window has no parent, so it is centred on the available area of the
    // screen that holds the shop window rather than on the shop window itself.
    const QRect screen = m_host->ownerWindow()->screen()->availableGeometry();
    QVERIFY((Centre(setting->geometry()) - Centre(screen)).manhattanLength() <= 2);
    // The shop window stays usable behind it.
    QVERIFY(!setting->isModal());
    // No modal window exists, so input still reaches the shop window.
    QCOMPARE(QGuiApplication::modalWindow(), nullptr);
}

void DialogWindowsTest::closeAllClosesEveryWindow() {
    m_dialogs->openHint();
    m_dialogs->openExplanation();
    m_dialogs->openWalletSetting();
    m_dialogs->openExchangeMenu();
    QPointer<ui::HintWindow> hint = m_dialogs->hint();
    QPointer<ui::ExplanationWindow> explanation = m_dialogs->explanation();
    QPointer<ui::WalletSettingWindow> setting = m_dialogs->walletSetting();
    QPointer<ui::ExchangeMenu> menu = m_dialogs->exchange().menu();
    QVERIFY(hint && explanation && setting && menu);

    m_dialogs->closeAll();
    // The unowned window goes at once: nothing else would take it along.
    QVERIFY(setting.isNull());
    QCOMPARE(m_dialogs->hint(), nullptr);
    QCOMPARE(m_dialogs->explanation(), nullptr);
    QCOMPARE(m_dialogs->walletSetting(), nullptr);
    // The hint and explanation windows may already be deleted or only hidden at this point; either
    // counts as closed.
    QVERIFY(!hint || !hint->isVisible());
    QVERIFY(!explanation || !explanation->isVisible());
    QVERIFY(!menu || !menu->isVisible());
    QCOMPARE(m_host->showTrayFrameCalls, 1);
    DeleteDiscarded();
    QVERIFY(hint.isNull());
    QVERIFY(explanation.isNull());
    // Nothing of the program is left on screen.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible() || window == m_host->ownerWindow(),
                 qPrintable(window->objectName()));
    }
}

void DialogWindowsTest::closeAllWithNothingOpen() {
    m_dialogs->closeAll();
    QCOMPARE(m_host->showTrayFrameCalls, 0);
    QCOMPARE(m_dialogs->walletSetting(), nullptr);
    // The wallet setting window can still be opened afterwards, with the shop's counts.
    m_host->shopModel().setting().allKinds();
    m_dialogs->openWalletSetting();
    QVERIFY(m_dialogs->walletSetting());
    // The third count box shows the count taken from the fake host's shop model when the window
    // opens, even after a closeAll that found nothing open.
    QCOMPARE(m_dialogs->walletSetting()->ui().countBoxes[2]->text(), QStringLiteral("4"));
}

QTEST_MAIN(DialogWindowsTest)
#include "dialogwindows_test.moc"
