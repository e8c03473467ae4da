// The shop window: its design, start-up, the question flow, the panels, paying and the menus.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "imagecontrol.h"
#include "shop/goods.h"
#include "shopscreenfixture.h"

namespace {

std::vector<std::string> Said(std::initializer_list<const char*> sentences) {
    return {sentences.begin(), sentences.end()};
}

// Which of the question's controls are shown or enabled, in the columns of the state table.
struct ScreenState {
    bool goodsArea, allGoodsEnabled, payEnabled, rechoose, other, wallet, tray, buy, again;
    friend bool operator==(const ScreenState&, const ScreenState&) = default;
};

ScreenState Read(const ShopScreenFixture& f) {
    // Whether a hidden button is enabled does not matter: the child cannot reach it.
    const bool goodsArea = f.Shown("goodsPanel");
    const bool wallet = f.Shown("walletFrame") && f.Shown("walletPanel");
    return {goodsArea,
            goodsArea && f.Enabled("goodsButton(0)") && f.Enabled("goodsButton(1)") &&
                f.Enabled("goodsButton(2)"),
            wallet && f.Enabled("payButton"),
            f.Shown("rechooseButton"),
            f.Shown("otherGoodsButton"),
            wallet,
            f.Shown("trayPanel"),
            f.Shown("buyButton"),
            f.Shown("againButton")};
}

char* Describe(const ScreenState& s) {
    return QTest::toString(QStringLiteral("goods %1 all-enabled %2 pay %3 rechoose %4 other %5 "
                                          "wallet %6 tray %7 buy %8 again %9")
                               .arg(s.goodsArea)
                               .arg(s.allGoodsEnabled)
                               .arg(s.payEnabled)
                               .arg(s.rechoose)
                               .arg(s.other)
                               .arg(s.wallet)
                               .arg(s.tray)
                               .arg(s.buy)
                               .arg(s.again));
}

const std::vector<int> kRichWallet{1, 4, 1, 4, 1, 4};  // 999 yen
const std::vector<int> kJuiceCakeSocks{0, 1, 6};       // 105, 126 and 945 yen at the lowest draw

}  // namespace

Q_DECLARE_METATYPE(ScreenState)

class ShopScreenTest final : public QObject {
    Q_OBJECT
private slots:
    void welcomeState();
    void designedGeometry_data();
    void designedGeometry();
    void stackingFollowsTheDesign();
    void menuTree();
    void stateTable_data();
    void stateTable();
    void goodsButtonSaysThePrice();
    void notEnough();
    void tooMuch();
    void acceptedWithChange();
    void seriesEndsAfterTenPlaces();
    void seriesEndsSoonerAfterPaymentsTooSmall();
    void moreAfterSeriesEnd();
    void trayTooltips();
    void walletTooltipsAndTotalCaption();
    void clearRestoresQuestionStart();
    void stackImagesTakeTheirPictureSize();
    void cannotBuyAndRechooseSignals();
    void taxMenuKeepsShownPrices();
    void levelMenu();
    void accessibleTexts();
    void helpKeyOpensTheHelpFile();
    void keyboardOnlyQuestion();
};

void ShopScreenTest::welcomeState() {
    ShopScreenFixture f;
    QCOMPARE(f.Screen().windowTitle(), QStringLiteral("ルスカポ"));
    QCOMPARE(f.Caption("sentenceBox"), QStringLiteral("いらっしゃいませ"));
    QCOMPARE(f.Speaker().Sentences(), Said({"いらっしゃいませ"}));
    QCOMPARE(f.Speaker().BringToFrontCount(), 1);
    QCOMPARE(f.Caption("bubbleHeading"), QStringLiteral("ようこそ"));
    QCOMPARE(f.Caption("bubbleAmount"), QStringLiteral("0円"));
    for (const char* hidden : {"goodsPanel", "walletFrame", "walletPanel", "trayPanel",
                               "pricePanel", "againButton", "explainButton", "cannotBuyButton"}) {
        QVERIFY2(!f.Shown(hidden), hidden);
    }
    QVERIFY(f.Shown("buyButton"));
    for (int k = 0; k < 7; ++k) {
        QVERIFY(!f.Image(QStringLiteral("trayCoin(%1)").arg(k))->hasPicture());
    }
    for (int k = 0; k < 10; ++k) {
        QVERIFY(!f.Image(QStringLiteral("listPlace(%1)").arg(k))->hasPicture());
    }
    QCOMPARE(f.Model().state().cheapestPrice, 63);
    QCOMPARE(f.Model().state().priceStep, 10);
    QVERIFY(f.Model().state().taxOn);
    QCOMPARE(f.Screen().HelpFile(), QStringLiteral("/nonexistent/ruskapo.chm"));
}

void ShopScreenTest::designedGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Twips of the design divided by fifteen, relative to the container.
    QTest::newRow("trayPanel") << "trayPanel" << QRect(24, 8, 577, 137);
    QTest::newRow("speechBalloon") << "speechBalloon" << QRect(0, 96, 209, 265);
    QTest::newRow("sentenceBox") << "sentenceBox" << QRect(16, 72, 153, 121);
    QTest::newRow("buyButton") << "buyButton" << QRect(56, 288, 81, 49);
    QTest::newRow("explainButton") << "explainButton" << QRect(56, 288, 81, 49);
    QTest::newRow("cannotBuyButton") << "cannotBuyButton" << QRect(96, 376, 97, 25);
    QTest::newRow("goodsPanel") << "goodsPanel" << QRect(88, 368, 337, 161);
    QTest::newRow("goodsButton(2)") << "goodsButton(2)" << QRect(232, 40, 97, 89);
    QTest::newRow("goodsPrice(0)") << "goodsPrice(0)" << QRect(0, 136, 49, 17);
    QTest::newRow("counterScene") << "counterScene" << QRect(128, 16, 681, 505);
    QTest::newRow("bubbleAmount") << "bubbleAmount" << QRect(336, 176, 209, 49);
    QTest::newRow("helpersFrame") << "helpersFrame" << QRect(480, 8, 113, 97);
    QTest::newRow("the wallet panel takes the texture's size")
        << "walletPanel" << QRect(440, 256, 289, 290);
    QTest::newRow("payButton") << "payButton" << QRect(192, 8, 89, 25);
    QTest::newRow("walletFrame") << "walletFrame" << QRect(448, 296, 273, 241);
    QTest::newRow("pricePanel") << "pricePanel" << QRect(216, 224, 161, 129);
    QTest::newRow("panelTrayTotal") << "panelTrayTotal" << QRect(32, 32, 113, 33);
    QTest::newRow("purchaseList") << "purchaseList" << QRect(736, 16, 57, 497);
    QTest::newRow("listPlace(9)") << "listPlace(9)" << QRect(8, 448, 41, 41);
    QTest::newRow("stretched note in the tray") << "trayCoin(0)" << QRect(8, 16, 131, 61);
}

void ShopScreenTest::designedGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    ShopScreenFixture f;
    QCOMPARE(f.Control(name)->geometry(), pixels);
    // The designed client area lies wholly below the menu bar.
    QWidget* client = f.Screen().centralWidget();
    QCOMPARE(client->size(), QSize(795, 554));
    QVERIFY(client->geometry().top() >= f.Screen().menuBar()->geometry().bottom());
    QVERIFY(!f.Screen().isMaximized());
    QCOMPARE(f.Screen().minimumSize(), f.Screen().maximumSize());
}

void ShopScreenTest::stackingFollowsTheDesign() {
    ShopScreenFixture f;
    auto above = [&](const char* upper, const char* lower) {
        const QObjectList& siblings = f.Control(upper)->parentWidget()->children();
        return siblings.indexOf(f.Control(upper)) > siblings.indexOf(f.Control(lower));
    };
    QVERIFY(above("buyButton", "explainButton"));  // the first of a shared spot lies on top
    QVERIFY(above("rechooseButton", "otherGoodsButton"));
    QVERIFY(above("pricePanel", "counterScene"));  // the price panel pops up over the counter
    QVERIFY(above("walletFrame", "walletPanel"));  // the wallet lies on its texture
    QVERIFY(above("cannotBuyButton", "goodsPanel"));
    QVERIFY(above("goodsButton(0)", "goodsPrice(0)"));  // labels beneath buttons of their container
    QVERIFY(above("exchangeButton", "helpersFrame"));
    QVERIFY(above("walletCoin(5)", "walletCoin(3)"));
    QVERIFY(above("trayCoin(5)", "trayCoin(6)"));
}

void ShopScreenTest::menuTree() {
    ShopScreenFixture f;
    QStringList headings;
    for (QAction* action : f.Screen().menuBar()->actions()) {
        headings << action->text();
    }
    QCOMPARE(headings, QStringList({"レベル", "設定", "ヘルプ"}));
    QVERIFY(f.MenuEntry("step10Action")->isChecked());
    QVERIFY(!f.MenuEntry("step100Action")->isChecked());
    QVERIFY(f.MenuEntry("taxAction")->isChecked());
    QVERIFY(!f.MenuEntry("moneyHelpAction")->isChecked());
    QVERIFY(f.MenuEntry("levelSeparator1")->isSeparator());
    QVERIFY(f.MenuEntry("levelSeparator2")->isSeparator());
    QVERIFY(!f.MenuEntry("helpAction")->isEnabled());
    QCOMPARE(f.MenuEntry("helpAction")->text(), QStringLiteral("ルスカポのヘルプ"));
    QCOMPARE(f.MenuEntry("walletSettingAction")->text(), QStringLiteral("所持金"));
}

void ShopScreenTest::stateTable_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<ScreenState>("expected");
    const ScreenState welcome{false, false, false, false, false, false, false, true, false};
    const ScreenState choosing{true, true, false, false, false, true, false, false, false};
    const ScreenState chosen{true, false, true, true, false, true, false, false, false};
    const ScreenState choosingAgain{true, true, false, false, true, true, false, false, false};
    const ScreenState paid{false, false, false, false, false, false, false, true, false};
    // Steps: "kau" starts a rich question; "goodsN" presses goods button N; "rechoose", "other",
    // "coin" (a 100-yen coin into the tray), "pay" (pays the juice exactly), "payShort".
    QTest::newRow("welcome") << QStringList{} << welcome;
    QTest::newRow("welcome -> choosing") << QStringList{"kau"} << choosing;
    QTest::newRow("choosing -> chosen") << QStringList{"kau", "goods0"} << chosen;
    QTest::newRow("chosen -> chosen, tray shown by a coin")
        << QStringList{"kau", "goods0", "coin"}
        << ScreenState{true, false, true, true, false, true, true, false, false};
    QTest::newRow("chosen -> choosing again")
        << QStringList{"kau", "goods0", "rechoose"} << choosingAgain;
    QTest::newRow("choosing again -> choosing again")
        << QStringList{"kau", "goods0", "rechoose", "other"} << choosingAgain;
    QTest::newRow("choosing again -> chosen")
        << QStringList{"kau", "goods0", "rechoose", "goods1"}
        << ScreenState{true, false, true, true, true, true, false, false, false};
    QTest::newRow("chosen -> chosen by a redraw")
        << QStringList{"kau", "goods0", "rechoose", "goods0", "other"}
        << ScreenState{true, false, true, true, true, true, false, false, false};
    QTest::newRow("chosen -> chosen after paying too little")
        << QStringList{"kau", "goods0", "coin", "payShort"}
        << ScreenState{true, false, true, true, false, true, false, false, false};
    QTest::newRow("chosen -> paid") << QStringList{"kau", "goods0", "pay"} << paid;
    QTest::newRow("paid -> choosing") << QStringList{"kau", "goods0", "pay", "kau"} << choosing;
}

void ShopScreenTest::stateTable() {
    QFETCH(QStringList, steps);
    QFETCH(ScreenState, expected);
    ShopScreenFixture f;
    for (const QString& step : steps) {
        if (step == "kau") {
            f.StartQuestion(kJuiceCakeSocks, kRichWallet);
        } else if (step.startsWith("goods")) {
            f.Click(QStringLiteral("goodsButton(%1)").arg(step.back()));
        } else if (step == "rechoose") {
            f.Click("rechooseButton");
        } else if (step == "other") {
            f.Random().Add({0.05, 0, 0.15, 0, 0.25, 0});
            f.Click("otherGoodsButton");
        } else if (step == "coin") {
            f.PutInTray({{2, 1}});
        } else if (step == "payShort") {
            f.Click("payButton");
        } else if (step == "pay") {
            f.PutInTray({{2, 1}, {5, 1}});
            f.Click("payButton");
        }
    }
    const ScreenState actual = Read(f);
    if (!(actual == expected)) {
        QFAIL(qPrintable(
            QStringLiteral("was %1, expected %2").arg(Describe(actual), Describe(expected))));
    }
    QVERIFY(!f.Random().RanDry());
}

void ShopScreenTest::goodsButtonSaysThePrice() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    QCOMPARE(f.Caption("sentenceBox"), QStringLiteral("しなものを、えらんでください"));
    QCOMPARE(f.Caption("goodsButton(0)"), QStringLiteral("ジュース"));
    QCOMPARE(f.Control("goodsButton(0)")->toolTip(), QStringLiteral("サッパリとした　ジュース"));
    QCOMPARE(f.Caption("goodsPrice(0)"), QStringLiteral("105"));
    QCOMPARE(f.Caption("goodsPrice(2)"), QStringLiteral("945"));
    QCOMPARE(f.Caption("goodsUnit(1)"), QStringLiteral("円(税込)"));
    QCOMPARE(f.Model().state().price, 900);  // slot 2's price before tax until a goods is chosen
    f.Speaker().Clear();
    f.Click("goodsButton(1)");
    QCOMPARE(f.Model().state().price, 126);
    QCOMPARE(f.Caption("bubbleHeading"), QStringLiteral("だいきん"));
    QCOMPARE(f.Caption("bubbleAmount"), QStringLiteral("126円"));
    QCOMPARE(f.Caption("panelPrice"), QStringLiteral("126円"));
    QCOMPARE(f.Caption("sentenceBox"), QStringLiteral("126円になります"));
    QCOMPARE(f.Speaker().Sentences(), Said({"126円になります"}));
    QCOMPARE(f.Screen().focusWidget(), f.Control("payButton"));
    // Pressing the chosen button again repeats the price.
    f.Click("goodsButton(1)");
    QCOMPARE(f.Speaker().Sentences(), Said({"126円になります", "126円になります"}));
}

void ShopScreenTest::notEnough() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("goodsButton(0)");
    f.Click("priceHintButton");
    QVERIFY(f.Shown("pricePanel"));
    f.PutInTray({{2, 1}});
    QCOMPARE(f.Caption("panelTrayTotal"), QStringLiteral("100円"));
    f.Speaker().Clear();
    f.Click("payButton");
    QCOMPARE(f.Caption("sentenceBox"), QStringLiteral("おかねがたりません"));
    QCOMPARE(f.Speaker().Sentences(), Said({"お金が足りません。"}));
    QVERIFY(!f.Shown("pricePanel"));
    QCOMPARE(f.Caption("panelTrayTotal"), QString());
    QCOMPARE(f.Caption("panelPrice"), QString());
    QVERIFY(f.Model().state().paidTooLittle);
    QCOMPARE(f.Model().state().listCount, 1);
    QVERIFY(f.Shown("explainButton"));
    QCOMPARE(f.Screen().focusWidget(), f.Control("explainButton"));
    QVERIFY(!f.Shown("trayPanel"));
    QVERIFY(f.Shown("walletFrame"));
    QCOMPARE(f.Model().tray().Count(2), 1);
    // A coin click brings the tray back with its money.
    f.PutInTray({{5, 1}});
    QVERIFY(f.Shown("trayPanel"));
    QCOMPARE(f.Image("trayCoin(2)")->picture(), StackFor(2, 1));
}

void ShopScreenTest::tooMuch() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("goodsButton(0)");
    f.PutInTray({{2, 1}, {5, 1}, {6, 1}});  // 106 for 105: the 1-yen coin would come back
    // Clicking coins leaves the focus on the pay button, ready for Enter.
    QCOMPARE(f.Screen().focusWidget(), f.Control("payButton"));
    f.Speaker().Clear();
    f.Click("payButton");
    QCOMPARE(f.Caption("sentenceBox"), QStringLiteral("おかねが多すぎます"));
    QCOMPARE(f.Speaker().Sentences(), Said({"お金が多すぎます"}));
    QVERIFY(f.Shown("trayPanel"));
    QCOMPARE(f.Image("trayCoin(6)")->picture(), StackFor(6, 1));
    QCOMPARE(f.Model().state().listCount, 0);
    QVERIFY(!f.Model().state().paidTooLittle);
    QCOMPARE(f.Caption("bubbleHeading"), QStringLiteral("だいきん"));
}

void ShopScreenTest::acceptedWithChange() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("goodsButton(1)");  // 126 yen
    f.PutInTray({{2, 2}});
    f.Speaker().Clear();
    f.Click("payButton");
    QCOMPARE(f.Caption("sentenceBox"), QStringLiteral("ありがとうございました。"));
    QCOMPARE(f.Speaker().Sentences(), Said({"ありがとうございました。"}));
    QCOMPARE(f.Caption("bubbleHeading"), QStringLiteral("おつり"));
    QCOMPARE(f.Caption("bubbleAmount"), QStringLiteral("74円"));
    QCOMPARE(f.Image("listPlace(0)")->picture(), (design::PictureId{design::Role::Goods, 1, 0}));
    QCOMPARE(f.Control("listPlace(0)")->toolTip(), QStringLiteral("おいしい　ケーキ"));
    QCOMPARE(f.Model().state().listCount, 1);
    // The wallet is back at the question start; the change is never added.
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(f.Model().wallet().Count(k), kRichWallet[k - 1]);
        QCOMPARE(f.Model().tray().Count(k), 0);
    }
    QVERIFY(!f.Shown("goodsPanel"));
    QVERIFY(!f.Shown("walletFrame"));
    QVERIFY(!f.Shown("trayPanel"));
    QVERIFY(f.Shown("buyButton"));
    QVERIFY(!f.Shown("againButton"));
    QCOMPARE(f.Screen().focusWidget(), f.Control("buyButton"));
}

void ShopScreenTest::seriesEndsAfterTenPlaces() {
    ShopScreenFixture f;
    for (int purchase = 0; purchase < 10; ++purchase) {
        QVERIFY(!f.Shown("againButton"));
        f.StartQuestion({purchase % 10, 1, 7}, kRichWallet);
        f.Click("goodsButton(0)");
        const int price = f.Model().state().price;
        // Pay exactly with the fewest coins the wallet has.
        int rest = price;
        for (int k = 1; k <= 6; ++k) {
            static constexpr int kYen[] = {1000, 500, 100, 50, 10, 5, 1};
            const int take = std::min(rest / kYen[k], f.Model().wallet().Count(k) + 0);
            f.PutInTray({{k, take}});
            rest -= take * kYen[k];
        }
        QCOMPARE(rest, 0);
        f.Speaker().Clear();
        f.Click("payButton");
        QCOMPARE(f.Image(QStringLiteral("listPlace(%1)").arg(purchase))->picture(),
                 (design::PictureId{design::Role::Goods, purchase % 10, 0}));
    }
    QCOMPARE(f.Caption("sentenceBox"), QStringLiteral("おかいあげありがとうございました。"));
    QCOMPARE(f.Speaker().Sentences(),
             Said({"ありがとうございました。", "お買いあげ、ありがとうございました。"}));
    QVERIFY(f.Shown("againButton"));
    QVERIFY(f.Shown("buyButton"));
    QCOMPARE(f.Screen().focusWidget(), f.Control("againButton"));
}

void ShopScreenTest::seriesEndsSoonerAfterPaymentsTooSmall() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("goodsButton(0)");
    for (int i = 0; i < 3; ++i) {
        f.Click("payButton");  // an empty tray: too little, three times
    }
    QCOMPARE(f.Model().state().listCount, 3);
    for (int purchase = 0; purchase < 7; ++purchase) {
        if (purchase > 0) {
            f.StartQuestion(kJuiceCakeSocks, kRichWallet);
            f.Click("goodsButton(0)");
        }
        f.PutInTray({{2, 1}, {5, 1}});
        f.Click("payButton");
        QCOMPARE(f.Caption("bubbleHeading"), QStringLiteral("おつり"));
    }
    QVERIFY(f.Shown("againButton"));
    // The three payments that were too small left three places empty; the purchases went to
    // places 3 to 9.
    for (int place = 0; place < 3; ++place) {
        QVERIFY(!f.Image(QStringLiteral("listPlace(%1)").arg(place))->hasPicture());
    }
    for (int place = 3; place < 10; ++place) {
        QVERIFY(f.Image(QStringLiteral("listPlace(%1)").arg(place))->hasPicture());
    }
    QCOMPARE(f.Model().state().listCount, 10);
}

void ShopScreenTest::moreAfterSeriesEnd() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("goodsButton(0)");
    for (int i = 0; i < 9; ++i) {
        f.Click("payButton");
    }
    f.PutInTray({{2, 1}, {5, 1}});
    f.Click("payButton");
    QVERIFY(f.Shown("againButton"));
    f.Speaker().Clear();
    f.Click("againButton");
    QCOMPARE(f.Caption("bubbleHeading"), QStringLiteral("ようこそ"));
    QCOMPARE(f.Caption("bubbleAmount"), QStringLiteral("０円"));
    QCOMPARE(f.Caption("sentenceBox"), QStringLiteral("いらっしゃいませ"));
    QCOMPARE(f.Speaker().Sentences(), Said({"いらっしゃいませ"}));
    QVERIFY(!f.Shown("againButton"));
    QVERIFY(f.Shown("buyButton"));
    QCOMPARE(f.Model().state().listCount, 0);
    QVERIFY(!f.Image("listPlace(9)")->hasPicture());
    QCOMPARE(f.Control("listPlace(9)")->toolTip(), QString());
}

void ShopScreenTest::trayTooltips() {
    ShopScreenFixture f;
    f.Menu("moneyHelpAction");
    QVERIFY(f.Model().state().moneyHelp);
    QCOMPARE(f.Control("trayCoin(1)")->toolTip(), QStringLiteral("500円×0まい＝0円"));
    QCOMPARE(f.Control("trayPanel")->toolTip(), QStringLiteral("合計　0円"));
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.PutInTray({{2, 3}});
    QCOMPARE(f.Control("trayCoin(2)")->toolTip(), QStringLiteral("100円×3まい＝300円"));
    QCOMPARE(f.Control("trayPanel")->toolTip(), QStringLiteral("合計　300円"));
    f.Click("clearButton");
    QCOMPARE(f.Control("trayCoin(1)")->toolTip(), QStringLiteral("500円×0＝0円"));
    QCOMPARE(f.Control("trayCoin(0)")->toolTip(), QStringLiteral("1000円×0まい＝0円"));
    QCOMPARE(f.Caption("panelTrayTotal"), QStringLiteral("0円"));
    f.Menu("moneyHelpAction");
    for (int k = 0; k < 7; ++k) {
        QCOMPARE(f.Control(QStringLiteral("trayCoin(%1)").arg(k))->toolTip(), QString());
    }
    QCOMPARE(f.Control("trayPanel")->toolTip(), QString());
    QCOMPARE(f.Control("walletCoin(2)")->toolTip(), QStringLiteral("100円×4＝400円"));
}

void ShopScreenTest::walletTooltipsAndTotalCaption() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    QCOMPARE(f.Caption("walletTotalButton"), QStringLiteral("もっているお金"));
    QCOMPARE(f.Control("walletCoin(6)")->toolTip(), QStringLiteral("1円×4＝4円"));
    f.Click("walletTotalButton");
    QCOMPARE(f.Caption("walletTotalButton"), QStringLiteral("999円"));
    f.PutInTray({{1, 1}});
    QCOMPARE(f.Caption("walletTotalButton"), QStringLiteral("499円"));
    QCOMPARE(f.Control("walletCoin(1)")->toolTip(), QStringLiteral("500円×0＝0円"));
    f.Click("walletTotalButton");
    QCOMPARE(f.Caption("walletTotalButton"), QStringLiteral("もっているお金"));
}

void ShopScreenTest::clearRestoresQuestionStart() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.PutInTray({{1, 1}, {2, 4}, {6, 2}});
    QCOMPARE(f.Image("walletCoin(2)")->hasPicture(), false);
    QCOMPARE(f.Image("trayCoin(2)")->picture(), StackFor(2, 4));
    QCOMPARE(f.Image("walletCoin(6)")->picture(), StackFor(6, 2));
    f.Click("clearButton");
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(f.Image(QStringLiteral("walletCoin(%1)").arg(k))->picture(),
                 StackFor(k, kRichWallet[k - 1]));
        QVERIFY(!f.Image(QStringLiteral("trayCoin(%1)").arg(k))->hasPicture());
    }
    QVERIFY(f.Shown("trayPanel"));  // クリア leaves the tray frame as it was
    // A wallet picture of a kind the wallet lacks does not show a hidden tray.
    f.StartQuestion(kJuiceCakeSocks, {0, 4, 0, 0, 0, 0});
    f.Click("walletCoin(1)");
    QVERIFY(!f.Shown("trayPanel"));
}

void ShopScreenTest::stackImagesTakeTheirPictureSize() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, {1, 10, 1, 10, 1, 10});
    QCOMPARE(f.Control("walletCoin(6)")->size(), design::PictureSize({design::Role::Stack, 6, 10}));
    QCOMPARE(f.Control("walletCoin(3)")->size(), QSize(69, 47));
    f.PutInTray({{3, 1}});
    QCOMPARE(f.Control("trayCoin(3)")->size(), design::PictureSize({design::Role::Stack, 3, 1}));
    // A two-coin 50-yen stack reaches under the 5-yen picture, which stays on top.
    const QObjectList& siblings = f.Control("walletCoin(5)")->parentWidget()->children();
    QVERIFY(siblings.indexOf(f.Control("walletCoin(5)")) >
            siblings.indexOf(f.Control("walletCoin(3)")));
}

void ShopScreenTest::cannotBuyAndRechooseSignals() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, {0, 0, 1, 1, 0, 2});  // 62 yen, tax on
    QVERIFY(f.Shown("cannotBuyButton"));
    QVERIFY(f.Shown("rechooseButton"));
    // かえない starts a new question with a new wallet.
    f.ScriptQuestion(kJuiceCakeSocks, {0, 0, 0}, {0, 1, 0, 0, 0, 5});  // 105 yen
    f.Click("cannotBuyButton");
    QVERIFY(!f.Shown("cannotBuyButton"));
    QVERIFY(!f.Shown("rechooseButton"));
    QCOMPARE(f.Model().walletTotal(), 105);
}

void ShopScreenTest::taxMenuKeepsShownPrices() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Menu("taxAction");
    QVERIFY(!f.MenuEntry("taxAction")->isChecked());
    QCOMPARE(f.Model().state().cheapestPrice, 60);
    QCOMPARE(f.Caption("goodsPrice(0)"), QStringLiteral("105"));
    QCOMPARE(f.Caption("goodsUnit(0)"), QStringLiteral("円(税込)"));
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    QCOMPARE(f.Caption("goodsPrice(0)"), QStringLiteral("100"));
    QCOMPARE(f.Caption("goodsUnit(0)"), QStringLiteral("円"));
    f.Menu("taxAction");
    QCOMPARE(f.Model().state().cheapestPrice, 63);
}

void ShopScreenTest::levelMenu() {
    ShopScreenFixture f;
    f.Menu("step100Action");
    QVERIFY(f.MenuEntry("step100Action")->isChecked());
    QVERIFY(!f.MenuEntry("step10Action")->isChecked());
    f.Menu("step100Action");  // choosing the entry in force keeps it marked
    QVERIFY(f.MenuEntry("step100Action")->isChecked());
    f.StartQuestion({3, 1, 6}, kRichWallet, {0.1, 0.9, 0.99});
    QCOMPARE(f.Caption("goodsPrice(0)"), QStringLiteral("105"));   // an eraser rounds up to 100
    QCOMPARE(f.Caption("goodsPrice(1)"), QStringLiteral("210"));   // cake 1: 264 -> 200
    QCOMPARE(f.Caption("goodsPrice(2)"), QStringLiteral("1890"));  // socks: 1899 -> 1800
    f.Menu("step10Action");
    QVERIFY(f.MenuEntry("step10Action")->isChecked());
    QVERIFY(!f.MenuEntry("step100Action")->isChecked());
    QCOMPARE(f.Model().state().priceStep, 10);
}

void ShopScreenTest::accessibleTexts() {
    ShopScreenFixture f;
    auto name = [&](const QString& control) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(f.Control(control));
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    QCOMPARE(name("walletCoin(2)"), QStringLiteral("100円玉 4まい"));
    QCOMPARE(name("goodsButton(0)"), QStringLiteral("ジュース 105円(税込)"));
    QCOMPARE(f.Control("goodsButton(0)")->accessibleDescription(),
             QStringLiteral("サッパリとした　ジュース"));
    f.Click("goodsButton(0)");
    f.PutInTray({{2, 1}, {5, 1}});
    QCOMPARE(name("walletCoin(2)"), QStringLiteral("100円玉 3まい"));
    QCOMPARE(name("trayCoin(2)"), QStringLiteral("だす　おかね 100円玉 1まい"));
    QCOMPARE(name("trayCoin(5)"), QStringLiteral("だす　おかね 5円玉 1まい"));
    QCOMPARE(f.Control("walletCoin(2)")->toolTip(), QStringLiteral("100円×3＝300円"));
    f.Click("payButton");
    QCOMPARE(name("listPlace(0)"), QStringLiteral("リスト 1 ジュース"));
    QCOMPARE(name("trayCoin(2)"), QStringLiteral("だす　おかね 100円玉 0まい"));
}

void ShopScreenTest::keyboardOnlyQuestion() {
    ShopScreenFixture f;
    f.Screen().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.Screen()));
    auto press = [&](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    auto tabTo = [&](const char* name) {
        for (int step = 0; step < 40 && QApplication::focusWidget() != f.Control(name); ++step) {
            press(Qt::Key_Tab);
        }
        return QApplication::focusWidget() == f.Control(name);
    };
    QVERIFY(tabTo("buyButton"));
    f.ScriptQuestion(kJuiceCakeSocks, {0, 0, 0}, kRichWallet);
    press(Qt::Key_Space);
    QVERIFY(f.Shown("goodsPanel"));
    QCOMPARE(QApplication::focusWidget(), f.Control("goodsButton(0)"));
    press(Qt::Key_Return);
    QTRY_COMPARE(f.Model().state().price, 105);
    QCOMPARE(QApplication::focusWidget(), f.Control("payButton"));
    QVERIFY(tabTo("walletCoin(2)"));
    press(Qt::Key_Space);
    QVERIFY(tabTo("walletCoin(5)"));
    press(Qt::Key_Return);
    QCOMPARE(f.Model().trayTotal(), 105);
    QVERIFY(tabTo("payButton"));
    press(Qt::Key_Space);
    QCOMPARE(f.Caption("sentenceBox"), QStringLiteral("ありがとうございました。"));
    QCOMPARE(QApplication::focusWidget(), f.Control("buyButton"));
}

// Records the file the shop asks the desktop to open.
class UrlRecorder final : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

void ShopScreenTest::helpKeyOpensTheHelpFile() {
    UrlRecorder desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        // No help file beside the program: F1 does nothing.
        ShopScreenFixture f(folder.path());
        f.Control("buyButton")->setFocus();
        QTest::keyClick(&f.Screen(), Qt::Key_F1);
        QVERIFY(desktop.opened.isEmpty());
    }
    QFile help(folder.filePath(QStringLiteral("ruskapo.chm")));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    ShopScreenFixture f(folder.path());
    QCOMPARE(f.Screen().HelpFile(), folder.filePath(QStringLiteral("ruskapo.chm")));
    f.Control("buyButton")->setFocus();  // help topic 10
    QTest::keyClick(&f.Screen(), Qt::Key_F1);
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(f.Screen().HelpFile())});
    // A control without a help topic opens nothing.
    desktop.opened.clear();
    f.Control("againButton")->show();
    f.Control("againButton")->setFocus();
    QTest::keyClick(&f.Screen(), Qt::Key_F1);
    QVERIFY(desktop.opened.isEmpty());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

QTEST_MAIN(ShopScreenTest)
#include "shopscreen_test.moc"
