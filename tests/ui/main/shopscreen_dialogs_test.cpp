// SPDX-License-Identifier: GPL-3.0-or-later
// The shop window with its dialog windows: which of its buttons open them, what a question set-up
// and a purchase close, and that closing the shop closes every one of them.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "designedwindow.h"
#include "dialogkeeper.h"
#include "exchangemenu.h"
#include "exchangewindow.h"
#include "explanationwindow.h"
#include "hintwindow.h"
#include "shopscreenfixture.h"
#include "ui/controls/clickablepicture.h"
#include "walletsettingwindow.h"

namespace {

const std::vector<int> kRichWallet{1, 4, 1, 4, 1, 4};  // 999 yen
const std::vector<int> kJuiceCakeSocks{0, 1, 6};       // 105, 126 and 945 yen

void clickButton(QWidget* button) {
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Every count of the wallet and the tray, to compare before and after.
std::vector<int> counts(const shop::Shop& model) {
    std::vector<int> counts;
    for (const shop::MoneyKind kind : shop::kAllKinds) {
        counts.push_back(model.wallet().count(kind));
        counts.push_back(model.tray().count(kind));
    }
    return counts;
}

// りょうがえ, then a kind in the menu: the exchange window that opened, null when none did.
ui::ExchangeWindow* openFromMenu(ShopScreenFixture& f, shop::MoneyKind kind) {
    f.click("exchangeButton");
    ui::ExchangeMenu* menu = f.screen().dialogs().exchangeMenu();
    if (!menu) {
        return nullptr;
    }
    menu->onKindClicked(kind);
    return f.screen().dialogs().exchangeWindow(kind);
}

}  // namespace

class ShopScreenDialogsTest final : public QObject {
    Q_OBJECT
private slots:
    void hintOpensAndAPurchaseClosesIt();
    void explanationAfterPayingTooLittle();
    void hintTakesTheExplainButtonAway();
    void setUpClosesHintAndExplanation();
    void exchangeWindowsLeaveTheMoneyAlone();
    void walletSettingFromTheMenu();
    void closingTheShopClosesEveryDialog();
    void walletSettingDealsWhatWasLastSet_data();
    void walletSettingDealsWhatWasLastSet();
    void walletSettingAllZeroShowsCannotBuy();
    void explanationShowsTheWalletHeldAfterSet();
    void walletSettingMidQuestionTakesTheTrayBack();
    void purchaseLeavesTheExplanationOpen();
    void payingTooLittleLeavesTheHintOpen();
    void exchangeWindowOpensAfterTheMenuHasClosed();
    void exchangeWindowsStayAboveTheShop();
    void reopeningRaisesAndActivates();
    void titlesAreTheDesignedCaptions();
    void dialogsAreMadeWhenOpened();
};

void ShopScreenDialogsTest::hintOpensAndAPurchaseClosesIt() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(0)");
    f.click("hintButton");
    ui::HintWindow* hint = f.screen().dialogs().hint();
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->parentWidget(), &f.screen());
    QCOMPARE(hint->ui().amountBox->text(), QStringLiteral("105"));
    f.putInTray({{2, 1}, {5, 1}});
    f.click("payButton");
    QCOMPARE(f.caption("bubbleHeading"), QStringLiteral("おつり"));
    QVERIFY(!f.screen().dialogs().hint());
}

void ShopScreenDialogsTest::explanationAfterPayingTooLittle() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(1)");
    f.putInTray({{2, 1}});
    f.click("payButton");
    QVERIFY(f.shown("explainButton"));
    QVERIFY(!f.shown("trayPanel"));
    f.click("explainButton");
    ui::ExplanationWindow* explanation = f.screen().dialogs().explanation();
    QVERIFY(explanation);
    QVERIFY(!f.shown("explainButton"));  // opening the window takes the button away
    QCOMPARE(explanation->ui().priceBox->text(), QStringLiteral("126"));
    QCOMPARE(explanation->ui().walletTotalBox->text(), QStringLiteral("999"));
    clickButton(explanation->ui().closeButton);
    QVERIFY(f.shown("trayPanel"));  // closing brings the tray back, with its money
    QCOMPARE(f.model().tray().count(shop::MoneyKind::coin100), 1);
    QTRY_VERIFY(!f.screen().dialogs().explanation());
}

void ShopScreenDialogsTest::hintTakesTheExplainButtonAway() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(1)");
    f.putInTray({{2, 1}});
    f.click("payButton");
    QVERIFY(f.shown("explainButton"));
    f.click("hintButton");
    QVERIFY(f.screen().dialogs().hint());
    QVERIFY(!f.shown("explainButton"));
    QVERIFY(!f.shown("trayPanel"));  // only the explanation's closing brings the tray back
}

void ShopScreenDialogsTest::setUpClosesHintAndExplanation() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, {0, 0, 1, 1, 0, 2});  // 62 yen: かえない is offered
    f.click("goodsButton(0)");
    f.click("payButton");  // nothing in the tray: too little
    f.click("explainButton");
    f.click("hintButton");
    QVERIFY(f.screen().dialogs().explanation());
    QVERIFY(f.screen().dialogs().hint());
    // The hint window opened after paying too little offers no conversion.
    ui::HintWindow* hint = f.screen().dialogs().hint();
    QVERIFY(!hint->ui().convertButton->isVisibleTo(hint));
    f.scriptQuestion(kJuiceCakeSocks, {0, 0, 0}, kRichWallet);
    f.click("cannotBuyButton");  // かえない: a question set-up
    QVERIFY(!f.screen().dialogs().explanation());
    QVERIFY(!f.screen().dialogs().hint());
    QVERIFY(!f.shown("trayPanel"));  // the explanation's closing showed it; the set-up hid it again
}

void ShopScreenDialogsTest::exchangeWindowsLeaveTheMoneyAlone() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.putInTray({{1, 1}, {4, 2}});
    const std::vector<int> before = counts(f.model());
    for (const shop::MoneyKind kind : ui::kExchangeKinds) {
        ui::ExchangeWindow* window = openFromMenu(f, kind);
        QVERIFY(window);
        for (design::ClickablePicture* picture : window->ui().pictures) {
            QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        }
        window->onCloseClicked();
    }
    QCOMPARE(counts(f.model()), before);
    QCOMPARE(f.caption("panelTrayTotal"), QStringLiteral("520円"));
}

void ShopScreenDialogsTest::walletSettingFromTheMenu() {
    ShopScreenFixture f;
    f.menu("walletSettingAction");
    ui::WalletSettingWindow* setting = f.screen().dialogs().walletSetting();
    QVERIFY(setting);
    QVERIFY(setting->isVisible());
    QVERIFY(!setting->parentWidget());  // no owner: it may fall behind the shop
    clickButton(setting->ui().allKindsButton);
    clickButton(setting->ui().setButton);
    QVERIFY(!setting->isVisible());
    QCOMPARE(f.model().walletTotal(), 999);
    // Every later question deals the set wallet, without a random draw for it.
    f.random().add({0.05, 0, 0.15, 0, 0.25, 0});
    f.click("buyButton");
    QCOMPARE(f.model().walletTotal(), 999);
    QCOMPARE(f.image("walletCoin(2)")->picture(), stackFor(2, 4));
    QVERIFY(!f.random().ranDry());
}

void ShopScreenDialogsTest::closingTheShopClosesEveryDialog() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(0)");
    f.click("hintButton");
    f.click("exchangeButton");
    f.menu("walletSettingAction");
    QVERIFY(f.screen().dialogs().walletSetting()->isVisible());
    QVERIFY(f.screen().close());
    QTest::qWait(0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
    QVERIFY(!f.screen().dialogs().walletSetting());
}

void ShopScreenDialogsTest::walletSettingDealsWhatWasLastSet_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("closed by the close box") << true;
    QTest::newRow("left open") << false;
}

// 全種, 設定, reopen, クリア, close box (or none), か　う: the question deals the set 999 yen, not
// the cleared counts that were never set.
void ShopScreenDialogsTest::walletSettingDealsWhatWasLastSet() {
    QFETCH(bool, closeBox);
    ShopScreenFixture f;
    f.menu("walletSettingAction");
    ui::WalletSettingWindow* setting = f.screen().dialogs().walletSetting();
    QVERIFY(setting);
    clickButton(setting->ui().allKindsButton);
    clickButton(setting->ui().setButton);
    QVERIFY(!setting->isVisible());
    f.menu("walletSettingAction");
    QCOMPARE(f.screen().dialogs().walletSetting(), setting);
    QVERIFY(setting->isVisible());
    clickButton(setting->ui().clearButton);
    if (closeBox) {
        setting->close();
        QVERIFY(!setting->isVisible());
    }
    f.random().add({0.05, 0, 0.15, 0, 0.25, 0});
    f.click("buyButton");
    QCOMPARE(f.model().walletTotal(), 999);
    QVERIFY(!f.shown("cannotBuyButton"));
    QVERIFY(!f.random().ranDry());
    // かえない is not needed, and a later question deals the same wallet again.
    f.click("goodsButton(0)");
    f.putInTray({{2, 1}, {5, 1}});
    f.click("payButton");
    f.random().add({0.05, 0, 0.15, 0, 0.25, 0});
    f.click("buyButton");
    QCOMPARE(f.model().walletTotal(), 999);
    // Reopened after its close box, the window shows the counts in force again.
    f.menu("walletSettingAction");
    QCOMPARE(setting->ui().countBoxes[2]->text(),
             closeBox ? QStringLiteral("4") : QStringLiteral("0"));
}

void ShopScreenDialogsTest::walletSettingAllZeroShowsCannotBuy() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    QVERIFY(!f.shown("cannotBuyButton"));
    f.menu("walletSettingAction");
    ui::WalletSettingWindow* setting = f.screen().dialogs().walletSetting();
    clickButton(setting->ui().clearButton);
    clickButton(setting->ui().setButton);
    QVERIFY(f.shown("cannotBuyButton"));
    QCOMPARE(f.model().walletTotal(), 0);
    // The child takes the way out: a random wallet again.
    f.scriptQuestion(kJuiceCakeSocks, {0, 0, 0}, kRichWallet);
    f.click("cannotBuyButton");
    QCOMPARE(f.model().walletTotal(), 999);
}

// 設定 in the middle of a question: the explanation's もっているお金 is the wallet the child now
// holds, not the one dealt before.
void ShopScreenDialogsTest::explanationShowsTheWalletHeldAfterSet() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, {0, 1, 0, 0, 0, 0});  // 100 yen
    f.click("goodsButton(0)");
    f.click("payButton");  // too little
    f.menu("walletSettingAction");
    ui::WalletSettingWindow* setting = f.screen().dialogs().walletSetting();
    clickButton(setting->ui().allKindsButton);
    clickButton(setting->ui().setButton);
    QCOMPARE(f.model().walletTotal(), 999);
    f.click("explainButton");
    ui::ExplanationWindow* explanation = f.screen().dialogs().explanation();
    QVERIFY(explanation);
    QCOMPARE(explanation->ui().walletTotalBox->text(), QStringLiteral("999"));
}

// 設定 in the middle of a question: the money in the tray goes back to the wallet before the set
// wallet replaces it. The screen never shows more money than was set, and クリア makes nothing
// vanish.
void ShopScreenDialogsTest::walletSettingMidQuestionTakesTheTrayBack() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(0)");
    f.putInTray({{2, 2}});
    QVERIFY(f.image("trayCoin(2)")->hasPicture());
    f.menu("walletSettingAction");
    ui::WalletSettingWindow* setting = f.screen().dialogs().walletSetting();
    clickButton(setting->ui().allKindsButton);
    clickButton(setting->ui().setButton);
    QCOMPARE(f.model().walletTotal(), 999);
    QCOMPARE(f.model().trayTotal(), 0);
    QVERIFY(!f.image("trayCoin(2)")->hasPicture());
    QCOMPARE(f.image("walletCoin(2)")->picture(), stackFor(2, 4));
    f.click("clearButton");
    QCOMPARE(f.model().walletTotal(), 999);
    QCOMPARE(f.model().trayTotal(), 0);
}

void ShopScreenDialogsTest::purchaseLeavesTheExplanationOpen() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(0)");
    f.click("payButton");  // too little
    f.click("explainButton");
    QVERIFY(f.screen().dialogs().explanation());
    f.putInTray({{2, 1}, {5, 1}});
    f.click("payButton");
    QCOMPARE(f.caption("bubbleHeading"), QStringLiteral("おつり"));
    QTest::qWait(0);
    QVERIFY(f.screen().dialogs().explanation());
    QVERIFY(f.screen().dialogs().explanation()->isVisible());
}

void ShopScreenDialogsTest::payingTooLittleLeavesTheHintOpen() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(0)");
    f.click("hintButton");
    QVERIFY(f.screen().dialogs().hint());
    f.putInTray({{2, 1}});
    f.click("payButton");
    QCOMPARE(f.caption("sentenceBox"), QStringLiteral("おかねがたりません"));
    QTest::qWait(0);
    QVERIFY(f.screen().dialogs().hint());
    QVERIFY(f.screen().dialogs().hint()->isVisible());
}

// Records, for each exchange window shown, whether the exchange menu was still on screen.
class ShowWatcher final : public QObject {
public:
    explicit ShowWatcher(const ui::DialogKeeper& dialogs) : m_dialogs(dialogs) {}
    std::vector<bool> menuShownAtOpening;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<ui::ExchangeWindow*>(watched)) {
            const ui::ExchangeMenu* menu = m_dialogs.exchangeMenu();
            menuShownAtOpening.push_back(menu && menu->isVisible());
        }
        return false;
    }

private:
    const ui::DialogKeeper& m_dialogs;
};

void ShopScreenDialogsTest::exchangeWindowOpensAfterTheMenuHasClosed() {
    ShopScreenFixture f;
    const ui::DialogKeeper& dialogs = f.screen().dialogs();
    ShowWatcher watcher(dialogs);
    qApp->installEventFilter(&watcher);
    for (const shop::MoneyKind kind : {shop::MoneyKind::note1000, shop::MoneyKind::coin50}) {
        f.click("exchangeButton");
        ui::ExchangeMenu* menu = dialogs.exchangeMenu();
        QVERIFY(menu);
        clickButton(menu->ui().kindButton(kind));
    }
    qApp->removeEventFilter(&watcher);
    QCOMPARE(watcher.menuShownAtOpening, (std::vector<bool>{false, false}));
    for (const shop::MoneyKind kind : {shop::MoneyKind::note1000, shop::MoneyKind::coin50}) {
        QVERIFY(dialogs.exchangeWindow(kind) && dialogs.exchangeWindow(kind)->isVisible());
    }
}

// Every exchange window is transient for the shop window, so that it stays above it.
void ShopScreenDialogsTest::exchangeWindowsStayAboveTheShop() {
    ShopScreenFixture f;
    for (const shop::MoneyKind kind : ui::kExchangeKinds) {
        ui::ExchangeWindow* window = openFromMenu(f, kind);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowType(), Qt::Dialog);
        QVERIFY(window->windowHandle());
        QCOMPARE(window->windowHandle()->transientParent(), f.screen().windowHandle());
    }
}

// Opening a window that is already open brings it back to the child: raised and active.
void ShopScreenDialogsTest::reopeningRaisesAndActivates() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(0)");
    auto backToTheShop = [&] {
        f.screen().activateWindow();
        return QTest::qWaitForWindowActive(&f.screen());
    };
    f.click("hintButton");
    QWidget* hint = f.screen().dialogs().hint();
    QVERIFY(hint);
    QVERIFY(backToTheShop());
    f.click("hintButton");
    QTRY_COMPARE(QApplication::activeWindow(), hint);

    f.menu("walletSettingAction");
    QWidget* setting = f.screen().dialogs().walletSetting();
    QVERIFY(backToTheShop());
    f.menu("walletSettingAction");
    QTRY_COMPARE(QApplication::activeWindow(), setting);

    f.screen().dialogs().openExchangeWindow(shop::MoneyKind::coin10);
    QWidget* tenYen = f.screen().dialogs().exchangeWindow(shop::MoneyKind::coin10);
    QVERIFY(backToTheShop());
    QCOMPARE(openFromMenu(f, shop::MoneyKind::coin10), tenYen);
    QTRY_COMPARE(QApplication::activeWindow(), tenYen);
}

// Each window's title is its designed caption, as the window system gets it.
void ShopScreenDialogsTest::titlesAreTheDesignedCaptions() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(0)");
    f.click("payButton");
    f.click("explainButton");
    f.click("hintButton");
    f.menu("walletSettingAction");
    f.click("exchangeButton");
    ui::DialogKeeper& dialogs = f.screen().dialogs();
    const QList<QPair<QWidget*, QString>> windows{
        {&f.screen(), QStringLiteral("ルスカポ")},
        {dialogs.hint(), QStringLiteral("ヒント")},
        {dialogs.explanation(), QStringLiteral("かいせつ")},
        {dialogs.walletSetting(), QStringLiteral("所持金設定")},
        {dialogs.exchangeMenu(), QStringLiteral("りょうがえ")},
    };
    for (const auto& [window, caption] : windows) {
        QVERIFY2(window && window->windowHandle(), qPrintable(caption));
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->windowHandle()->title(), caption);
    }
}

// The dialog windows the shop window owns.
int ownedDialogs(const ui::ShopScreen& screen) {
    return static_cast<int>(
        screen.findChildren<ui::DesignedWindow*>(Qt::FindDirectChildrenOnly).size());
}

// A dialog window exists only while it is open: none is made before the child asks for it, and
// one that closes is deleted.
void ShopScreenDialogsTest::dialogsAreMadeWhenOpened() {
    shop::ScriptedRandom random;
    speech::RecordingSpeaker speaker;
    ui::ShopScreen screen(random, speaker, QString());
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTest::qWait(100);
    QCOMPARE(ownedDialogs(screen), 0);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!qobject_cast<ui::DesignedWindow*>(window), qPrintable(window->objectName()));
    }

    screen.dialogs().openExchangeMenu();
    QCOMPARE(ownedDialogs(screen), 1);
    // Choosing a kind closes the menu, which goes, and opens the window of that kind.
    screen.dialogs().exchangeMenu()->onKindClicked(shop::MoneyKind::note1000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ownedDialogs(screen), 1);
    QPointer<ui::ExchangeWindow> window =
        screen.dialogs().exchangeWindow(shop::MoneyKind::note1000);
    QVERIFY(window && window->isVisible());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    QCOMPARE(ownedDialogs(screen), 0);
}

QTEST_MAIN(ShopScreenDialogsTest)
#include "shopscreen_dialogs_test.moc"
