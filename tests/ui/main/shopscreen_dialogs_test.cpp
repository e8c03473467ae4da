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

void ClickButton(QWidget* button) {
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Every count of the wallet and the tray, to compare before and after.
std::vector<int> Counts(const shop::Shop& model) {
    std::vector<int> counts;
    for (int k = 0; k < shop::kKindCount; ++k) {
        counts.push_back(model.wallet().Count(k));
        counts.push_back(model.tray().Count(k));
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
    f.Click("goodsButton(0)");
    f.Click("hintButton");
    ui::HintWindow* hint = f.Screen().Dialogs().Hint();
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->parentWidget(), &f.Screen());
    QCOMPARE(hint->ui().amountBox->text(), QStringLiteral("105"));
    f.PutInTray({{2, 1}, {5, 1}});
    f.Click("payButton");
    QCOMPARE(f.Caption("bubbleHeading"), QStringLiteral("おつり"));
    QVERIFY(!f.Screen().Dialogs().Hint());
}

void ShopScreenDialogsTest::explanationAfterPayingTooLittle() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("goodsButton(1)");
    f.PutInTray({{2, 1}});
    f.Click("payButton");
    QVERIFY(f.Shown("explainButton"));
    QVERIFY(!f.Shown("trayPanel"));
    f.Click("explainButton");
    ui::ExplanationWindow* explanation = f.Screen().Dialogs().Explanation();
    QVERIFY(explanation);
    QVERIFY(!f.Shown("explainButton"));  // opening the window takes the button away
    QCOMPARE(explanation->ui().priceBox->text(), QStringLiteral("126"));
    QCOMPARE(explanation->ui().walletTotalBox->text(), QStringLiteral("999"));
    ClickButton(explanation->ui().closeButton);
    QVERIFY(f.Shown("trayPanel"));  // closing brings the tray back, with its money
    QCOMPARE(f.Model().tray().Count(2), 1);
    QTRY_VERIFY(!f.Screen().Dialogs().Explanation());
}

void ShopScreenDialogsTest::setUpClosesHintAndExplanation() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("goodsButton(0)");
    f.Click("payButton");  // nothing in the tray: too little
    f.Click("explainButton");
    f.Click("hintButton");
    QVERIFY(f.Screen().Dialogs().Explanation());
    QVERIFY(f.Screen().Dialogs().Hint());
    // The hint window opened after paying too little offers no conversion.
    ui::HintWindow* hint = f.Screen().Dialogs().Hint();
    QVERIFY(!hint->ui().convertButton->isVisibleTo(hint));
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);  // a question set-up, from かえない's twin
    QVERIFY(!f.Screen().Dialogs().Explanation());
    QVERIFY(!f.Screen().Dialogs().Hint());
    QVERIFY(!f.Shown("trayPanel"));  // the explanation's closing showed it; the set-up hid it again
}

void ShopScreenDialogsTest::exchangeWindowsLeaveTheMoneyAlone() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.PutInTray({{1, 1}, {4, 2}});
    const std::vector<int> before = Counts(f.Model());
    ui::ExchangeWindows& exchange = f.Screen().Dialogs().Exchange();
    for (int kind = 0; kind < 6; ++kind) {
        f.Click("exchangeButton");
        QVERIFY(exchange.Menu());
        exchange.Menu()->onKindClicked(kind);
        ui::ExchangeWindow* window = exchange.Window(kind);
        QVERIFY(window);
        for (design::ImageControl* picture : window->ui().pictures) {
            QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        }
        window->onCloseClicked();
    }
    QCOMPARE(Counts(f.Model()), before);
    QCOMPARE(f.Caption("panelTrayTotal"), QStringLiteral("520円"));
}

void ShopScreenDialogsTest::walletSettingFromTheMenu() {
    ShopScreenFixture f;
    f.Menu("walletSettingAction");
    ui::WalletSettingWindow* setting = f.Screen().Dialogs().WalletSetting();
    QVERIFY(setting);
    QVERIFY(setting->isVisible());
    QVERIFY(!setting->parentWidget());  // no owner: it may fall behind the shop
    ClickButton(setting->ui().allKindsButton);
    ClickButton(setting->ui().setButton);
    QVERIFY(!setting->isVisible());
    QCOMPARE(f.Model().walletTotal(), 999);
    // Every later question deals the set wallet, without a random draw for it.
    f.Random().Add({0.05, 0, 0.15, 0, 0.25, 0});
    f.Click("buyButton");
    QCOMPARE(f.Model().walletTotal(), 999);
    QCOMPARE(f.Image("walletCoin(2)")->picture(), StackFor(2, 4));
    QVERIFY(!f.Random().RanDry());
}

void ShopScreenDialogsTest::closingTheShopClosesEveryDialog() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("goodsButton(0)");
    f.Click("hintButton");
    f.Click("exchangeButton");
    f.Menu("walletSettingAction");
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
