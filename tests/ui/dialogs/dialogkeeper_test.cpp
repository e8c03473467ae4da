// SPDX-License-Identifier: GPL-3.0-or-later
// The keeper of the shop window's dialog windows: where each window opens, that an open window is
// brought to the front rather than loaded twice, the unloading by the question set-up and the
// purchase, the closing of every window when the shop closes, and what it passes on to the shop
// window.

#include "dialogkeeper.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "clickablepicture.h"
#include "exchangemenu.h"
#include "exchangewindow.h"
#include "explanationwindow.h"
#include "hintwindow.h"
#include "testshop.h"
#include "walletsettingwindow.h"

namespace {

void deleteDiscarded() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPoint centre(const QRect& rect) {
    return rect.center();
}

}  // namespace

class DialogKeeperTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hintOpensOwnedOverTheShop();
    void openHintTwiceKeepsTheWindow();
    void closeHintForgetsAtOnce();
    void reopenedHintStartsAfresh();
    void explanationOpensOwnedOverTheShop();
    void walletSettingOpensUnownedOnTheScreen();
    void closeAllClosesEveryWindow();
    void closeAllWithNothingOpen();
    void passesOnTheWalletThatCannotBuy();
    void passesOnHelpRequests();
    void escapeClosesEachWindowLikeItsCloseBox();

private:
    std::unique_ptr<TestShop> m_host;
    std::unique_ptr<ui::DialogKeeper> m_dialogs;
    // What the keeper passes on to the shop window.
    std::unique_ptr<QSignalSpy> m_explainButtonNoLongerNeeded;
    std::unique_ptr<QSignalSpy> m_explanationClosed;
    std::unique_ptr<QSignalSpy> m_walletCannotBuy;
    std::unique_ptr<QSignalSpy> m_helpRequested;
};

void DialogKeeperTest::init() {
    m_host = std::make_unique<TestShop>();
    m_host->owner()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host->owner()));
    m_dialogs = std::make_unique<ui::DialogKeeper>(m_host->shop(), m_host->owner());
    const ui::DialogKeeper* keeper = m_dialogs.get();
    m_explainButtonNoLongerNeeded =
        std::make_unique<QSignalSpy>(keeper, &ui::DialogKeeper::explainButtonNoLongerNeeded);
    m_explanationClosed =
        std::make_unique<QSignalSpy>(keeper, &ui::DialogKeeper::explanationClosed);
    m_walletCannotBuy = std::make_unique<QSignalSpy>(keeper, &ui::DialogKeeper::walletCannotBuy);
    m_helpRequested = std::make_unique<QSignalSpy>(keeper, &ui::DialogKeeper::helpRequested);
}

void DialogKeeperTest::cleanup() {
    m_explainButtonNoLongerNeeded.reset();
    m_explanationClosed.reset();
    m_walletCannotBuy.reset();
    m_helpRequested.reset();
    m_dialogs.reset();
    m_host.reset();
    deleteDiscarded();
}

void DialogKeeperTest::hintOpensOwnedOverTheShop() {
    m_dialogs->openHint();
    ui::HintWindow* hint = m_dialogs->hint();
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->parentWidget(), m_host->owner());
    QCOMPARE(hint->windowType(), Qt::Dialog);
    QVERIFY(!hint->isModal());
    QVERIFY((centre(hint->geometry()) - centre(m_host->owner()->geometry())).manhattanLength() <=
            2);
    QCOMPARE(m_explainButtonNoLongerNeeded->count(), 1);
}

void DialogKeeperTest::openHintTwiceKeepsTheWindow() {
    QVERIFY(m_host->setPrice(120));
    m_dialogs->openHint();
    ui::HintWindow* hint = m_dialogs->hint();
    auto* amountBox = hint->ui().amountBox;
    amountBox->setText(QStringLiteral("555"));
    QVERIFY(m_host->setPrice(300));
    m_dialogs->openHint();
    // The open window is brought forward as it is, not loaded again.
    QCOMPARE(m_dialogs->hint(), hint);
    QCOMPARE(amountBox->text(), QStringLiteral("555"));
    QCOMPARE(m_explainButtonNoLongerNeeded->count(), 1);
    QCOMPARE(m_host->owner()->findChildren<ui::HintWindow*>().size(), 1);
}

void DialogKeeperTest::closeHintForgetsAtOnce() {
    m_dialogs->openHint();
    QPointer<ui::HintWindow> hint = m_dialogs->hint();
    m_dialogs->closeHint();
    QCOMPARE(m_dialogs->hint(), nullptr);
    QVERIFY(hint && hint->isHidden());
    deleteDiscarded();
    QVERIFY(hint.isNull());
    m_dialogs->closeHint();  // nothing open: nothing happens
    QCOMPARE(m_dialogs->hint(), nullptr);
}

void DialogKeeperTest::reopenedHintStartsAfresh() {
    QVERIFY(m_host->setPrice(120));
    m_dialogs->openHint();
    QPointer<ui::HintWindow> first = m_dialogs->hint();
    auto* hundred = first->findChild<design::ClickablePicture*>(QStringLiteral("yen100(0)"));
    QTest::mouseClick(hundred, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(hundred->isFramed());
    m_dialogs->closeHint();
    // Opened again before the old window is gone: a new window, from the current price.
    QVERIFY(m_host->setPrice(300));
    m_dialogs->openHint();
    ui::HintWindow* second = m_dialogs->hint();
    QVERIFY(second && second != first);
    QCOMPARE(second->ui().amountBox->text(), QStringLiteral("300"));
    QVERIFY(!second->findChild<design::ClickablePicture*>(QStringLiteral("yen100(0)"))->isFramed());
    QCOMPARE(m_explainButtonNoLongerNeeded->count(), 2);
}

void DialogKeeperTest::explanationOpensOwnedOverTheShop() {
    m_dialogs->openExplanation();
    ui::ExplanationWindow* explanation = m_dialogs->explanation();
    QVERIFY(explanation && explanation->isVisible());
    QCOMPARE(explanation->parentWidget(), m_host->owner());
    QCOMPARE(explanation->windowType(), Qt::Dialog);
    QVERIFY(
        (centre(explanation->geometry()) - centre(m_host->owner()->geometry())).manhattanLength() <=
        2);
    m_dialogs->openExplanation();
    QCOMPARE(m_dialogs->explanation(), explanation);
    QCOMPARE(m_explainButtonNoLongerNeeded->count(), 1);
    // A purchase unloads the hint window only.
    m_dialogs->closeHint();
    QCOMPARE(m_dialogs->explanation(), explanation);
    QCOMPARE(m_explanationClosed->count(), 0);
}

void DialogKeeperTest::walletSettingOpensUnownedOnTheScreen() {
    m_dialogs->openWalletSetting();
    ui::WalletSettingWindow* setting = m_dialogs->walletSetting();
    QVERIFY(setting && setting->isVisible());
    QCOMPARE(setting->parentWidget(), nullptr);
    const QRect screen = m_host->owner()->screen()->availableGeometry();
    QVERIFY((centre(setting->geometry()) - centre(screen)).manhattanLength() <= 2);
    // The shop window stays usable behind it.
    QVERIFY(!setting->isModal());
    QCOMPARE(QGuiApplication::modalWindow(), nullptr);
}

void DialogKeeperTest::closeAllClosesEveryWindow() {
    m_dialogs->openHint();
    m_dialogs->openExplanation();
    m_dialogs->openWalletSetting();
    m_dialogs->openExchangeMenu();
    QPointer<ui::HintWindow> hint = m_dialogs->hint();
    QPointer<ui::ExplanationWindow> explanation = m_dialogs->explanation();
    QPointer<ui::WalletSettingWindow> setting = m_dialogs->walletSetting();
    QPointer<ui::ExchangeMenu> menu = m_dialogs->exchangeMenu();
    QVERIFY(hint && explanation && setting && menu);

    m_dialogs->closeAll();
    // The unowned window goes at once: nothing else would take it along.
    QVERIFY(setting.isNull());
    QCOMPARE(m_dialogs->hint(), nullptr);
    QCOMPARE(m_dialogs->explanation(), nullptr);
    QCOMPARE(m_dialogs->walletSetting(), nullptr);
    QVERIFY(!hint || !hint->isVisible());
    QVERIFY(!explanation || !explanation->isVisible());
    QVERIFY(!menu || !menu->isVisible());
    QCOMPARE(m_explanationClosed->count(), 1);
    deleteDiscarded();
    QVERIFY(hint.isNull());
    QVERIFY(explanation.isNull());
    // Nothing of the program is left on screen.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible() || window == m_host->owner(),
                 qPrintable(window->objectName()));
    }
}

void DialogKeeperTest::closeAllWithNothingOpen() {
    m_dialogs->closeAll();
    QCOMPARE(m_explanationClosed->count(), 0);
    QCOMPARE(m_dialogs->walletSetting(), nullptr);
    // The wallet setting window can still be opened afterwards, with the shop's counts.
    m_host->shop().setting().allKinds();
    m_dialogs->openWalletSetting();
    QVERIFY(m_dialogs->walletSetting());
    QCOMPARE(m_dialogs->walletSetting()->ui().countBoxes[2]->text(), QStringLiteral("4"));
}

void DialogKeeperTest::passesOnTheWalletThatCannotBuy() {
    m_dialogs->openWalletSetting();
    const ui::WalletSettingWindowControls& setting = m_dialogs->walletSetting()->ui();
    QTest::mouseClick(setting.allKindsButton, Qt::LeftButton);
    QTest::mouseClick(setting.setButton, Qt::LeftButton);
    QCOMPARE(m_walletCannotBuy->count(), 0);
    m_dialogs->openWalletSetting();
    QTest::mouseClick(setting.clearButton, Qt::LeftButton);
    QTest::mouseClick(setting.setButton, Qt::LeftButton);
    QCOMPARE(m_walletCannotBuy->count(), 1);
    QCOMPARE(m_explainButtonNoLongerNeeded->count(), 0);
    QCOMPARE(m_explanationClosed->count(), 0);
}

void DialogKeeperTest::passesOnHelpRequests() {
    m_dialogs->openExplanation();
    ui::ExplanationWindow* explanation = m_dialogs->explanation();
    QWidget* closeButton = explanation->ui().closeButton;
    explanation->activateWindow();
    closeButton->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), closeButton);
    QTest::keyClick(closeButton, Qt::Key_F1);
    QCOMPARE(m_helpRequested->count(), 1);
    QCOMPARE(m_helpRequested->at(0).at(0).toInt(), 50);
}

void DialogKeeperTest::escapeClosesEachWindowLikeItsCloseBox() {
    // A child at the keyboard leaves every small window with Esc, wherever its focus rests.
    const auto pressEscape = [](QWidget* window, QWidget* focus) {
        window->activateWindow();
        focus->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        QTest::keyClick(focus, Qt::Key_Escape);
    };

    m_dialogs->openHint();
    QPointer<ui::HintWindow> hint = m_dialogs->hint();
    pressEscape(hint, hint->ui().amountBox);
    QCOMPARE(m_dialogs->hint(), nullptr);
    QVERIFY(!hint || !hint->isVisible());

    m_dialogs->openExplanation();
    QPointer<ui::ExplanationWindow> explanation = m_dialogs->explanation();
    pressEscape(explanation, explanation->ui().closeButton);
    QCOMPARE(m_dialogs->explanation(), nullptr);
    // As with its close box, the tray comes back.
    QCOMPARE(m_explanationClosed->count(), 1);

    m_dialogs->openExchangeMenu();
    QPointer<ui::ExchangeMenu> menu = m_dialogs->exchangeMenu();
    pressEscape(menu, menu->ui().kindButtons[0]);
    QVERIFY(!menu || !menu->isVisible());
    QCOMPARE(m_dialogs->exchangeWindow(shop::MoneyKind::note1000), nullptr);

    m_dialogs->openExchangeWindow(shop::MoneyKind::note1000);
    QPointer<ui::ExchangeWindow> exchange = m_dialogs->exchangeWindow(shop::MoneyKind::note1000);
    pressEscape(exchange, exchange->ui().closeButton);
    QVERIFY(!exchange || !exchange->isVisible());

    // The wallet setting window is only hidden and, as with its close box, drops the changes
    // not set: it keeps the counts in force.
    m_dialogs->openWalletSetting();
    ui::WalletSettingWindow* setting = m_dialogs->walletSetting();
    QTest::mouseClick(setting->ui().allKindsButton, Qt::LeftButton);
    QTest::mouseClick(setting->ui().setButton, Qt::LeftButton);
    m_dialogs->openWalletSetting();
    QTest::mouseClick(setting->ui().clearButton, Qt::LeftButton);
    QCOMPARE(setting->ui().countBoxes[2]->text(), QStringLiteral("0"));
    pressEscape(setting, setting->ui().clearButton);
    QVERIFY(!setting->isVisible());
    QCOMPARE(m_dialogs->walletSetting(), setting);
    QCOMPARE(setting->ui().countBoxes[2]->text(), QStringLiteral("4"));
    QCOMPARE(m_walletCannotBuy->count(), 0);
}

QTEST_MAIN(DialogKeeperTest)
#include "dialogkeeper_test.moc"
