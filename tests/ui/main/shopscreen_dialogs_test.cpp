// SPDX-License-Identifier: GPL-3.0-or-later
// The shop window with its dialog windows: which of its buttons open them, what a question set-up
// and a purchase close, and that closing the shop closes every one of them.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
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
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);  // a question set-up, from かえない's twin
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

QTEST_MAIN(ShopScreenDialogsTest)
#include "shopscreen_dialogs_test.moc"
