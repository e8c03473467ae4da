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
std::vector<int> counts(const shop::Shop& model) {
    std::vector<int> counts;
    for (int k = 0; k < shop::kKindCount; ++k) {
        counts.push_back(model.wallet().count(k));
        counts.push_back(model.tray().count(k));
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
    ClickButton(explanation->ui().closeButton);
    QVERIFY(f.shown("trayPanel"));  // closing brings the tray back, with its money
    QCOMPARE(f.model().tray().count(2), 1);
    QTRY_VERIFY(!f.screen().dialogs().explanation());
}

void ShopScreenDialogsTest::setUpClosesHintAndExplanation() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(0)");
    f.click("payButton");  // nothing in the tray: too little
    f.click("explainButton");
    f.click("hintButton");
    QVERIFY(f.screen().dialogs().explanation());
    QVERIFY(f.screen().dialogs().hint());
    // The hint window opened after paying too little offers no conversion.
    ui::HintWindow* hint = f.screen().dialogs().hint();
    QVERIFY(!hint->ui().convertButton->isVisibleTo(hint));
    f.startQuestion(kJuiceCakeSocks, kRichWallet);  // a question set-up, from かえない's twin
    QVERIFY(!f.screen().dialogs().explanation());
    QVERIFY(!f.screen().dialogs().hint());
    QVERIFY(!f.shown("trayPanel"));  // the explanation's closing showed it; the set-up hid it again
}

void ShopScreenDialogsTest::exchangeWindowsLeaveTheMoneyAlone() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.putInTray({{1, 1}, {4, 2}});
    const std::vector<int> before = counts(f.model());
    ui::ExchangeWindows& exchange = f.screen().dialogs().exchange();
    for (int kind = 0; kind < 6; ++kind) {
        f.click("exchangeButton");
        QVERIFY(exchange.menu());
        exchange.menu()->onKindClicked(kind);
        ui::ExchangeWindow* window = exchange.window(kind);
        QVERIFY(window);
        for (design::ImageControl* picture : window->ui().pictures) {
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
    ui::WalletSettingWindow* setting = f.screen().dialogs().WalletSetting();
    QVERIFY(setting);
    QVERIFY(setting->isVisible());
    QVERIFY(!setting->parentWidget());  // no owner: it may fall behind the shop
    ClickButton(setting->ui().allKindsButton);
    ClickButton(setting->ui().setButton);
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
    QVERIFY(f.screen().dialogs().WalletSetting()->isVisible());
    QVERIFY(f.screen().close());
    QTest::qWait(0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
    QVERIFY(!f.screen().dialogs().WalletSetting());
}

QTEST_MAIN(ShopScreenDialogsTest)
#include "shopscreen_dialogs_test.moc"
