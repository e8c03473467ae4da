// SPDX-License-Identifier: GPL-3.0-or-later
// The shop window with its dialog windows: which of its buttons open them, what a question set-up
// and a purchase close, and that closing the shop closes every one of them.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "dialogwindows.h"
#include "exchangemenu.h"
#include "exchangewindow.h"
#include "exchangewindows.h"
#include "explanationwindow.h"
#include "hintwindow.h"
#include "imagecontrol.h"
#include "shopscreenfixture.h"
#include "walletsettingwindow.h"

namespace {

const std::vector<int> kRichWallet{1, 4, 1, 4, 1, 4};  // 999 yen
const std::vector<int> kJuiceCakeSocks{0, 1, 6};       // 105, 126 and 945 yen

void ClickButton(QWidget* window, const design::DesignedControls& controls, const char* name) {
    QWidget* button = controls.Widget(name);
    QVERIFY2(button && window, name);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Every count of the wallet and the tray, to compare before and after.
std::vector<int> Counts(const shop::Shop& model) {
    std::vector<int> counts;
    for (int k = 0; k < shop::kKindCount; ++k) {
        counts.push_back(model.GetWallet().Count(k));
        counts.push_back(model.GetTray().Count(k));
    }
    return counts;
}

}  // namespace

class ShopScreenDialogsTest final : public QObject {
    Q_OBJECT
private slots:
    void hintOpensAndAPurchaseClosesIt();
    void explanationAfterPayingTooLittle();
    void setUpClosesHintAndExplanation();
    void exchangeWindowsLeaveTheMoneyAlone();
    void walletSettingFromTheMenu();
    void closingTheShopClosesEveryDialog();
    void walletSettingDealsWhatWasLastSet_data();
    void walletSettingDealsWhatWasLastSet();
    void walletSettingAllZeroShowsCannotBuy();
    void explanationShowsTheWalletHeldAfterSet();
    void purchaseLeavesTheExplanationOpen();
    void payingTooLittleLeavesTheHintOpen();
    void exchangeWindowOpensAfterTheMenuHasClosed();
    void exchangeWindowsStayAboveTheShop();
    void reopeningRaisesAndActivates();
    void titlesAreTheDesignedCaptions();
};

void ShopScreenDialogsTest::hintOpensAndAPurchaseClosesIt() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("Command1(0)");
    f.Click("Command4");
    ui::HintWindow* hint = f.Screen().Dialogs().Hint();
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->parentWidget(), &f.Screen());
    QCOMPARE(qobject_cast<QLineEdit*>(hint->Controls().Widget("Text1"))->text(),
             QStringLiteral("105"));
    f.PutInTray({{2, 1}, {5, 1}});
    f.Click("Comshiharai");
    QCOMPARE(f.Caption("Label4"), QStringLiteral("おつり"));
    QVERIFY(!f.Screen().Dialogs().Hint());
}

void ShopScreenDialogsTest::explanationAfterPayingTooLittle() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("Command1(1)");
    f.PutInTray({{2, 1}});
    f.Click("Comshiharai");
    QVERIFY(f.Shown("Command6"));
    QVERIFY(!f.Shown("Frame6"));
    f.Click("Command6");
    ui::ExplanationWindow* explanation = f.Screen().Dialogs().Explanation();
    QVERIFY(explanation);
    QVERIFY(!f.Shown("Command6"));  // opening the window takes the button away
    QCOMPARE(qobject_cast<QLineEdit*>(explanation->Controls().Widget("Text1"))->text(),
             QStringLiteral("126"));
    QCOMPARE(qobject_cast<QLineEdit*>(explanation->Controls().Widget("Text2"))->text(),
             QStringLiteral("999"));
    ClickButton(explanation, explanation->Controls(), "Command2");
    QVERIFY(f.Shown("Frame6"));  // closing brings the tray back, with its money
    QCOMPARE(f.Model().GetTray().Count(2), 1);
    QTRY_VERIFY(!f.Screen().Dialogs().Explanation());
}

void ShopScreenDialogsTest::setUpClosesHintAndExplanation() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, {0, 0, 1, 1, 0, 2});  // 62 yen: かえない is offered
    f.Click("Command1(0)");
    f.Click("Comshiharai");  // nothing in the tray: too little
    f.Click("Command6");
    f.Click("Command4");
    QVERIFY(f.Screen().Dialogs().Explanation());
    QVERIFY(f.Screen().Dialogs().Hint());
    // The hint window opened after paying too little offers no conversion.
    QVERIFY(!f.Screen()
                 .Dialogs()
                 .Hint()
                 ->Controls()
                 .Widget("Command1")
                 ->isVisibleTo(f.Screen().Dialogs().Hint()));
    f.ScriptQuestion(kJuiceCakeSocks, {0, 0, 0}, kRichWallet);
    f.Click("Command9");  // かえない: a question set-up
    QVERIFY(!f.Screen().Dialogs().Explanation());
    QVERIFY(!f.Screen().Dialogs().Hint());
    QVERIFY(!f.Shown("Frame6"));  // the explanation's closing showed it; the set-up hid it again
}

void ShopScreenDialogsTest::exchangeWindowsLeaveTheMoneyAlone() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.PutInTray({{1, 1}, {4, 2}});
    const std::vector<int> before = Counts(f.Model());
    ui::ExchangeWindows& exchange = f.Screen().Dialogs().Exchange();
    for (int kind = 0; kind < 6; ++kind) {
        f.Click("Command5");
        QVERIFY(exchange.Menu());
        exchange.Menu()->Command_Click(kind);
        ui::ExchangeWindow* window = exchange.Window(kind);
        QVERIFY(window);
        for (design::ImageControl* picture : window->Pictures()) {
            QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        }
        window->Command1_Click();
    }
    QCOMPARE(Counts(f.Model()), before);
    QCOMPARE(f.Caption("LabDasu"), QStringLiteral("520円"));
}

void ShopScreenDialogsTest::walletSettingFromTheMenu() {
    ShopScreenFixture f;
    f.Menu("MnuSyozi");
    ui::WalletSettingWindow* setting = f.Screen().Dialogs().WalletSetting();
    QVERIFY(setting);
    QVERIFY(setting->isVisible());
    QVERIFY(!setting->parentWidget());                      // no owner: it may fall behind the shop
    ClickButton(setting, setting->Controls(), "Command3");  // 全種
    ClickButton(setting, setting->Controls(), "Command1");  // 設定
    QVERIFY(!setting->isVisible());
    QCOMPARE(f.Model().WalletTotal(), 999);
    // Every later question deals the set wallet, without a random draw for it.
    f.Random().Add({0.05, 0, 0.15, 0, 0.25, 0});
    f.Click("Command3");
    QCOMPARE(f.Model().WalletTotal(), 999);
    QCOMPARE(f.Image("Imasaihu(2)")->picture(), StackFor(2, 4));
    QVERIFY(!f.Random().RanDry());
}

void ShopScreenDialogsTest::closingTheShopClosesEveryDialog() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("Command1(0)");
    f.Click("Command4");
    f.Click("Command5");
    f.Menu("MnuSyozi");
    QVERIFY(f.Screen().Dialogs().WalletSetting()->isVisible());
    QVERIFY(f.Screen().close());
    QTest::qWait(0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
    QVERIFY(!f.Screen().Dialogs().WalletSetting());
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
    f.Menu("MnuSyozi");
    ui::WalletSettingWindow* setting = f.Screen().Dialogs().WalletSetting();
    QVERIFY(setting);
    ClickButton(setting, setting->Controls(), "Command3");  // 全種
    ClickButton(setting, setting->Controls(), "Command1");  // 設定
    QVERIFY(!setting->isVisible());
    f.Menu("MnuSyozi");
    QCOMPARE(f.Screen().Dialogs().WalletSetting(), setting);
    QVERIFY(setting->isVisible());
    ClickButton(setting, setting->Controls(), "Command2");  // クリア
    if (closeBox) {
        QVERIFY(!setting->close());  // the close box only hides it
        QVERIFY(!setting->isVisible());
    }
    f.Random().Add({0.05, 0, 0.15, 0, 0.25, 0});
    f.Click("Command3");
    QCOMPARE(f.Model().WalletTotal(), 999);
    QVERIFY(!f.Shown("Command9"));
    QVERIFY(!f.Random().RanDry());
    // かえない is not needed, and a later question deals the same wallet again.
    f.Click("Command1(0)");
    f.PutInTray({{2, 1}, {5, 1}});
    f.Click("Comshiharai");
    f.Random().Add({0.05, 0, 0.15, 0, 0.25, 0});
    f.Click("Command3");
    QCOMPARE(f.Model().WalletTotal(), 999);
    // Reopened after its close box, the window shows the counts in force again.
    f.Menu("MnuSyozi");
    QCOMPARE(qobject_cast<QLineEdit*>(setting->Controls().Widget("Text1(2)"))->text(),
             closeBox ? QStringLiteral("4") : QStringLiteral("0"));
}

void ShopScreenDialogsTest::walletSettingAllZeroShowsCannotBuy() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    QVERIFY(!f.Shown("Command9"));
    f.Menu("MnuSyozi");
    ui::WalletSettingWindow* setting = f.Screen().Dialogs().WalletSetting();
    ClickButton(setting, setting->Controls(), "Command2");  // クリア
    ClickButton(setting, setting->Controls(), "Command1");  // 設定
    QVERIFY(f.Shown("Command9"));
    QCOMPARE(f.Model().WalletTotal(), 0);
    // The child takes the way out: a random wallet again.
    f.ScriptQuestion(kJuiceCakeSocks, {0, 0, 0}, kRichWallet);
    f.Click("Command9");
    QCOMPARE(f.Model().WalletTotal(), 999);
}

// 設定 in the middle of a question: the explanation's もっているお金 is the wallet the child now
// holds, not the one dealt before.
void ShopScreenDialogsTest::explanationShowsTheWalletHeldAfterSet() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, {0, 1, 0, 0, 0, 0});  // 100 yen
    f.Click("Command1(0)");
    f.Click("Comshiharai");  // too little
    f.Menu("MnuSyozi");
    ui::WalletSettingWindow* setting = f.Screen().Dialogs().WalletSetting();
    ClickButton(setting, setting->Controls(), "Command3");  // 全種
    ClickButton(setting, setting->Controls(), "Command1");  // 設定
    QCOMPARE(f.Model().WalletTotal(), 999);
    f.Click("Command6");
    ui::ExplanationWindow* explanation = f.Screen().Dialogs().Explanation();
    QVERIFY(explanation);
    QCOMPARE(qobject_cast<QLineEdit*>(explanation->Controls().Widget("Text2"))->text(),
             QStringLiteral("999"));
}

void ShopScreenDialogsTest::purchaseLeavesTheExplanationOpen() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("Command1(0)");
    f.Click("Comshiharai");  // too little
    f.Click("Command6");
    QVERIFY(f.Screen().Dialogs().Explanation());
    f.PutInTray({{2, 1}, {5, 1}});
    f.Click("Comshiharai");
    QCOMPARE(f.Caption("Label4"), QStringLiteral("おつり"));
    QTest::qWait(0);
    QVERIFY(f.Screen().Dialogs().Explanation());
    QVERIFY(f.Screen().Dialogs().Explanation()->isVisible());
}

void ShopScreenDialogsTest::payingTooLittleLeavesTheHintOpen() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("Command1(0)");
    f.Click("Command4");
    QVERIFY(f.Screen().Dialogs().Hint());
    f.PutInTray({{2, 1}});
    f.Click("Comshiharai");
    QCOMPARE(f.Caption("Text1"), QStringLiteral("おかねがたりません"));
    QTest::qWait(0);
    QVERIFY(f.Screen().Dialogs().Hint());
    QVERIFY(f.Screen().Dialogs().Hint()->isVisible());
}

// Records, for each exchange window shown, whether the exchange menu was still on screen.
class ShowWatcher final : public QObject {
public:
    explicit ShowWatcher(ui::ExchangeWindows& exchange) : m_exchange(exchange) {}
    std::vector<bool> menuShownAtOpening;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<ui::ExchangeWindow*>(watched)) {
            const ui::ExchangeMenu* menu = m_exchange.Menu();
            menuShownAtOpening.push_back(menu && menu->isVisible());
        }
        return false;
    }

private:
    ui::ExchangeWindows& m_exchange;
};

void ShopScreenDialogsTest::exchangeWindowOpensAfterTheMenuHasClosed() {
    ShopScreenFixture f;
    ui::ExchangeWindows& exchange = f.Screen().Dialogs().Exchange();
    ShowWatcher watcher(exchange);
    qApp->installEventFilter(&watcher);
    for (const char* button : {"Command1", "Command4"}) {
        f.Click("Command5");
        ui::ExchangeMenu* menu = exchange.Menu();
        QVERIFY(menu);
        ClickButton(menu, menu->Controls(), button);
    }
    qApp->removeEventFilter(&watcher);
    QCOMPARE(watcher.menuShownAtOpening, (std::vector<bool>{false, false}));
    QVERIFY(exchange.Window(0) && exchange.Window(0)->isVisible());
    QVERIFY(exchange.Window(3) && exchange.Window(3)->isVisible());
}

// Every exchange window is transient for the shop window, so that it stays above it.
void ShopScreenDialogsTest::exchangeWindowsStayAboveTheShop() {
    ShopScreenFixture f;
    ui::ExchangeWindows& exchange = f.Screen().Dialogs().Exchange();
    for (int kind = 0; kind < 6; ++kind) {
        f.Click("Command5");
        QVERIFY(exchange.Menu());
        exchange.Menu()->Command_Click(kind);
        ui::ExchangeWindow* window = exchange.Window(kind);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowType(), Qt::Dialog);
        QVERIFY(window->windowHandle());
        QCOMPARE(window->windowHandle()->transientParent(), f.Screen().windowHandle());
    }
}

// Opening a window that is already open brings it back to the child: raised and active.
void ShopScreenDialogsTest::reopeningRaisesAndActivates() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("Command1(0)");
    auto backToTheShop = [&] {
        f.Screen().activateWindow();
        return QTest::qWaitForWindowActive(&f.Screen());
    };
    f.Click("Command4");
    QWidget* hint = f.Screen().Dialogs().Hint();
    QVERIFY(hint);
    QVERIFY(backToTheShop());
    f.Click("Command4");
    QTRY_COMPARE(QApplication::activeWindow(), hint);

    f.Menu("MnuSyozi");
    QWidget* setting = f.Screen().Dialogs().WalletSetting();
    QVERIFY(backToTheShop());
    f.Menu("MnuSyozi");
    QTRY_COMPARE(QApplication::activeWindow(), setting);

    ui::ExchangeWindows& exchange = f.Screen().Dialogs().Exchange();
    exchange.OpenWindow(4);
    QWidget* tenYen = exchange.Window(4);
    QVERIFY(backToTheShop());
    f.Click("Command5");
    exchange.Menu()->Command_Click(4);
    QCOMPARE(exchange.Window(4), tenYen);
    QTRY_COMPARE(QApplication::activeWindow(), tenYen);
}

// Each window's title is its designed caption, as the window system gets it.
void ShopScreenDialogsTest::titlesAreTheDesignedCaptions() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("Command1(0)");
    f.Click("Comshiharai");
    f.Click("Command6");
    f.Click("Command4");
    f.Menu("MnuSyozi");
    f.Click("Command5");
    ui::DialogWindows& dialogs = f.Screen().Dialogs();
    const QList<QPair<QWidget*, QString>> windows{
        {&f.Screen(), QStringLiteral("ルスカポ")},
        {dialogs.Hint(), QStringLiteral("ヒント")},
        {dialogs.Explanation(), QStringLiteral("かいせつ")},
        {dialogs.WalletSetting(), QStringLiteral("所持金設定")},
        {dialogs.Exchange().Menu(), QStringLiteral("りょうがえ")},
    };
    for (const auto& [window, caption] : windows) {
        QVERIFY2(window && window->windowHandle(), qPrintable(caption));
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->windowHandle()->title(), caption);
    }
}

QTEST_MAIN(ShopScreenDialogsTest)
#include "shopscreen_dialogs_test.moc"
