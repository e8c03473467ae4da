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

void DeleteDiscarded() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPoint Centre(const QRect& rect) {
    return rect.center();
}

}  // namespace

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
    std::unique_ptr<ui::DialogWindows> m_dialogs;
};

void DialogWindowsTest::init() {
    m_host = std::make_unique<FakeShopHost>();
    m_host->OwnerWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host->OwnerWindow()));
    m_dialogs = std::make_unique<ui::DialogWindows>(*m_host);
}

void DialogWindowsTest::cleanup() {
    m_dialogs.reset();
    m_host.reset();
    DeleteDiscarded();
}

void DialogWindowsTest::hintOpensOwnedOverTheShop() {
    m_dialogs->OpenHint();
    ui::HintWindow* hint = m_dialogs->Hint();
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->parentWidget(), m_host->OwnerWindow());
    QCOMPARE(hint->windowType(), Qt::Dialog);
    QVERIFY(!hint->isModal());
    QVERIFY(
        (Centre(hint->geometry()) - Centre(m_host->OwnerWindow()->geometry())).manhattanLength() <=
        2);
    QCOMPARE(m_host->hideExplainButton, 1);
}

void DialogWindowsTest::openHintTwiceKeepsTheWindow() {
    QVERIFY(m_host->SetNedan(120));
    m_dialogs->OpenHint();
    ui::HintWindow* hint = m_dialogs->Hint();
    auto* text1 = hint->Controls().Get<QLineEdit>(QStringLiteral("Text1"));
    text1->setText(QStringLiteral("555"));
    QVERIFY(m_host->SetNedan(300));
    m_dialogs->OpenHint();
    // The open window is brought forward as it is, not loaded again.
    QCOMPARE(m_dialogs->Hint(), hint);
    QCOMPARE(text1->text(), QStringLiteral("555"));
    QCOMPARE(m_host->hideExplainButton, 1);
    QCOMPARE(m_host->OwnerWindow()->findChildren<ui::HintWindow*>().size(), 1);
}

void DialogWindowsTest::unloadHintForgetsAtOnce() {
    m_dialogs->OpenHint();
    QPointer<ui::HintWindow> hint = m_dialogs->Hint();
    m_dialogs->UnloadHint();
    QCOMPARE(m_dialogs->Hint(), nullptr);
    QVERIFY(hint && hint->isHidden());
    DeleteDiscarded();
    QVERIFY(hint.isNull());
    m_dialogs->UnloadHint();  // nothing open: nothing happens
    QCOMPARE(m_dialogs->Hint(), nullptr);
}

void DialogWindowsTest::reopenedHintStartsAfresh() {
    QVERIFY(m_host->SetNedan(120));
    m_dialogs->OpenHint();
    QPointer<ui::HintWindow> first = m_dialogs->Hint();
    auto* hundred = first->Controls().Get<design::ImageControl>(QStringLiteral("Img100(0)"));
    QTest::mouseClick(hundred, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(hundred->isFramed());
    m_dialogs->UnloadHint();
    // Opened again before the old window is gone: a new window, from the current price.
    QVERIFY(m_host->SetNedan(300));
    m_dialogs->OpenHint();
    ui::HintWindow* second = m_dialogs->Hint();
    QVERIFY(second && second != first);
    QCOMPARE(second->Controls().Get<QLineEdit>(QStringLiteral("Text1"))->text(),
             QStringLiteral("300"));
    QVERIFY(!second->Controls().Get<design::ImageControl>(QStringLiteral("Img100(0)"))->isFramed());
    QCOMPARE(m_host->hideExplainButton, 2);
}

void DialogWindowsTest::explanationOpensOwnedOverTheShop() {
    m_dialogs->OpenExplanation();
    ui::ExplanationWindow* explanation = m_dialogs->Explanation();
    QVERIFY(explanation && explanation->isVisible());
    QCOMPARE(explanation->parentWidget(), m_host->OwnerWindow());
    QCOMPARE(explanation->windowType(), Qt::Dialog);
    QVERIFY((Centre(explanation->geometry()) - Centre(m_host->OwnerWindow()->geometry()))
                .manhattanLength() <= 2);
    m_dialogs->OpenExplanation();
    QCOMPARE(m_dialogs->Explanation(), explanation);
    QCOMPARE(m_host->hideExplainButton, 1);
    // A purchase unloads the hint window only.
    m_dialogs->UnloadHint();
    QCOMPARE(m_dialogs->Explanation(), explanation);
    QCOMPARE(m_host->showTrayFrame, 0);
}

void DialogWindowsTest::walletSettingOpensUnownedOnTheScreen() {
    m_dialogs->OpenWalletSetting();
    ui::WalletSettingWindow* setting = m_dialogs->WalletSetting();
    QVERIFY(setting && setting->isVisible());
    QCOMPARE(setting->parentWidget(), nullptr);
    const QRect screen = m_host->OwnerWindow()->screen()->availableGeometry();
    QVERIFY((Centre(setting->geometry()) - Centre(screen)).manhattanLength() <= 2);
    // The shop window stays usable behind it.
    QVERIFY(!setting->isModal());
    QCOMPARE(QGuiApplication::modalWindow(), nullptr);
}

void DialogWindowsTest::closeAllClosesEveryWindow() {
    m_dialogs->OpenHint();
    m_dialogs->OpenExplanation();
    m_dialogs->OpenWalletSetting();
    m_dialogs->OpenExchangeMenu();
    QPointer<ui::HintWindow> hint = m_dialogs->Hint();
    QPointer<ui::ExplanationWindow> explanation = m_dialogs->Explanation();
    QPointer<ui::WalletSettingWindow> setting = m_dialogs->WalletSetting();
    QPointer<ui::ExchangeMenu> menu = m_dialogs->Exchange().Menu();
    QVERIFY(hint && explanation && setting && menu);

    m_dialogs->CloseAll();
    // The unowned window goes at once: nothing else would take it along.
    QVERIFY(setting.isNull());
    QCOMPARE(m_dialogs->Hint(), nullptr);
    QCOMPARE(m_dialogs->Explanation(), nullptr);
    QCOMPARE(m_dialogs->WalletSetting(), nullptr);
    QVERIFY(!hint || !hint->isVisible());
    QVERIFY(!explanation || !explanation->isVisible());
    QVERIFY(!menu || !menu->isVisible());
    QCOMPARE(m_host->showTrayFrame, 1);
    DeleteDiscarded();
    QVERIFY(hint.isNull());
    QVERIFY(explanation.isNull());
    // Nothing of the program is left on screen.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible() || window == m_host->OwnerWindow(),
                 qPrintable(window->objectName()));
    }
}

void DialogWindowsTest::closeAllWithNothingOpen() {
    m_dialogs->CloseAll();
    QCOMPARE(m_host->showTrayFrame, 0);
    QCOMPARE(m_dialogs->WalletSetting(), nullptr);
    // The wallet setting window can still be opened afterwards, with the shop's counts.
    m_host->ShopModel().Setting().AllKinds();
    m_dialogs->OpenWalletSetting();
    QVERIFY(m_dialogs->WalletSetting());
    QCOMPARE(
        m_dialogs->WalletSetting()->Controls().Get<QLineEdit>(QStringLiteral("Text1(2)"))->text(),
        QStringLiteral("4"));
}

QTEST_MAIN(DialogWindowsTest)
#include "dialogwindows_test.moc"
