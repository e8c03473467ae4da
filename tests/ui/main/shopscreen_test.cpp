// SPDX-License-Identifier: GPL-3.0-or-later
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
    const bool goodsArea = f.Shown("Frame1");
    const bool wallet = f.Shown("Frame5") && f.Shown("Picture1");
    return {goodsArea,
            goodsArea && f.Enabled("Command1(0)") && f.Enabled("Command1(1)") &&
                f.Enabled("Command1(2)"),
            wallet && f.Enabled("Comshiharai"),
            f.Shown("Command12"),
            f.Shown("Command11"),
            wallet,
            f.Shown("Frame6"),
            f.Shown("Command3"),
            f.Shown("Command8")};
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

// Ends a question of kJuiceCakeSocks by buying the juice for 105 yen, so that か　う is back.
void PayTheJuice(ShopScreenFixture& f) {
    f.Click("Command1(0)");
    f.PutInTray({{2, 1}, {5, 1}});
    f.Click("Comshiharai");
    QCOMPARE(f.Caption("Label4"), QStringLiteral("おつり"));
}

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
    void cannotBuyAtTheLevel_data();
    void cannotBuyAtTheLevel();
    void keyboardNeverReachesTheCoveredRedraw();
    void purchaseAtListPositionTen();
    void setUpAfterPayingTooLittle();
    void tooMuchWithChangeOfFifty();
};

void ShopScreenTest::welcomeState() {
    ShopScreenFixture f;
    QCOMPARE(f.Screen().windowTitle(), QStringLiteral("ルスカポ"));
    QCOMPARE(f.Caption("Text1"), QStringLiteral("いらっしゃいませ"));
    QCOMPARE(f.Speaker().Sentences(), Said({"いらっしゃいませ\\"}));
    QCOMPARE(f.Speaker().BringToFrontCount(), 1);
    QCOMPARE(f.Caption("Label4"), QStringLiteral("ようこそ"));
    QCOMPARE(f.Caption("Label1"), QStringLiteral("0円"));
    for (const char* hidden :
         {"Frame1", "Frame5", "Picture1", "Frame6", "Frame8", "Command8", "Command6", "Command9"}) {
        QVERIFY2(!f.Shown(hidden), hidden);
    }
    QVERIFY(f.Shown("Command3"));
    for (int k = 0; k < 7; ++k) {
        QVERIFY(!f.Image(QStringLiteral("Image1(%1)").arg(k))->hasPicture());
    }
    for (int k = 0; k < 10; ++k) {
        QVERIFY(!f.Image(QStringLiteral("ImgLst(%1)").arg(k))->hasPicture());
    }
    QCOMPARE(f.Model().State().Labsaiyasu, std::string("63"));
    QCOMPARE(f.Model().State().PriceStep, 10);
    QCOMPARE(f.Model().State().TaxMode, 1);
    QCOMPARE(f.Screen().HelpFile(), QStringLiteral("/nonexistent/index.html"));
    // Without the guide the help entry stays switched off, as designed.
    QVERIFY(!f.Screen().MenuAction(QStringLiteral("mnuhelp"))->isEnabled());
}

void ShopScreenTest::designedGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Twips of the design divided by fifteen, relative to the container.
    QTest::newRow("Frame6") << "Frame6" << QRect(24, 8, 577, 137);
    QTest::newRow("Picture3") << "Picture3" << QRect(0, 96, 209, 265);
    QTest::newRow("Text1") << "Text1" << QRect(16, 72, 153, 121);
    QTest::newRow("Command3") << "Command3" << QRect(56, 288, 81, 49);
    QTest::newRow("Command6") << "Command6" << QRect(56, 288, 81, 49);
    QTest::newRow("Command9") << "Command9" << QRect(96, 376, 97, 25);
    QTest::newRow("Frame1") << "Frame1" << QRect(88, 368, 337, 161);
    QTest::newRow("Command1(2)") << "Command1(2)" << QRect(232, 40, 97, 89);
    QTest::newRow("Label2(0)") << "Label2(0)" << QRect(0, 136, 49, 17);
    QTest::newRow("Picture2") << "Picture2" << QRect(128, 16, 681, 505);
    QTest::newRow("Label1") << "Label1" << QRect(336, 176, 209, 49);
    QTest::newRow("Frame4") << "Frame4" << QRect(480, 8, 113, 97);
    QTest::newRow("Picture1 takes the texture's size") << "Picture1" << QRect(440, 256, 289, 290);
    QTest::newRow("Comshiharai") << "Comshiharai" << QRect(192, 8, 89, 25);
    QTest::newRow("Frame5") << "Frame5" << QRect(448, 296, 273, 241);
    QTest::newRow("Frame8") << "Frame8" << QRect(216, 224, 161, 129);
    QTest::newRow("LabDasu") << "LabDasu" << QRect(32, 32, 113, 33);
    QTest::newRow("Frame3") << "Frame3" << QRect(736, 16, 57, 497);
    QTest::newRow("ImgLst(9)") << "ImgLst(9)" << QRect(8, 448, 41, 41);
    QTest::newRow("Image1(0) stretched note") << "Image1(0)" << QRect(8, 16, 131, 61);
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
    // The design is the smallest the shop is shown at; it may grow from there.
    QCOMPARE(client->minimumSize(), QSize(795, 554));
    QVERIFY(f.Screen().maximumSize().width() > 795);
}

void ShopScreenTest::stackingFollowsTheDesign() {
    ShopScreenFixture f;
    auto above = [&](const char* upper, const char* lower) {
        const QObjectList& siblings = f.Control(upper)->parentWidget()->children();
        return siblings.indexOf(f.Control(upper)) > siblings.indexOf(f.Control(lower));
    };
    QVERIFY(above("Command3", "Command6"));  // the first of a shared spot lies on top
    QVERIFY(above("Command12", "Command11"));
    QVERIFY(above("Frame8", "Picture2"));  // the price panel pops up over the counter
    QVERIFY(above("Frame5", "Picture1"));  // the wallet lies on its texture
    QVERIFY(above("Command9", "Frame1"));
    QVERIFY(above("Command1(0)", "Label2(0)"));  // labels beneath buttons of their container
    QVERIFY(above("Command5", "Frame4"));
    QVERIFY(above("Imasaihu(5)", "Imasaihu(3)"));
    QVERIFY(above("Image1(5)", "Image1(6)"));
}

void ShopScreenTest::menuTree() {
    ShopScreenFixture f;
    QStringList headings;
    for (QAction* action : f.Screen().menuBar()->actions()) {
        headings << action->text();
    }
    QCOMPARE(headings, QStringList({"レベル", "設定", "ヘルプ"}));
    QVERIFY(f.Screen().MenuAction("MnuLv(10)")->isChecked());
    QVERIFY(!f.Screen().MenuAction("MnuLv(100)")->isChecked());
    QVERIFY(f.Screen().MenuAction("MnuTax")->isChecked());
    QVERIFY(!f.Screen().MenuAction("MnuOkaneH")->isChecked());
    QVERIFY(f.Screen().MenuAction("Line")->isSeparator());
    QVERIFY(f.Screen().MenuAction("Line2")->isSeparator());
    QVERIFY(!f.Screen().MenuAction("mnuhelp")->isEnabled());
    QCOMPARE(f.Screen().MenuAction("mnuhelp")->text(), QStringLiteral("ルスカポのヘルプ"));
    QCOMPARE(f.Screen().MenuAction("MnuSyozi")->text(), QStringLiteral("所持金"));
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
    // ほかのしなもの lies under えらびなおす and goes with it: no redraw is possible in Chosen.
    QTest::newRow("choosing again -> chosen")
        << QStringList{"kau", "goods0", "rechoose", "goods1"} << chosen;
    QTest::newRow("chosen -> chosen -> choosing again")
        << QStringList{"kau", "goods0", "rechoose", "goods1", "rechoose"} << choosingAgain;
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
            f.Click(QStringLiteral("Command1(%1)").arg(step.back()));
        } else if (step == "rechoose") {
            f.Click("Command12");
        } else if (step == "other") {
            f.Random().Add({0.05, 0, 0.15, 0, 0.25, 0});
            f.Click("Command11");
        } else if (step == "coin") {
            f.PutInTray({{2, 1}});
        } else if (step == "payShort") {
            f.Click("Comshiharai");
        } else if (step == "pay") {
            f.PutInTray({{2, 1}, {5, 1}});
            f.Click("Comshiharai");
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
    QCOMPARE(f.Caption("Text1"), QStringLiteral("しなものを、えらんでください"));
    QCOMPARE(f.Caption("Command1(0)"), QStringLiteral("ジュース"));
    QCOMPARE(f.Control("Command1(0)")->toolTip(), QStringLiteral("サッパリとした　ジュース"));
    QCOMPARE(f.Caption("Label2(0)"), QStringLiteral("105"));
    QCOMPARE(f.Caption("Label2(2)"), QStringLiteral("945"));
    QCOMPARE(f.Caption("Label2(4)"), QStringLiteral("円(税込)"));
    QCOMPARE(f.Model().State().Nedan, 900);  // slot 2's price before tax until a goods is chosen
    f.Speaker().Clear();
    f.Click("Command1(1)");
    QCOMPARE(f.Model().State().Nedan, 126);
    QCOMPARE(f.Caption("Label4"), QStringLiteral("だいきん"));
    QCOMPARE(f.Caption("Label1"), QStringLiteral("126円"));
    QCOMPARE(f.Caption("Labdaikin"), QStringLiteral("126円"));
    QCOMPARE(f.Caption("Text1"), QStringLiteral("126円になります"));
    QCOMPARE(f.Speaker().Sentences(), Said({"126円になります\\"}));
    QCOMPARE(f.Screen().focusWidget(), f.Control("Comshiharai"));
    // Pressing the chosen button again repeats the price.
    f.Click("Command1(1)");
    QCOMPARE(f.Speaker().Sentences(), Said({"126円になります\\", "126円になります\\"}));
}

void ShopScreenTest::notEnough() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("Command1(0)");
    f.Click("Command14");
    QVERIFY(f.Shown("Frame8"));
    f.PutInTray({{2, 1}});
    QCOMPARE(f.Caption("LabDasu"), QStringLiteral("100円"));
    f.Speaker().Clear();
    f.Click("Comshiharai");
    QCOMPARE(f.Caption("Text1"), QStringLiteral("おかねがたりません"));
    QCOMPARE(f.Speaker().Sentences(), Said({"お金が足りません。\\"}));
    QVERIFY(!f.Shown("Frame8"));
    QCOMPARE(f.Caption("LabDasu"), QString());
    QCOMPARE(f.Caption("Labdaikin"), QString());
    QCOMPARE(f.Model().State().HintoFlag, 1);
    QCOMPARE(f.Model().State().ListCount, 1);
    QVERIFY(f.Shown("Command6"));
    QCOMPARE(f.Screen().focusWidget(), f.Control("Command6"));
    QVERIFY(!f.Shown("Frame6"));
    QVERIFY(f.Shown("Frame5"));
    QCOMPARE(f.Model().GetTray().Count(2), 1);
    // A coin click brings the tray back with its money.
    f.PutInTray({{5, 1}});
    QVERIFY(f.Shown("Frame6"));
    QCOMPARE(f.Image("Image1(2)")->picture(), StackFor(2, 1));
}

void ShopScreenTest::tooMuch() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("Command1(0)");
    f.PutInTray({{2, 1}, {5, 1}, {6, 1}});  // 106 for 105: the 1-yen coin would come back
    // Clicking coins leaves the focus on the pay button, ready for Enter.
    QCOMPARE(f.Screen().focusWidget(), f.Control("Comshiharai"));
    f.Speaker().Clear();
    f.Click("Comshiharai");
    QCOMPARE(f.Caption("Text1"), QStringLiteral("おかねが多すぎます"));
    QCOMPARE(f.Speaker().Sentences(), Said({"お金が多すぎます\\"}));
    QVERIFY(f.Shown("Frame6"));
    QCOMPARE(f.Image("Image1(6)")->picture(), StackFor(6, 1));
    QCOMPARE(f.Model().State().ListCount, 0);
    QCOMPARE(f.Model().State().HintoFlag, 0);
    QCOMPARE(f.Caption("Label4"), QStringLiteral("だいきん"));
}

void ShopScreenTest::acceptedWithChange() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("Command1(1)");  // 126 yen
    f.PutInTray({{2, 2}});
    f.Speaker().Clear();
    f.Click("Comshiharai");
    QCOMPARE(f.Caption("Text1"), QStringLiteral("ありがとうございました。"));
    QCOMPARE(f.Speaker().Sentences(), Said({"ありがとうございました。\\"}));
    QCOMPARE(f.Caption("Label4"), QStringLiteral("おつり"));
    QCOMPARE(f.Caption("Label1"), QStringLiteral("74円"));
    QCOMPARE(f.Image("ImgLst(0)")->picture(), (design::PictureId{design::Role::Goods, 1, 0}));
    QCOMPARE(f.Control("ImgLst(0)")->toolTip(), QStringLiteral("おいしい　ケーキ"));
    QCOMPARE(f.Model().State().ListCount, 1);
    // The wallet is back at the question start; the change is never added.
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(f.Model().GetWallet().Count(k), kRichWallet[k - 1]);
        QCOMPARE(f.Model().GetTray().Count(k), 0);
    }
    QVERIFY(!f.Shown("Frame1"));
    QVERIFY(!f.Shown("Frame5"));
    QVERIFY(!f.Shown("Frame6"));
    QVERIFY(f.Shown("Command3"));
    QVERIFY(!f.Shown("Command8"));
    QCOMPARE(f.Screen().focusWidget(), f.Control("Command3"));
}

void ShopScreenTest::seriesEndsAfterTenPlaces() {
    ShopScreenFixture f;
    for (int purchase = 0; purchase < 10; ++purchase) {
        QVERIFY(!f.Shown("Command8"));
        f.StartQuestion({purchase % 10, 1, 7}, kRichWallet);
        f.Click("Command1(0)");
        const int price = f.Model().State().Nedan;
        // Pay exactly with the fewest coins the wallet has.
        int rest = price;
        for (int k = 1; k <= 6; ++k) {
            static constexpr int kYen[] = {1000, 500, 100, 50, 10, 5, 1};
            const int take = std::min(rest / kYen[k], f.Model().GetWallet().Count(k) + 0);
            f.PutInTray({{k, take}});
            rest -= take * kYen[k];
        }
        QCOMPARE(rest, 0);
        f.Speaker().Clear();
        f.Click("Comshiharai");
        QCOMPARE(f.Image(QStringLiteral("ImgLst(%1)").arg(purchase))->picture(),
                 (design::PictureId{design::Role::Goods, purchase % 10, 0}));
    }
    QCOMPARE(f.Caption("Text1"), QStringLiteral("おかいあげありがとうございました。"));
    QCOMPARE(f.Speaker().Sentences(),
             Said({"ありがとうございました。\\", "お買いあげ、ありがとうございました。\\"}));
    QVERIFY(f.Shown("Command8"));
    QVERIFY(f.Shown("Command3"));
    QCOMPARE(f.Screen().focusWidget(), f.Control("Command8"));
}

void ShopScreenTest::seriesEndsSoonerAfterPaymentsTooSmall() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("Command1(0)");
    for (int i = 0; i < 3; ++i) {
        f.Click("Comshiharai");  // an empty tray: too little, three times
    }
    QCOMPARE(f.Model().State().ListCount, 3);
    for (int purchase = 0; purchase < 7; ++purchase) {
        if (purchase > 0) {
            f.StartQuestion(kJuiceCakeSocks, kRichWallet);
            f.Click("Command1(0)");
        }
        f.PutInTray({{2, 1}, {5, 1}});
        f.Click("Comshiharai");
        QCOMPARE(f.Caption("Label4"), QStringLiteral("おつり"));
    }
    QVERIFY(f.Shown("Command8"));
    // The three payments that were too small left three places empty; the purchases went to
    // places 3 to 9.
    for (int place = 0; place < 3; ++place) {
        QVERIFY(!f.Image(QStringLiteral("ImgLst(%1)").arg(place))->hasPicture());
    }
    for (int place = 3; place < 10; ++place) {
        QVERIFY(f.Image(QStringLiteral("ImgLst(%1)").arg(place))->hasPicture());
    }
    QCOMPARE(f.Model().State().ListCount, 10);
}

void ShopScreenTest::moreAfterSeriesEnd() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("Command1(0)");
    for (int i = 0; i < 9; ++i) {
        f.Click("Comshiharai");
    }
    f.PutInTray({{2, 1}, {5, 1}});
    f.Click("Comshiharai");
    QVERIFY(f.Shown("Command8"));
    f.Speaker().Clear();
    f.Click("Command8");
    QCOMPARE(f.Caption("Label4"), QStringLiteral("ようこそ"));
    QCOMPARE(f.Caption("Label1"), QStringLiteral("０円"));
    QCOMPARE(f.Caption("Text1"), QStringLiteral("いらっしゃいませ"));
    QCOMPARE(f.Speaker().Sentences(), Said({"いらっしゃいませ\\"}));
    QVERIFY(!f.Shown("Command8"));
    QVERIFY(f.Shown("Command3"));
    QCOMPARE(f.Model().State().ListCount, 0);
    QVERIFY(!f.Image("ImgLst(9)")->hasPicture());
    QCOMPARE(f.Control("ImgLst(9)")->toolTip(), QString());
}

void ShopScreenTest::trayTooltips() {
    ShopScreenFixture f;
    f.Menu("MnuOkaneH");
    QCOMPARE(f.Model().State().MoneyHelp, 1);
    QCOMPARE(f.Control("Image1(1)")->toolTip(), QStringLiteral("500円×0まい＝0円"));
    QCOMPARE(f.Control("Frame6")->toolTip(), QStringLiteral("合計　0円"));
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.PutInTray({{2, 3}});
    QCOMPARE(f.Control("Image1(2)")->toolTip(), QStringLiteral("100円×3まい＝300円"));
    QCOMPARE(f.Control("Frame6")->toolTip(), QStringLiteral("合計　300円"));
    f.Click("ComCls");
    QCOMPARE(f.Control("Image1(1)")->toolTip(), QStringLiteral("500円×0＝0円"));
    QCOMPARE(f.Control("Image1(0)")->toolTip(), QStringLiteral("1000円×0まい＝0円"));
    QCOMPARE(f.Caption("LabDasu"), QStringLiteral("0円"));
    f.Menu("MnuOkaneH");
    for (int k = 0; k < 7; ++k) {
        QCOMPARE(f.Control(QStringLiteral("Image1(%1)").arg(k))->toolTip(), QString());
    }
    QCOMPARE(f.Control("Frame6")->toolTip(), QString());
    QCOMPARE(f.Control("Imasaihu(2)")->toolTip(), QStringLiteral("100円×4＝400円"));
}

void ShopScreenTest::walletTooltipsAndTotalCaption() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    QCOMPARE(f.Caption("Command13"), QStringLiteral("もっているお金"));
    QCOMPARE(f.Control("Imasaihu(6)")->toolTip(), QStringLiteral("1円×4＝4円"));
    f.Click("Command13");
    QCOMPARE(f.Caption("Command13"), QStringLiteral("999円"));
    f.PutInTray({{1, 1}});
    QCOMPARE(f.Caption("Command13"), QStringLiteral("499円"));
    QCOMPARE(f.Control("Imasaihu(1)")->toolTip(), QStringLiteral("500円×0＝0円"));
    f.Click("Command13");
    QCOMPARE(f.Caption("Command13"), QStringLiteral("もっているお金"));
}

void ShopScreenTest::clearRestoresQuestionStart() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.PutInTray({{1, 1}, {2, 4}, {6, 2}});
    QCOMPARE(f.Image("Imasaihu(2)")->hasPicture(), false);
    QCOMPARE(f.Image("Image1(2)")->picture(), StackFor(2, 4));
    QCOMPARE(f.Image("Imasaihu(6)")->picture(), StackFor(6, 2));
    f.Click("ComCls");
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(f.Image(QStringLiteral("Imasaihu(%1)").arg(k))->picture(),
                 StackFor(k, kRichWallet[k - 1]));
        QVERIFY(!f.Image(QStringLiteral("Image1(%1)").arg(k))->hasPicture());
    }
    QVERIFY(f.Shown("Frame6"));  // クリア leaves the tray frame as it was
    // A wallet picture of a kind the wallet lacks does not show a hidden tray.
    PayTheJuice(f);
    f.StartQuestion(kJuiceCakeSocks, {0, 4, 0, 0, 0, 0});
    f.Click("Imasaihu(1)");
    QVERIFY(!f.Shown("Frame6"));
}

void ShopScreenTest::stackImagesTakeTheirPictureSize() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, {1, 10, 1, 10, 1, 10});
    QCOMPARE(f.Control("Imasaihu(6)")->size(), design::PictureSize({design::Role::Stack, 6, 10}));
    QCOMPARE(f.Control("Imasaihu(3)")->size(), QSize(69, 47));
    f.PutInTray({{3, 1}});
    QCOMPARE(f.Control("Image1(3)")->size(), design::PictureSize({design::Role::Stack, 3, 1}));
    // A two-coin 50-yen stack reaches under the 5-yen picture, which stays on top.
    const QObjectList& siblings = f.Control("Imasaihu(5)")->parentWidget()->children();
    QVERIFY(siblings.indexOf(f.Control("Imasaihu(5)")) >
            siblings.indexOf(f.Control("Imasaihu(3)")));
}

void ShopScreenTest::cannotBuyAndRechooseSignals() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, {0, 0, 1, 1, 0, 2});  // 62 yen, tax on
    QVERIFY(f.Shown("Command9"));
    QVERIFY(f.Shown("Command12"));
    // かえない starts a new question with a new wallet.
    f.ScriptQuestion(kJuiceCakeSocks, {0, 0, 0}, {0, 1, 0, 0, 0, 5});  // 105 yen
    f.Click("Command9");
    QVERIFY(!f.Shown("Command9"));
    QVERIFY(!f.Shown("Command12"));
    QCOMPARE(f.Model().WalletTotal(), 105);
}

void ShopScreenTest::taxMenuKeepsShownPrices() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Menu("MnuTax");
    QVERIFY(!f.Screen().MenuAction("MnuTax")->isChecked());
    QCOMPARE(f.Model().State().Labsaiyasu, std::string("60"));
    QCOMPARE(f.Caption("Label2(0)"), QStringLiteral("105"));
    QCOMPARE(f.Caption("Label2(3)"), QStringLiteral("円(税込)"));
    PayTheJuice(f);
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    QCOMPARE(f.Caption("Label2(0)"), QStringLiteral("100"));
    QCOMPARE(f.Caption("Label2(3)"), QStringLiteral("円"));
    f.Menu("MnuTax");
    QCOMPARE(f.Model().State().Labsaiyasu, std::string("63"));
}

void ShopScreenTest::levelMenu() {
    ShopScreenFixture f;
    f.Menu("MnuLv(100)");
    QVERIFY(f.Screen().MenuAction("MnuLv(100)")->isChecked());
    QVERIFY(!f.Screen().MenuAction("MnuLv(10)")->isChecked());
    f.Menu("MnuLv(100)");  // choosing the entry in force keeps it marked
    QVERIFY(f.Screen().MenuAction("MnuLv(100)")->isChecked());
    f.StartQuestion({3, 1, 6}, kRichWallet, {0.1, 0.9, 0.99});
    QCOMPARE(f.Caption("Label2(0)"), QStringLiteral("105"));   // an eraser rounds up to 100
    QCOMPARE(f.Caption("Label2(1)"), QStringLiteral("210"));   // cake 1: 264 -> 200
    QCOMPARE(f.Caption("Label2(2)"), QStringLiteral("1890"));  // socks: 1899 -> 1800
    f.Menu("MnuLv(10)");
    QVERIFY(f.Screen().MenuAction("MnuLv(10)")->isChecked());
    QVERIFY(!f.Screen().MenuAction("MnuLv(100)")->isChecked());
    QCOMPARE(f.Model().State().PriceStep, 10);
}

void ShopScreenTest::accessibleTexts() {
    ShopScreenFixture f;
    auto name = [&](const QString& control) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(f.Control(control));
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    QCOMPARE(name("Imasaihu(2)"), QStringLiteral("100円玉 4まい"));
    QCOMPARE(name("Command1(0)"), QStringLiteral("ジュース 105円(税込)"));
    QCOMPARE(f.Control("Command1(0)")->accessibleDescription(),
             QStringLiteral("サッパリとした　ジュース"));
    f.Click("Command1(0)");
    f.PutInTray({{2, 1}, {5, 1}});
    QCOMPARE(name("Imasaihu(2)"), QStringLiteral("100円玉 3まい"));
    QCOMPARE(name("Image1(2)"), QStringLiteral("だす　おかね 100円玉 1まい"));
    QCOMPARE(name("Image1(5)"), QStringLiteral("だす　おかね 5円玉 1まい"));
    QCOMPARE(f.Control("Imasaihu(2)")->toolTip(), QStringLiteral("100円×3＝300円"));
    f.Click("Comshiharai");
    QCOMPARE(name("ImgLst(0)"), QStringLiteral("リスト 1 ジュース"));
    QCOMPARE(name("Image1(2)"), QStringLiteral("だす　おかね 100円玉 0まい"));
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
    QVERIFY(tabTo("Command3"));
    f.ScriptQuestion(kJuiceCakeSocks, {0, 0, 0}, kRichWallet);
    press(Qt::Key_Space);
    QVERIFY(f.Shown("Frame1"));
    QCOMPARE(QApplication::focusWidget(), f.Control("Command1(0)"));
    press(Qt::Key_Return);
    QTRY_COMPARE(f.Model().State().Nedan, 105);
    QCOMPARE(QApplication::focusWidget(), f.Control("Comshiharai"));
    QVERIFY(tabTo("Imasaihu(2)"));
    press(Qt::Key_Space);
    QVERIFY(tabTo("Imasaihu(5)"));
    press(Qt::Key_Return);
    QCOMPARE(f.Model().TrayTotal(), 105);
    QVERIFY(tabTo("Comshiharai"));
    press(Qt::Key_Space);
    QCOMPARE(f.Caption("Text1"), QStringLiteral("ありがとうございました。"));
    QCOMPARE(QApplication::focusWidget(), f.Control("Command3"));
}

void ShopScreenTest::cannotBuyAtTheLevel_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("tax");
    QTest::addColumn<std::vector<int>>("wallet");
    QTest::addColumn<bool>("cannotBuy");
    QTest::newRow("80 yen at step 100")
        << 100 << true << std::vector<int>{0, 0, 1, 3, 0, 0} << true;
    QTest::newRow("80 yen at step 100 without tax")
        << 100 << false << std::vector<int>{0, 0, 1, 3, 0, 0} << true;
    QTest::newRow("104 yen at step 100")
        << 100 << true << std::vector<int>{0, 1, 0, 0, 0, 4} << true;
    QTest::newRow("105 yen at step 100")
        << 100 << true << std::vector<int>{0, 1, 0, 0, 1, 0} << false;
    QTest::newRow("99 yen at step 100 without tax")
        << 100 << false << std::vector<int>{0, 0, 1, 4, 1, 4} << true;
    QTest::newRow("100 yen at step 100 without tax")
        << 100 << false << std::vector<int>{0, 1, 0, 0, 0, 0} << false;
    QTest::newRow("80 yen at step 10") << 10 << true << std::vector<int>{0, 0, 1, 3, 0, 0} << false;
}

// A wallet below the cheapest price the level can draw offers かえない, the only way on.
void ShopScreenTest::cannotBuyAtTheLevel() {
    QFETCH(int, step);
    QFETCH(bool, tax);
    QFETCH(std::vector<int>, wallet);
    QFETCH(bool, cannotBuy);
    ShopScreenFixture f;
    f.Menu(QStringLiteral("MnuLv(%1)").arg(step));
    if (!tax) {
        f.Menu("MnuTax");
    }
    f.StartQuestion({3, 3, 6}, wallet);  // two erasers, the cheapest goods, and socks
    QCOMPARE(f.Shown("Command9"), cannotBuy);
    // The erasers are the cheapest goods: えらびなおす shows exactly when かえない does.
    QCOMPARE(f.Shown("Command12"), cannotBuy);
    if (cannotBuy) {
        f.ScriptQuestion(kJuiceCakeSocks, {0, 0, 0}, kRichWallet);
        f.Click("Command9");
        QCOMPARE(f.Model().WalletTotal(), 999);
        QVERIFY(!f.Shown("Command9"));
    }
}

// After えらびなおす and another goods button, ほかのしなもの lies under えらびなおす. Tab must not
// reach it: a redraw there would judge the payment against a price shown nowhere.
void ShopScreenTest::keyboardNeverReachesTheCoveredRedraw() {
    ShopScreenFixture f;
    f.Screen().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.Screen()));
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("Command1(0)");
    f.Click("Command12");
    QVERIFY(f.Shown("Command11"));
    f.Click("Command1(1)");  // 126 yen
    QCOMPARE(f.Caption("Label1"), QStringLiteral("126円"));
    for (int step = 0; step < 60; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != f.Control("Command11"),
                 "Tab reached the covered ほかのしなもの");
        QVERIFY(f.Screen().isActiveWindow());
    }
    // Space on whatever has the focus never redraws; the payment is judged against 126.
    QVERIFY(f.Model().State().Nedan == 126);
    f.PutInTray({{2, 1}, {4, 2}, {5, 1}, {6, 1}});
    f.Click("Comshiharai");
    QCOMPARE(f.Caption("Text1"), QStringLiteral("ありがとうございました。"));
    QCOMPARE(f.Caption("Label1"), QStringLiteral("0円"));
}

// Nine purchases, a payment too small, and a purchase: the list count has reached 10, so the
// goods has no place on the list; nothing is written past its end (run under the sanitizers).
void ShopScreenTest::purchaseAtListPositionTen() {
    ShopScreenFixture f;
    for (int purchase = 0; purchase < 9; ++purchase) {
        f.StartQuestion(kJuiceCakeSocks, kRichWallet);
        f.Click("Command1(0)");
        f.PutInTray({{2, 1}, {5, 1}});
        f.Click("Comshiharai");
        QCOMPARE(f.Caption("Label4"), QStringLiteral("おつり"));
    }
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("Command1(1)");
    f.Click("Comshiharai");  // nothing in the tray: too little, list count 10
    QCOMPARE(f.Model().State().ListCount, 10);
    f.PutInTray({{2, 1}, {4, 2}, {5, 1}, {6, 1}});
    f.Click("Comshiharai");
    QCOMPARE(f.Caption("Label4"), QStringLiteral("おつり"));
    QCOMPARE(f.Model().State().ListCount, 11);
    for (int place = 0; place < 9; ++place) {
        QCOMPARE(f.Image(QStringLiteral("ImgLst(%1)").arg(place))->picture(),
                 (design::PictureId{design::Role::Goods, 0, 0}));
    }
    QVERIFY(!f.Image("ImgLst(9)")->hasPicture());
    QCOMPARE(f.Caption("Text1"), QStringLiteral("おかいあげありがとうございました。"));
    QVERIFY(f.Shown("Command8"));
}

// かえない after a payment that was too small starts a clean question: the hint flag is down and
// かいせつ is gone.
void ShopScreenTest::setUpAfterPayingTooLittle() {
    ShopScreenFixture f;
    f.StartQuestion(kJuiceCakeSocks, {0, 0, 1, 1, 0, 2});  // 62 yen, tax on: かえない
    f.Click("Command1(0)");
    f.PutInTray({{3, 1}});
    f.Click("Comshiharai");
    QCOMPARE(f.Model().State().HintoFlag, 1);
    QVERIFY(f.Shown("Command6"));
    QVERIFY(f.Shown("Command9"));
    f.ScriptQuestion(kJuiceCakeSocks, {0, 0, 0}, kRichWallet);
    f.Click("Command9");
    QCOMPARE(f.Model().State().HintoFlag, 0);
    QVERIFY(!f.Shown("Command6"));
    QVERIFY(!f.Shown("Command3"));
}

// Price 100 paid with 100 + 50: the change of 50 would be the child's own 50-yen coin.
void ShopScreenTest::tooMuchWithChangeOfFifty() {
    ShopScreenFixture f;
    f.Menu("MnuTax");
    f.StartQuestion(kJuiceCakeSocks, kRichWallet);
    f.Click("Command1(0)");
    QCOMPARE(f.Model().State().Nedan, 100);
    f.PutInTray({{2, 1}, {3, 1}});
    f.Click("Comshiharai");
    QCOMPARE(f.Caption("Text1"), QStringLiteral("おかねが多すぎます"));
    QCOMPARE(f.Model().TrayTotal(), 150);
    QCOMPARE(f.Model().State().ListCount, 0);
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
    const auto write = [&folder](const char* name) {
        QFile page(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    };
    const auto page = [&folder](const char* name) {
        return QUrl::fromLocalFile(folder.filePath(QString::fromLatin1(name)));
    };
    {
        // A folder without the guide: no help entry, and F1 does nothing.
        write("topic-10.html");
        ShopScreenFixture f(folder.path());
        QVERIFY(!f.Screen().MenuAction(QStringLiteral("mnuhelp"))->isEnabled());
        f.Control("Command3")->setFocus();
        QTest::keyClick(&f.Screen(), Qt::Key_F1);
        QVERIFY(desktop.opened.isEmpty());
    }
    write("index.html");
    ShopScreenFixture f(folder.path());
    QCOMPARE(f.Screen().HelpFile(), folder.filePath(QStringLiteral("index.html")));

    // F1 opens the page of the control's topic, which leads on to its place in the guide.
    f.Control("Command3")->setFocus();  // help topic 10
    QTest::keyClick(&f.Screen(), Qt::Key_F1);
    QCOMPARE(desktop.opened, QList<QUrl>{page("topic-10.html")});

    // A topic without a page of its own opens the guide at its contents.
    desktop.opened.clear();
    f.Screen().OpenHelpTopic(60);
    QCOMPARE(desktop.opened, QList<QUrl>{page("index.html")});

    // The help entry is switched on and opens the contents.
    desktop.opened.clear();
    QAction* entry = f.Screen().MenuAction(QStringLiteral("mnuhelp"));
    QVERIFY(entry->isEnabled());
    entry->trigger();
    QCOMPARE(desktop.opened, QList<QUrl>{page("index.html")});

    // A control without a help topic opens nothing.
    desktop.opened.clear();
    f.Control("Command8")->show();
    f.Control("Command8")->setFocus();
    QTest::keyClick(&f.Screen(), Qt::Key_F1);
    QVERIFY(desktop.opened.isEmpty());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

QTEST_MAIN(ShopScreenTest)
#include "shopscreen_test.moc"
