// SPDX-License-Identifier: GPL-3.0-or-later
// The keeper of the shop window's dialog windows: where each window opens, that an open window is
// brought to the front rather than loaded twice, that a closed window is gone and a hidden one
// comes back as the child left it, the closing by the question set-up and the purchase, the
// closing of every window when the shop closes, and what it passes on to the shop window.

#include "dialogkeeper.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "designedwindow.h"
#include "exchangemenu.h"
#include "exchangewindow.h"
#include "explanationwindow.h"
#include "hintwindow.h"
#include "testshop.h"
#include "ui/controls/clickablepicture.h"
#include "walletsettingwindow.h"

namespace {

void deleteDiscarded() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPoint centre(const QRect& rect) {
    return rect.center();
}

QString rectText(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// What a window shows and offers, control by control: what the child can see or change in it.
QStringList describe(const QWidget& window) {
    QStringList lines{
        QStringLiteral("%1 %2 %3")
            .arg(window.objectName(), window.windowTitle(), rectText(window.geometry()))};
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        QString line = QStringLiteral("%1 %2 %3 visible %4 enabled %5")
                           .arg(QLatin1String(control->metaObject()->className()),
                                control->objectName(), rectText(control->geometry()))
                           .arg(control->isVisibleTo(&window))
                           .arg(control->isEnabled());
        if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
            line += QStringLiteral(" text %1 selected %2 cursor %3 undo %4 redo %5 modified %6")
                        .arg(box->text(), box->selectedText())
                        .arg(box->cursorPosition())
                        .arg(box->isUndoAvailable())
                        .arg(box->isRedoAvailable())
                        .arg(box->isModified());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            line += QStringLiteral(" text %1 down %2").arg(button->text()).arg(button->isDown());
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            line += QStringLiteral(" text %1").arg(label->text());
        } else if (const auto* picture = qobject_cast<const design::ClickablePicture*>(control)) {
            line += QStringLiteral(" framed %1 picture %2")
                        .arg(picture->isFramed())
                        .arg(picture->hasPicture());
        }
        lines << line;
    }
    return lines;
}

// Makes the window the active one, as the child's click would, and waits for its focus to settle.
QString activate(QWidget* window) {
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; })) {
        return QStringLiteral("never active");
    }
    QTest::qWait(0);
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("no focus");
}

QImage grabbed(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The windows a reopening test plays with, each opened by its keeper.
enum class KeptWindow {
    hint,
    explanation,
    exchangeMenu,
    exchange1000,
    exchange50,
    exchange5,
    walletSetting
};

ui::DesignedWindow* openKept(ui::DialogKeeper& dialogs, KeptWindow which) {
    switch (which) {
        case KeptWindow::hint:
            dialogs.openHint();
            return dialogs.hint();
        case KeptWindow::explanation:
            dialogs.openExplanation();
            return dialogs.explanation();
        case KeptWindow::exchangeMenu:
            dialogs.openExchangeMenu();
            return dialogs.exchangeMenu();
        case KeptWindow::exchange1000:
            dialogs.openExchangeWindow(shop::MoneyKind::note1000);
            return dialogs.exchangeWindow(shop::MoneyKind::note1000);
        case KeptWindow::exchange50:
            dialogs.openExchangeWindow(shop::MoneyKind::coin50);
            return dialogs.exchangeWindow(shop::MoneyKind::coin50);
        case KeptWindow::exchange5:
            dialogs.openExchangeWindow(shop::MoneyKind::coin5);
            return dialogs.exchangeWindow(shop::MoneyKind::coin5);
        case KeptWindow::walletSetting:
            dialogs.openWalletSetting();
            return dialogs.walletSetting();
    }
    return nullptr;
}

// How the window closes before it opens again.
using CloseStep = std::function<void(ui::DesignedWindow*, ui::DialogKeeper&)>;

void clickOn(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// Everything a child can change in the window: frames, typed amounts, the focus and the place.
void play(ui::DesignedWindow* window) {
    activate(window);
    for (auto* picture : window->findChildren<design::ClickablePicture*>()) {
        if (picture->isVisible() && picture->objectName().endsWith(QLatin1String("(0)"))) {
            clickOn(picture);
        }
    }
    if (auto* hint = qobject_cast<ui::HintWindow*>(window)) {
        hint->ui().amountBox->setFocus();
        QTest::keyClicks(hint->ui().amountBox, QStringLiteral("7"));
        clickOn(hint->ui().convertButton);
        QTest::keyClick(hint->ui().amountBox, Qt::Key_Backspace);
    }
    if (QWidget* focus = QApplication::focusWidget()) {
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    window->move(window->pos() + QPoint(40, 30));
}

}  // namespace

Q_DECLARE_METATYPE(KeptWindow)
Q_DECLARE_METATYPE(CloseStep)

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
    void closingDeletesOrHides_data();
    void closingDeletesOrHides();

private:
    // Opens the window again and compares it with one that a keeper of its own makes now.
    void compareWithANewOne(KeptWindow which);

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
    // Opened again before the closed one is deleted: a new window, on the current price.
    QVERIFY(m_host->setPrice(300));
    m_dialogs->openHint();
    ui::HintWindow* second = m_dialogs->hint();
    QVERIFY(first && second && second != first);
    QCOMPARE(m_host->owner()->findChildren<ui::HintWindow*>().size(), 2);
    deleteDiscarded();
    QVERIFY(first.isNull());
    QCOMPARE(m_dialogs->hint(), second);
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
    // A purchase closes the hint window only.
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
    // A 50-yen window hidden by its とじる is closed with the others.
    m_dialogs->openExchangeWindow(shop::MoneyKind::coin50);
    QPointer<ui::ExchangeWindow> hidden = m_dialogs->exchangeWindow(shop::MoneyKind::coin50);
    clickOn(hidden->ui().closeButton);
    QVERIFY(hidden && hidden->isHidden());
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
    QCOMPARE(m_dialogs->exchangeWindow(shop::MoneyKind::coin50), nullptr);
    deleteDiscarded();
    QVERIFY(hint.isNull());
    QVERIFY(explanation.isNull());
    QVERIFY(menu.isNull());
    QVERIFY(hidden.isNull());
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

void DialogKeeperTest::closingDeletesOrHides_data() {
    QTest::addColumn<KeptWindow>("which");
    QTest::addColumn<CloseStep>("close");
    QTest::addColumn<bool>("payTooLittle");
    QTest::addColumn<bool>("hidden");  // only hidden, to come back as the child left it

    const CloseStep closeBox = [](ui::DesignedWindow* window, ui::DialogKeeper&) {
        window->windowHandle()->close();
    };
    const CloseStep closeButton = [](ui::DesignedWindow* window, ui::DialogKeeper&) {
        clickOn(window->findChild<QWidget*>(QStringLiteral("closeButton")));
    };
    const CloseStep escape = [](ui::DesignedWindow* window, ui::DialogKeeper&) {
        activate(window);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    };
    const CloseStep questionSetUp = [](ui::DesignedWindow*, ui::DialogKeeper& dialogs) {
        dialogs.closeHint();
        dialogs.closeExplanation();
    };
    const CloseStep choice = [](ui::DesignedWindow* window, ui::DialogKeeper&) {
        static_cast<ui::ExchangeMenu*>(window)->onKindClicked(shop::MoneyKind::coin10);
    };
    const CloseStep closeAll = [](ui::DesignedWindow*, ui::DialogKeeper& dialogs) {
        dialogs.closeAll();
    };
    QTest::newRow("hint, とじる") << KeptWindow::hint << closeButton << false << false;
    QTest::newRow("hint, Esc, paid too little") << KeptWindow::hint << escape << true << false;
    QTest::newRow("hint, question set-up") << KeptWindow::hint << questionSetUp << false << false;
    QTest::newRow("explanation, とじる, paid too little")
        << KeptWindow::explanation << closeButton << true << false;
    QTest::newRow("explanation, close box")
        << KeptWindow::explanation << closeBox << false << false;
    QTest::newRow("explanation, question set-up")
        << KeptWindow::explanation << questionSetUp << true << false;
    QTest::newRow("exchange menu, close box")
        << KeptWindow::exchangeMenu << closeBox << false << false;
    QTest::newRow("exchange menu, a kind chosen")
        << KeptWindow::exchangeMenu << choice << false << false;
    QTest::newRow("1000 yen, とじる") << KeptWindow::exchange1000 << closeButton << false << false;
    QTest::newRow("50 yen, とじる") << KeptWindow::exchange50 << closeButton << false << true;
    QTest::newRow("50 yen, close box") << KeptWindow::exchange50 << closeBox << false << false;
    QTest::newRow("5 yen, とじる") << KeptWindow::exchange5 << closeButton << false << true;
    QTest::newRow("5 yen, Esc") << KeptWindow::exchange5 << escape << false << false;
    QTest::newRow("5 yen, closing the shop") << KeptWindow::exchange5 << closeAll << false << false;
    QTest::newRow("wallet setting, close box")
        << KeptWindow::walletSetting << closeBox << false << true;
}

// A window that closes is deleted, and the next opening shows and offers exactly what a new
// window made for the question of the moment does, whatever the child did in the old one. A
// window that only hides comes back as it was.
void DialogKeeperTest::closingDeletesOrHides() {
    QFETCH(KeptWindow, which);
    QFETCH(CloseStep, close);
    QFETCH(bool, payTooLittle);
    QFETCH(bool, hidden);
    // A steady cursor, so that the pictures do not depend on the moment of the grab.
    QApplication::setCursorFlashTime(0);

    QVERIFY(m_host->setPrice(120));
    QPointer<ui::DesignedWindow> old = openKept(*m_dialogs, which);
    QVERIFY(old);
    const QStringList asMade = describe(*old);
    play(old);
    QVERIFY2(describe(*old) != asMade, "the child changed nothing");
    close(old, *m_dialogs);
    QVERIFY(old && old->isHidden());
    const QStringList asLeft = describe(*old);
    deleteDiscarded();
    QCOMPARE(old.isNull(), !hidden);
    // The question moves on while the window is closed.
    QVERIFY(m_host->setPrice(1234));
    if (payTooLittle) {
        m_host->payTooLittle();
    }

    if (hidden) {
        ui::DesignedWindow* reopened = openKept(*m_dialogs, which);
        QCOMPARE(reopened, old.data());
        QVERIFY(reopened->isVisible());
        QCOMPARE(describe(*reopened), asLeft);
        return;
    }
    compareWithANewOne(which);
}

void DialogKeeperTest::compareWithANewOne(KeptWindow which) {
    // The yardstick: a window made now by a keeper of its own, looked at alone.
    QString madeFocus;
    QImage madeLook;
    QStringList madeState;
    {
        ui::DialogKeeper newKeeper(m_host->shop(), m_host->owner());
        std::unique_ptr<ui::DesignedWindow> made(openKept(newKeeper, which));
        QVERIFY(made);
        madeFocus = activate(made.get());
        madeLook = grabbed(made.get());
        madeState = describe(*made);
    }

    ui::DesignedWindow* reopened = openKept(*m_dialogs, which);
    QVERIFY(reopened);
    QCOMPARE(activate(reopened), madeFocus);
    QCOMPARE(describe(*reopened), madeState);
    QVERIFY(grabbed(reopened) == madeLook);
}

QTEST_MAIN(DialogKeeperTest)
#include "dialogkeeper_test.moc"
