// SPDX-License-Identifier: GPL-3.0-or-later
// The shop window: its design, start-up, the question flow, the panels, paying and the menus.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "dialogkeeper.h"
#include "explanationwindow.h"
#include "shop/goods.h"
#include "shop/phrases.h"
#include "shop/shoptexts.h"
#include "shopscreenfixture.h"
#include "ui/controls/clickablepicture.h"
#include "ui/controls/sentencebox.h"
#include "ui/controls/shoptext.h"

namespace {

// A character lies inside the sentence box; a full stop or comma that ends a line may hang past
// its right edge by half its width, as in Japanese print (its ink sits in its left half).
bool inBox(const design::SentenceBox& box, int offset) {
    QRect character = box.characterRect(offset);
    const QChar c = box.text().at(offset);
    if (c == u'。' || c == u'、') {
        character.setWidth(character.width() / 2);
    }
    return box.rect().contains(character);
}

std::vector<std::string> said(std::initializer_list<const char*> sentences) {
    return {sentences.begin(), sentences.end()};
}

// Which of the question's controls are shown or enabled, in the columns of the state table.
struct ScreenState {
    bool goodsArea, allGoodsEnabled, payEnabled, rechoose, other, wallet, tray, buy, again;
    friend bool operator==(const ScreenState&, const ScreenState&) = default;
};

ScreenState readScreen(const ShopScreenFixture& f) {
    // Whether a hidden button is enabled does not matter: the child cannot reach it.
    const bool goodsArea = f.shown("goodsPanel");
    const bool wallet = f.shown("walletFrame") && f.shown("walletPanel");
    return {goodsArea,
            goodsArea && f.enabled("goodsButton(0)") && f.enabled("goodsButton(1)") &&
                f.enabled("goodsButton(2)"),
            wallet && f.enabled("payButton"),
            f.shown("rechooseButton"),
            f.shown("otherGoodsButton"),
            wallet,
            f.shown("trayPanel"),
            f.shown("buyButton"),
            f.shown("againButton")};
}

char* describe(const ScreenState& s) {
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
void payTheJuice(ShopScreenFixture& f) {
    f.click("goodsButton(0)");
    f.putInTray({{2, 1}, {5, 1}});
    f.click("payButton");
    QCOMPARE(f.caption("bubbleHeading"), QStringLiteral("おつり"));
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
    void tooMuch_data();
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
    void keyboardSkipsMoneyThatIsNotThere();
    void keyboardReachesOnlyWhatIsSeen_data();
    void keyboardReachesOnlyWhatIsSeen();
    void focusLeavesAnEmptiedPlace_data();
    void focusLeavesAnEmptiedPlace();
    void sentencesBreakBetweenPhrases_data();
    void sentencesBreakBetweenPhrases();
    void pricePanelShowsOnlyAPriceOnScreen_data();
    void pricePanelShowsOnlyAPriceOnScreen();
    void purchaseAtListPositionTen();
    void setUpAfterPayingTooLittle();
};

void ShopScreenTest::welcomeState() {
    ShopScreenFixture f;
    QCOMPARE(f.screen().windowTitle(), QStringLiteral("ルスカポ"));
    QCOMPARE(f.caption("sentenceBox"), QStringLiteral("いらっしゃいませ"));
    QCOMPARE(f.speaker().sentences(), said({"いらっしゃいませ"}));
    QCOMPARE(f.speaker().bringToFrontCount(), 1);
    QCOMPARE(f.caption("bubbleHeading"), QStringLiteral("ようこそ"));
    QCOMPARE(f.caption("bubbleAmount"), QStringLiteral("0円"));
    for (const char* hidden :
         {"goodsPanel", "walletFrame", "walletPanel", "trayPanel", "priceHintPanel", "againButton",
          "explainButton", "cannotBuyButton"}) {
        QVERIFY2(!f.shown(hidden), hidden);
    }
    QVERIFY(f.shown("buyButton"));
    for (int k = 0; k < 7; ++k) {
        QVERIFY(!f.image(QStringLiteral("trayCoin(%1)").arg(k))->hasPicture());
    }
    for (int k = 0; k < 10; ++k) {
        QVERIFY(!f.image(QStringLiteral("listPlace(%1)").arg(k))->hasPicture());
    }
    QCOMPARE(f.model().state().cheapestPrice, 63);
    QCOMPARE(f.model().state().priceStep, 10);
    QVERIFY(f.model().state().taxOn);
    QCOMPARE(f.screen().helpFile(), QStringLiteral("/nonexistent/index.html"));
    // Without the guide the help entry stays switched off, as designed.
    QVERIFY(!f.menuEntry(QStringLiteral("helpAction"))->isEnabled());
}

void ShopScreenTest::designedGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Twips of the design divided by fifteen, relative to the container.
    QTest::newRow("the wallet panel takes the texture's size")
        << "walletPanel" << QRect(440, 256, 289, 290);
    QTest::newRow("stretched note in the tray") << "trayCoin(0)" << QRect(8, 16, 131, 61);
}

void ShopScreenTest::designedGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    ShopScreenFixture f;
    QCOMPARE(f.control(name)->geometry(), pixels);
    // The designed client area lies wholly below the menu bar.
    QWidget* client = f.screen().centralWidget();
    QCOMPARE(client->size(), QSize(795, 554));
    QVERIFY(client->geometry().top() >= f.screen().menuBar()->geometry().bottom());
    QVERIFY(!f.screen().isMaximized());
    // The design is the smallest the shop is shown at; it may grow from there.
    QCOMPARE(client->minimumSize(), QSize(795, 554));
    QVERIFY(f.screen().maximumSize().width() > 795);
}

void ShopScreenTest::stackingFollowsTheDesign() {
    ShopScreenFixture f;
    auto above = [&](const char* upper, const char* lower) {
        const QObjectList& siblings = f.control(upper)->parentWidget()->children();
        return siblings.indexOf(f.control(upper)) > siblings.indexOf(f.control(lower));
    };
    QVERIFY(above("buyButton", "explainButton"));  // the first of a shared spot lies on top
    QVERIFY(above("rechooseButton", "otherGoodsButton"));
    QVERIFY(above("priceHintPanel", "counterScene"));  // the price panel pops up over the counter
    QVERIFY(above("walletFrame", "walletPanel"));      // the wallet lies on its texture
    QVERIFY(above("cannotBuyButton", "goodsPanel"));
    QVERIFY(above("goodsButton(0)", "goodsPrice(0)"));  // labels beneath buttons of their container
    QVERIFY(above("exchangeButton", "helpersFrame"));
    QVERIFY(above("walletCoin(5)", "walletCoin(3)"));
    QVERIFY(above("trayCoin(5)", "trayCoin(6)"));
}

void ShopScreenTest::menuTree() {
    ShopScreenFixture f;
    QStringList headings;
    for (QAction* action : f.screen().menuBar()->actions()) {
        headings << action->text();
    }
    QCOMPARE(headings, QStringList({"レベル", "設定", "ヘルプ"}));
    QVERIFY(f.menuEntry("step10Action")->isChecked());
    QVERIFY(!f.menuEntry("step100Action")->isChecked());
    QVERIFY(f.menuEntry("taxAction")->isChecked());
    QVERIFY(!f.menuEntry("moneyHelpAction")->isChecked());
    QVERIFY(f.menuEntry("levelSeparator1")->isSeparator());
    QVERIFY(f.menuEntry("levelSeparator2")->isSeparator());
    QVERIFY(!f.menuEntry("helpAction")->isEnabled());
    QCOMPARE(f.menuEntry("helpAction")->text(), QStringLiteral("ルスカポのヘルプ"));
    QCOMPARE(f.menuEntry("walletSettingAction")->text(), QStringLiteral("所持金"));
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
            f.startQuestion(kJuiceCakeSocks, kRichWallet);
        } else if (step.startsWith("goods")) {
            f.click(QStringLiteral("goodsButton(%1)").arg(step.back()));
        } else if (step == "rechoose") {
            f.click("rechooseButton");
        } else if (step == "other") {
            f.random().add({0.05, 0, 0.15, 0, 0.25, 0});
            f.click("otherGoodsButton");
        } else if (step == "coin") {
            f.putInTray({{2, 1}});
        } else if (step == "payShort") {
            f.click("payButton");
        } else if (step == "pay") {
            f.putInTray({{2, 1}, {5, 1}});
            f.click("payButton");
        }
    }
    const ScreenState actual = readScreen(f);
    if (!(actual == expected)) {
        QFAIL(qPrintable(
            QStringLiteral("was %1, expected %2").arg(describe(actual), describe(expected))));
    }
    QVERIFY(!f.random().ranDry());
}

void ShopScreenTest::goodsButtonSaysThePrice() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    QCOMPARE(f.caption("sentenceBox"), QStringLiteral("しなものを、えらんでください"));
    QCOMPARE(f.caption("goodsButton(0)"), QStringLiteral("ジュース"));
    QCOMPARE(f.control("goodsButton(0)")->toolTip(), QStringLiteral("サッパリとした　ジュース"));
    QCOMPARE(f.caption("goodsPrice(0)"), QStringLiteral("105"));
    QCOMPARE(f.caption("goodsPrice(2)"), QStringLiteral("945"));
    QCOMPARE(f.caption("goodsUnit(1)"), QStringLiteral("円(税込)"));
    QCOMPARE(f.model().state().price, 900);  // slot 2's price before tax until a goods is chosen
    f.speaker().clear();
    f.click("goodsButton(1)");
    QCOMPARE(f.model().state().price, 126);
    QCOMPARE(f.caption("bubbleHeading"), QStringLiteral("だいきん"));
    QCOMPARE(f.caption("bubbleAmount"), QStringLiteral("126円"));
    QCOMPARE(f.caption("priceHintAmount"), QStringLiteral("126円"));
    QCOMPARE(f.caption("sentenceBox"), QStringLiteral("126円になります"));
    QCOMPARE(f.speaker().sentences(), said({"126円になります"}));
    QCOMPARE(f.speaker().readings(), said({"ひゃくにじゅうろくえんになります"}));
    QCOMPARE(f.screen().focusWidget(), f.control("payButton"));
    // Pressing the chosen button again repeats the price.
    f.click("goodsButton(1)");
    QCOMPARE(f.speaker().sentences(), said({"126円になります", "126円になります"}));
}

void ShopScreenTest::notEnough() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(0)");
    f.click("priceHintButton");
    QVERIFY(f.shown("priceHintPanel"));
    f.putInTray({{2, 1}});
    QCOMPARE(f.caption("panelTrayTotal"), QStringLiteral("100円"));
    f.speaker().clear();
    f.click("payButton");
    QCOMPARE(f.caption("sentenceBox"), QStringLiteral("おかねがたりません"));
    QCOMPARE(f.speaker().sentences(), said({"お金が足りません。"}));
    QVERIFY(!f.shown("priceHintPanel"));
    QCOMPARE(f.caption("panelTrayTotal"), QString());
    QCOMPARE(f.caption("priceHintAmount"), QString());
    QVERIFY(f.model().state().paidTooLittle);
    QCOMPARE(f.model().state().listCount, 1);
    QVERIFY(f.shown("explainButton"));
    QCOMPARE(f.screen().focusWidget(), f.control("explainButton"));
    QVERIFY(!f.shown("trayPanel"));
    QVERIFY(f.shown("walletFrame"));
    QCOMPARE(f.model().tray().count(shop::MoneyKind::coin100), 1);
    // A coin click brings the tray back with its money.
    f.putInTray({{5, 1}});
    QVERIFY(f.shown("trayPanel"));
    QCOMPARE(f.image("trayCoin(2)")->picture(), stackFor(2, 1));
}

using Pieces = std::vector<std::pair<int, int>>;

void ShopScreenTest::tooMuch_data() {
    QTest::addColumn<bool>("taxOn");
    QTest::addColumn<Pieces>("tray");
    QTest::addColumn<int>("price");
    QTest::addColumn<int>("trayTotal");
    QTest::addColumn<int>("returningKind");  // the kind that would come straight back
    QTest::newRow("106 for 105: the 1-yen coin would come back")
        << true << Pieces{{2, 1}, {5, 1}, {6, 1}} << 105 << 106 << 6;
    QTest::newRow("150 for 100 without tax: the 50-yen coin would come back")
        << false << Pieces{{2, 1}, {3, 1}} << 100 << 150 << 3;
}

void ShopScreenTest::tooMuch() {
    QFETCH(bool, taxOn);
    QFETCH(Pieces, tray);
    QFETCH(int, price);
    QFETCH(int, trayTotal);
    QFETCH(int, returningKind);
    ShopScreenFixture f;
    if (!taxOn) {
        f.menu("taxAction");
    }
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(0)");
    QCOMPARE(f.model().state().price, price);
    f.putInTray(tray);
    // Clicking coins leaves the focus on the pay button, ready for Enter.
    QCOMPARE(f.screen().focusWidget(), f.control("payButton"));
    f.speaker().clear();
    f.click("payButton");
    QCOMPARE(f.caption("sentenceBox"), QStringLiteral("おかねが多すぎます"));
    QCOMPARE(f.speaker().sentences(), said({"お金が多すぎます"}));
    // The tray stays as it was, for the child to take the coin back.
    QVERIFY(f.shown("trayPanel"));
    QCOMPARE(f.model().trayTotal(), trayTotal);
    QCOMPARE(f.image(QStringLiteral("trayCoin(%1)").arg(returningKind))->picture(),
             stackFor(returningKind, 1));
    QCOMPARE(f.model().state().listCount, 0);
    QVERIFY(!f.model().state().paidTooLittle);
    QCOMPARE(f.caption("bubbleHeading"), QStringLiteral("だいきん"));
}

void ShopScreenTest::acceptedWithChange() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(1)");  // 126 yen
    f.putInTray({{2, 2}});
    f.speaker().clear();
    f.click("payButton");
    QCOMPARE(f.caption("sentenceBox"), QStringLiteral("ありがとうございました。"));
    QCOMPARE(f.speaker().sentences(), said({"ありがとうございました。"}));
    QCOMPARE(f.caption("bubbleHeading"), QStringLiteral("おつり"));
    QCOMPARE(f.caption("bubbleAmount"), QStringLiteral("74円"));
    QCOMPARE(f.image("listPlace(0)")->picture(), (design::PictureId{design::Role::Goods, 1, 0}));
    QCOMPARE(f.control("listPlace(0)")->toolTip(), QStringLiteral("おいしい　ケーキ"));
    QCOMPARE(f.model().state().listCount, 1);
    // The wallet is back at the question start; the change is never added.
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(f.model().wallet().count(shop::kAllKinds[k]), kRichWallet[k - 1]);
        QCOMPARE(f.model().tray().count(shop::kAllKinds[k]), 0);
    }
    QVERIFY(!f.shown("goodsPanel"));
    QVERIFY(!f.shown("walletFrame"));
    QVERIFY(!f.shown("trayPanel"));
    QVERIFY(f.shown("buyButton"));
    QVERIFY(!f.shown("againButton"));
    QCOMPARE(f.screen().focusWidget(), f.control("buyButton"));
}

void ShopScreenTest::seriesEndsAfterTenPlaces() {
    ShopScreenFixture f;
    for (int purchase = 0; purchase < 10; ++purchase) {
        QVERIFY(!f.shown("againButton"));
        f.startQuestion({purchase % 10, 1, 7}, kRichWallet);
        f.click("goodsButton(0)");
        const int price = f.model().state().price;
        // Pay exactly with the fewest coins the wallet has.
        int rest = price;
        for (int k = 1; k <= 6; ++k) {
            static constexpr int kYen[] = {1000, 500, 100, 50, 10, 5, 1};
            const int take =
                std::min(rest / kYen[k], f.model().wallet().count(shop::kAllKinds[k]) + 0);
            f.putInTray({{k, take}});
            rest -= take * kYen[k];
        }
        QCOMPARE(rest, 0);
        f.speaker().clear();
        f.click("payButton");
        QCOMPARE(f.image(QStringLiteral("listPlace(%1)").arg(purchase))->picture(),
                 (design::PictureId{design::Role::Goods, purchase % 10, 0}));
    }
    QCOMPARE(f.caption("sentenceBox"), QStringLiteral("おかいあげありがとうございました。"));
    QCOMPARE(f.speaker().sentences(),
             said({"ありがとうございました。", "お買いあげ、ありがとうございました。"}));
    QCOMPARE(f.speaker().readings(),
             said({"ありがとうございました。", "おかいあげ、ありがとうございました。"}));
    QVERIFY(f.shown("againButton"));
    QVERIFY(f.shown("buyButton"));
    QCOMPARE(f.screen().focusWidget(), f.control("againButton"));
}

void ShopScreenTest::seriesEndsSoonerAfterPaymentsTooSmall() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(0)");
    for (int i = 0; i < 3; ++i) {
        f.click("payButton");  // an empty tray: too little, three times
    }
    QCOMPARE(f.model().state().listCount, 3);
    for (int purchase = 0; purchase < 7; ++purchase) {
        if (purchase > 0) {
            f.startQuestion(kJuiceCakeSocks, kRichWallet);
            f.click("goodsButton(0)");
        }
        f.putInTray({{2, 1}, {5, 1}});
        f.click("payButton");
        QCOMPARE(f.caption("bubbleHeading"), QStringLiteral("おつり"));
    }
    QVERIFY(f.shown("againButton"));
    // The three payments that were too small left three places empty; the purchases went to
    // places 3 to 9.
    for (int place = 0; place < 3; ++place) {
        QVERIFY(!f.image(QStringLiteral("listPlace(%1)").arg(place))->hasPicture());
    }
    for (int place = 3; place < 10; ++place) {
        QVERIFY(f.image(QStringLiteral("listPlace(%1)").arg(place))->hasPicture());
    }
    QCOMPARE(f.model().state().listCount, 10);
}

void ShopScreenTest::moreAfterSeriesEnd() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(0)");
    for (int i = 0; i < 9; ++i) {
        f.click("payButton");
    }
    f.putInTray({{2, 1}, {5, 1}});
    f.click("payButton");
    QVERIFY(f.shown("againButton"));
    // The closing thanks and the two buttons below it hide nothing of each other.
    auto* box = qobject_cast<design::SentenceBox*>(f.control("sentenceBox"));
    QCOMPARE(box->text(), design::shopText(shop::kSeriesEndShown));
    for (const char* name : {"againButton", "buyButton"}) {
        const QWidget* button = f.control(name);
        const QRect onScreen(button->mapTo(&f.screen(), QPoint(0, 0)), button->size());
        for (int offset = 0; offset < static_cast<int>(box->text().size()); ++offset) {
            const QRect character = box->characterRect(offset);
            QVERIFY(inBox(*box, offset));
            QVERIFY2(!onScreen.intersects(
                         QRect(box->mapTo(&f.screen(), character.topLeft()), character.size())),
                     qPrintable(QStringLiteral("%1 covers %2")
                                    .arg(QLatin1String(name), box->text().at(offset))));
        }
    }
    f.speaker().clear();
    f.click("againButton");
    QCOMPARE(f.caption("bubbleHeading"), QStringLiteral("ようこそ"));
    QCOMPARE(f.caption("bubbleAmount"), QStringLiteral("０円"));
    QCOMPARE(f.caption("sentenceBox"), QStringLiteral("いらっしゃいませ"));
    QCOMPARE(f.speaker().sentences(), said({"いらっしゃいませ"}));
    QVERIFY(!f.shown("againButton"));
    QVERIFY(f.shown("buyButton"));
    // The child's next step is the next question.
    QCOMPARE(f.screen().focusWidget(), f.control("buyButton"));
    QCOMPARE(f.model().state().listCount, 0);
    QVERIFY(!f.image("listPlace(9)")->hasPicture());
    QCOMPARE(f.control("listPlace(9)")->toolTip(), QString());
}

void ShopScreenTest::trayTooltips() {
    ShopScreenFixture f;
    f.menu("moneyHelpAction");
    QVERIFY(f.model().state().moneyHelp);
    QCOMPARE(f.control("trayCoin(1)")->toolTip(), QStringLiteral("500円×0まい＝0円"));
    QCOMPARE(f.control("trayPanel")->toolTip(), QStringLiteral("合計　0円"));
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.putInTray({{2, 3}});
    QCOMPARE(f.control("trayCoin(2)")->toolTip(), QStringLiteral("100円×3まい＝300円"));
    QCOMPARE(f.control("trayPanel")->toolTip(), QStringLiteral("合計　300円"));
    f.click("clearButton");
    QCOMPARE(f.control("trayCoin(1)")->toolTip(), QStringLiteral("500円×0＝0円"));
    QCOMPARE(f.control("trayCoin(0)")->toolTip(), QStringLiteral("1000円×0まい＝0円"));
    QCOMPARE(f.caption("panelTrayTotal"), QStringLiteral("0円"));
    f.menu("moneyHelpAction");
    for (int k = 0; k < 7; ++k) {
        QCOMPARE(f.control(QStringLiteral("trayCoin(%1)").arg(k))->toolTip(), QString());
    }
    QCOMPARE(f.control("trayPanel")->toolTip(), QString());
    QCOMPARE(f.control("walletCoin(2)")->toolTip(), QStringLiteral("100円×4＝400円"));
}

void ShopScreenTest::walletTooltipsAndTotalCaption() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    QCOMPARE(f.caption("walletTotalButton"), QStringLiteral("もっているお金"));
    QCOMPARE(f.control("walletCoin(6)")->toolTip(), QStringLiteral("1円×4＝4円"));
    f.click("walletTotalButton");
    QCOMPARE(f.caption("walletTotalButton"), QStringLiteral("999円"));
    f.putInTray({{1, 1}});
    QCOMPARE(f.caption("walletTotalButton"), QStringLiteral("499円"));
    QCOMPARE(f.control("walletCoin(1)")->toolTip(), QStringLiteral("500円×0＝0円"));
    f.click("walletTotalButton");
    QCOMPARE(f.caption("walletTotalButton"), QStringLiteral("もっているお金"));
}

void ShopScreenTest::clearRestoresQuestionStart() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.putInTray({{1, 1}, {2, 4}, {6, 2}});
    QCOMPARE(f.image("walletCoin(2)")->hasPicture(), false);
    QCOMPARE(f.image("trayCoin(2)")->picture(), stackFor(2, 4));
    QCOMPARE(f.image("walletCoin(6)")->picture(), stackFor(6, 2));
    f.click("clearButton");
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(f.image(QStringLiteral("walletCoin(%1)").arg(k))->picture(),
                 stackFor(k, kRichWallet[k - 1]));
        QVERIFY(!f.image(QStringLiteral("trayCoin(%1)").arg(k))->hasPicture());
    }
    QVERIFY(f.shown("trayPanel"));  // クリア leaves the tray frame as it was
    // A wallet picture of a kind the wallet lacks does not show a hidden tray.
    payTheJuice(f);
    f.startQuestion(kJuiceCakeSocks, {0, 4, 0, 0, 0, 0});
    f.click("walletCoin(1)");
    QVERIFY(!f.shown("trayPanel"));
}

void ShopScreenTest::stackImagesTakeTheirPictureSize() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, {1, 10, 1, 10, 1, 10});
    QCOMPARE(f.control("walletCoin(6)")->size(), design::pictureSize({design::Role::Stack, 6, 10}));
    QCOMPARE(f.control("walletCoin(3)")->size(), QSize(69, 47));
    f.putInTray({{3, 1}});
    QCOMPARE(f.control("trayCoin(3)")->size(), design::pictureSize({design::Role::Stack, 3, 1}));
    // A two-coin 50-yen stack reaches under the 5-yen picture, which stays on top.
    const QObjectList& siblings = f.control("walletCoin(5)")->parentWidget()->children();
    QVERIFY(siblings.indexOf(f.control("walletCoin(5)")) >
            siblings.indexOf(f.control("walletCoin(3)")));
}

void ShopScreenTest::cannotBuyAndRechooseSignals() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, {0, 0, 1, 1, 0, 2});  // 62 yen, tax on
    QVERIFY(f.shown("cannotBuyButton"));
    QVERIFY(f.shown("rechooseButton"));
    // かえない starts a new question with a new wallet.
    f.scriptQuestion(kJuiceCakeSocks, {0, 0, 0}, {0, 1, 0, 0, 0, 5});  // 105 yen
    f.click("cannotBuyButton");
    QVERIFY(!f.shown("cannotBuyButton"));
    QVERIFY(!f.shown("rechooseButton"));
    QCOMPARE(f.model().walletTotal(), 105);
}

void ShopScreenTest::taxMenuKeepsShownPrices() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.menu("taxAction");
    QVERIFY(!f.menuEntry("taxAction")->isChecked());
    QCOMPARE(f.model().state().cheapestPrice, 60);
    QCOMPARE(f.caption("goodsPrice(0)"), QStringLiteral("105"));
    QCOMPARE(f.caption("goodsUnit(0)"), QStringLiteral("円(税込)"));
    payTheJuice(f);
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    QCOMPARE(f.caption("goodsPrice(0)"), QStringLiteral("100"));
    QCOMPARE(f.caption("goodsUnit(0)"), QStringLiteral("円"));
    f.menu("taxAction");
    QCOMPARE(f.model().state().cheapestPrice, 63);
}

void ShopScreenTest::levelMenu() {
    ShopScreenFixture f;
    f.menu("step100Action");
    QVERIFY(f.menuEntry("step100Action")->isChecked());
    QVERIFY(!f.menuEntry("step10Action")->isChecked());
    f.menu("step100Action");  // choosing the entry in force keeps it marked
    QVERIFY(f.menuEntry("step100Action")->isChecked());
    f.startQuestion({3, 1, 6}, kRichWallet, {0.1, 0.9, 0.99});
    QCOMPARE(f.caption("goodsPrice(0)"), QStringLiteral("105"));   // an eraser rounds up to 100
    QCOMPARE(f.caption("goodsPrice(1)"), QStringLiteral("210"));   // cake 1: 264 -> 200
    QCOMPARE(f.caption("goodsPrice(2)"), QStringLiteral("1890"));  // socks: 1899 -> 1800
    f.menu("step10Action");
    QVERIFY(f.menuEntry("step10Action")->isChecked());
    QVERIFY(!f.menuEntry("step100Action")->isChecked());
    QCOMPARE(f.model().state().priceStep, 10);
}

void ShopScreenTest::accessibleTexts() {
    ShopScreenFixture f;
    auto name = [&](const QString& control) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(f.control(control));
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    QCOMPARE(name("walletCoin(2)"), QStringLiteral("100円玉 4まい"));
    QCOMPARE(name("goodsButton(0)"), QStringLiteral("ジュース 105円(税込)"));
    QCOMPARE(f.control("goodsButton(0)")->accessibleDescription(),
             QStringLiteral("サッパリとした　ジュース"));
    f.click("goodsButton(0)");
    f.putInTray({{2, 1}, {5, 1}});
    QCOMPARE(name("walletCoin(2)"), QStringLiteral("100円玉 3まい"));
    QCOMPARE(name("trayCoin(2)"), QStringLiteral("だす　おかね 100円玉 1まい"));
    QCOMPARE(name("trayCoin(5)"), QStringLiteral("だす　おかね 5円玉 1まい"));
    QCOMPARE(f.control("walletCoin(2)")->toolTip(), QStringLiteral("100円×3＝300円"));
    f.click("payButton");
    QCOMPARE(name("listPlace(0)"), QStringLiteral("リスト 1 ジュース"));
    QCOMPARE(name("trayCoin(2)"), QStringLiteral("だす　おかね 100円玉 0まい"));
}

void ShopScreenTest::keyboardOnlyQuestion() {
    ShopScreenFixture f;
    f.screen().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.screen()));
    auto press = [&](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    auto tabTo = [&](const char* name) {
        for (int step = 0; step < 40 && QApplication::focusWidget() != f.control(name); ++step) {
            press(Qt::Key_Tab);
        }
        return QApplication::focusWidget() == f.control(name);
    };
    QVERIFY(tabTo("buyButton"));
    f.scriptQuestion(kJuiceCakeSocks, {0, 0, 0}, kRichWallet);
    press(Qt::Key_Space);
    QVERIFY(f.shown("goodsPanel"));
    QCOMPARE(QApplication::focusWidget(), f.control("goodsButton(0)"));
    press(Qt::Key_Return);
    QTRY_COMPARE(f.model().state().price, 105);
    QCOMPARE(QApplication::focusWidget(), f.control("payButton"));
    QVERIFY(tabTo("walletCoin(2)"));
    press(Qt::Key_Space);
    QVERIFY(tabTo("walletCoin(5)"));
    press(Qt::Key_Return);
    QCOMPARE(f.model().trayTotal(), 105);
    QVERIFY(tabTo("payButton"));
    press(Qt::Key_Space);
    QCOMPARE(f.caption("sentenceBox"), QStringLiteral("ありがとうございました。"));
    QCOMPARE(QApplication::focusWidget(), f.control("buyButton"));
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
    f.menu(QStringLiteral("step%1Action").arg(step));
    if (!tax) {
        f.menu("taxAction");
    }
    f.startQuestion({3, 3, 6}, wallet);  // two erasers, the cheapest goods, and socks
    QCOMPARE(f.shown("cannotBuyButton"), cannotBuy);
    // The erasers are the cheapest goods: えらびなおす shows exactly when かえない does.
    QCOMPARE(f.shown("rechooseButton"), cannotBuy);
    if (cannotBuy) {
        f.scriptQuestion(kJuiceCakeSocks, {0, 0, 0}, kRichWallet);
        f.click("cannotBuyButton");
        QCOMPARE(f.model().walletTotal(), 999);
        QVERIFY(!f.shown("cannotBuyButton"));
    }
}

// After えらびなおす and another goods button, ほかのしなもの lies under えらびなおす. Tab must not
// reach it: a redraw there would judge the payment against a price shown nowhere.
void ShopScreenTest::keyboardNeverReachesTheCoveredRedraw() {
    ShopScreenFixture f;
    f.screen().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.screen()));
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(0)");
    f.click("rechooseButton");
    QVERIFY(f.shown("otherGoodsButton"));
    f.click("goodsButton(1)");  // 126 yen
    QCOMPARE(f.caption("bubbleAmount"), QStringLiteral("126円"));
    for (int step = 0; step < 60; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != f.control("otherGoodsButton"),
                 "Tab reached the covered ほかのしなもの");
        QVERIFY(f.screen().isActiveWindow());
    }
    // Space on whatever has the focus never redraws; the payment is judged against 126.
    QVERIFY(f.model().state().price == 126);
    f.putInTray({{2, 1}, {4, 2}, {5, 1}, {6, 1}});
    f.click("payButton");
    QCOMPARE(f.caption("sentenceBox"), QStringLiteral("ありがとうございました。"));
    QCOMPARE(f.caption("bubbleAmount"), QStringLiteral("0円"));
}

// Tab stops only on money the child has: an empty wallet kind or tray place shows nothing, and a
// press there would do nothing either.
void ShopScreenTest::keyboardSkipsMoneyThatIsNotThere() {
    ShopScreenFixture f;
    f.screen().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.screen()));
    f.startQuestion(kJuiceCakeSocks, {1, 4, 0, 4, 1, 0});  // no 50-yen and no 1-yen coin
    f.click("goodsButton(0)");
    f.putInTray({{2, 1}});
    // The controls in the order Tab first reaches them, from the focus on しはらう.
    QList<QWidget*> order;
    const auto reached = [&] {
        QSet<QWidget*> seen;
        order.clear();
        for (int step = 0; step < 60; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (!seen.contains(QApplication::focusWidget())) {
                order << QApplication::focusWidget();
            }
            seen.insert(QApplication::focusWidget());
        }
        return seen;
    };
    QCOMPARE(QApplication::focusWidget(), f.control("payButton"));
    QSet<QWidget*> seen = reached();
    // The pictures keep their places in the order: the tray after しはらう, the wallet by kind.
    const auto place = [&](const char* name) { return order.indexOf(f.control(name)); };
    QVERIFY(place("trayCoin(2)") < place("exchangeButton"));
    QVERIFY(place("goodsButton(0)") < place("walletCoin(1)"));
    QVERIFY(place("walletCoin(1)") < place("walletCoin(2)"));
    QVERIFY(place("walletCoin(2)") < place("walletCoin(4)"));
    QVERIFY(place("walletCoin(4)") < place("walletCoin(5)"));
    QVERIFY(place("walletCoin(5)") < place("walletTotalButton"));
    for (const char* empty : {"walletCoin(3)", "walletCoin(6)", "trayCoin(0)", "trayCoin(1)",
                              "trayCoin(3)", "trayCoin(6)"}) {
        QVERIFY2(!seen.contains(f.control(empty)), empty);
    }
    for (const char* held : {"walletCoin(1)", "walletCoin(2)", "walletCoin(5)", "trayCoin(2)"}) {
        QVERIFY2(seen.contains(f.control(held)), held);
    }
    // Money taken back leaves its tray place to Tab; money put out makes its place reachable.
    f.click("trayCoin(2)");
    f.putInTray({{5, 1}});
    seen = reached();
    QVERIFY(!seen.contains(f.control("trayCoin(2)")));
    QVERIFY(!seen.contains(f.control("walletCoin(5)")));
    QVERIFY(seen.contains(f.control("trayCoin(5)")));
}

namespace {

// Another control that lies over the middle of a control, at any level of its containers.
QWidget* coveringControl(QWidget* control) {
    QPoint middle = control->rect().center();
    for (QWidget* level = control; level->parentWidget() && !level->isWindow();
         level = level->parentWidget()) {
        middle = level->mapToParent(middle);
        const QObjectList& siblings = level->parentWidget()->children();
        // Later children lie above earlier ones.
        for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(siblings[i]);
            if (above && !above->isWindow() && above->isVisible() &&
                above->geometry().contains(middle)) {
                return above;
            }
        }
    }
    return nullptr;
}

}  // namespace

enum class Moment { chosen, paidTooLittle, paidRightAfterTooLittle, tooMuch };
Q_DECLARE_METATYPE(Moment)

void ShopScreenTest::keyboardReachesOnlyWhatIsSeen_data() {
    QTest::addColumn<Moment>("moment");
    QTest::newRow("goods chosen") << Moment::chosen;
    QTest::newRow("paid too little") << Moment::paidTooLittle;
    QTest::newRow("paid right after too little") << Moment::paidRightAfterTooLittle;
    QTest::newRow("paid too much") << Moment::tooMuch;
}

// Tab stops only where the child sees a control: never on one that is not shown, nor on one that
// another control lies over (かいせつ stays where か　う is shown over it once the question is
// over).
void ShopScreenTest::keyboardReachesOnlyWhatIsSeen() {
    QFETCH(Moment, moment);
    ShopScreenFixture f;
    f.screen().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.screen()));
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(0)");  // 105 yen
    switch (moment) {
        case Moment::chosen:
            f.putInTray({{2, 1}});
            break;
        case Moment::paidTooLittle:
            f.click("payButton");
            break;
        case Moment::paidRightAfterTooLittle:
            f.click("payButton");
            f.putInTray({{2, 1}, {5, 1}});
            f.click("payButton");
            QCOMPARE(f.caption("bubbleHeading"), QStringLiteral("おつり"));
            break;
        case Moment::tooMuch:
            f.putInTray({{2, 1}, {5, 1}, {6, 1}});
            f.click("payButton");
            QCOMPARE(f.caption("sentenceBox"), QStringLiteral("おかねが多すぎます"));
            break;
    }
    for (int step = 0; step < 60; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        const QString name = focus->objectName();
        QVERIFY2(focus->isVisible(), qPrintable(name + QStringLiteral(" is not shown")));
        const QWidget* over = coveringControl(focus);
        QVERIFY2(!over, qPrintable(name + QStringLiteral(" lies under ") +
                                   (over ? over->objectName() : QString())));
    }
}

void ShopScreenTest::focusLeavesAnEmptiedPlace_data() {
    QTest::addColumn<QString>("place");
    QTest::newRow("last 50-yen coin of the wallet") << QStringLiteral("walletCoin(3)");
    QTest::newRow("last 1-yen coin of the wallet") << QStringLiteral("walletCoin(6)");
    QTest::newRow("last 100-yen coin of the tray") << QStringLiteral("trayCoin(2)");
}

// A place whose last coin the child moves with the keyboard shows nothing any more: the focus mark
// moves on, as Tab would, instead of staying on the empty place.
void ShopScreenTest::focusLeavesAnEmptiedPlace() {
    QFETCH(QString, place);
    ShopScreenFixture f;
    f.screen().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.screen()));
    f.startQuestion(kJuiceCakeSocks, {1, 4, 1, 4, 1, 1});  // one 50- and one 1-yen coin
    f.click("goodsButton(0)");
    f.putInTray({{2, 1}});  // one 100-yen coin in the tray
    f.control(place)->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), f.control(place));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!f.image(place)->hasPicture());
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY2(focus != f.control(place), "the focus stayed on the empty place");
    QVERIFY2(focus->isVisible() && (focus->focusPolicy() & Qt::TabFocus),
             qPrintable(focus->objectName()));
}

namespace {

// The offsets at which the box starts a new line.
QList<int> lineStarts(const design::SentenceBox& box) {
    QList<int> starts;
    for (int i = 1; i < box.text().size(); ++i) {
        if (box.characterRect(i).top() > box.characterRect(i - 1).top()) {
            starts << i;
        }
    }
    return starts;
}

}  // namespace

void ShopScreenTest::sentencesBreakBetweenPhrases_data() {
    QTest::addColumn<QString>("sentence");
    for (const std::string& sentence :
         {std::string(shop::kChooseGoodsShown), shop::priceSentence(136), shop::priceSentence(1993),
          std::string(shop::kNotEnoughShown), std::string(shop::kTooMuchShown),
          std::string(shop::kThanksShown), std::string(shop::kWelcome),
          std::string(shop::kSeriesEndShown)}) {
        QTest::newRow(sentence.c_str()) << QString::fromStdString(sentence);
    }
}

// A five-year-old reads each line as it stands: the balloon breaks its lines between phrases
// ("しなものを、 / えらんでください"), never inside a word ("えらんでくださ / い"), and every
// line lies inside the box.
void ShopScreenTest::sentencesBreakBetweenPhrases() {
    QFETCH(QString, sentence);
    ShopScreenFixture f;
    auto* box = qobject_cast<design::SentenceBox*>(f.control("sentenceBox"));
    box->setText(sentence);
    QList<int> phraseEnds;
    int end = 0;
    const std::string text = sentence.toStdString();
    for (const std::string_view phrase : shop::phrasesOf(text)) {
        end += static_cast<int>(QString::fromUtf8(phrase.data(), qsizetype(phrase.size())).size());
        phraseEnds << end;
    }
    for (const int start : lineStarts(*box)) {
        QVERIFY2(phraseEnds.contains(start),
                 qPrintable(sentence.left(start) + QStringLiteral(" / ") + sentence.mid(start)));
    }
    for (int offset = 0; offset < static_cast<int>(sentence.size()); ++offset) {
        QVERIFY2(inBox(*box, offset), qPrintable(sentence.left(offset + 1)));
    }
}

void ShopScreenTest::pricePanelShowsOnlyAPriceOnScreen_data() {
    QTest::addColumn<bool>("newQuestion");  // かえない, or else ほかのしなもの
    QTest::newRow("cannot buy") << true;
    QTest::newRow("other goods") << false;
}

// The price panel stays open across new goods, but the price of goods that have left the screen
// leaves it with them.
void ShopScreenTest::pricePanelShowsOnlyAPriceOnScreen() {
    QFETCH(bool, newQuestion);
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, {0, 0, 1, 0, 0, 0});  // 50 yen: かえない is offered
    QVERIFY(f.shown("cannotBuyButton"));
    f.click("goodsButton(1)");
    f.click("priceHintButton");
    QCOMPARE(f.caption("priceHintAmount"), QStringLiteral("126円"));
    if (newQuestion) {
        f.scriptQuestion({3, 3, 6}, {0, 0, 0}, kRichWallet);
        f.click("cannotBuyButton");
    } else {
        f.click("rechooseButton");
        // Two erasers and socks, each at its lowest price.
        f.random().add({0.35, 0.0, 0.35, 0.0, 0.25, 0.0});
        f.click("otherGoodsButton");
    }
    const std::string_view eraser = shop::kGoods[3].name;
    QCOMPARE(f.caption("goodsButton(0)"),
             QString::fromUtf8(eraser.data(), static_cast<qsizetype>(eraser.size())));
    QVERIFY(f.shown("priceHintPanel"));
    QCOMPARE(f.caption("priceHintAmount"), QString());
    f.click("goodsButton(2)");
    QCOMPARE(f.caption("priceHintAmount"), f.caption("bubbleAmount"));
}

// Nine purchases, a payment too small, and a purchase: the list count has reached 10, so the
// goods has no place on the list; nothing is written past its end (run under the sanitizers).
void ShopScreenTest::purchaseAtListPositionTen() {
    ShopScreenFixture f;
    for (int purchase = 0; purchase < 9; ++purchase) {
        f.startQuestion(kJuiceCakeSocks, kRichWallet);
        f.click("goodsButton(0)");
        f.putInTray({{2, 1}, {5, 1}});
        f.click("payButton");
        QCOMPARE(f.caption("bubbleHeading"), QStringLiteral("おつり"));
    }
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(1)");
    f.click("payButton");  // nothing in the tray: too little, list count 10
    QCOMPARE(f.model().state().listCount, 10);
    f.putInTray({{2, 1}, {4, 2}, {5, 1}, {6, 1}});
    f.click("payButton");
    QCOMPARE(f.caption("bubbleHeading"), QStringLiteral("おつり"));
    QCOMPARE(f.model().state().listCount, 11);
    for (int place = 0; place < 9; ++place) {
        QCOMPARE(f.image(QStringLiteral("listPlace(%1)").arg(place))->picture(),
                 (design::PictureId{design::Role::Goods, 0, 0}));
    }
    QVERIFY(!f.image("listPlace(9)")->hasPicture());
    QCOMPARE(f.caption("sentenceBox"), QStringLiteral("おかいあげありがとうございました。"));
    QVERIFY(f.shown("againButton"));
}

// かえない after a payment that was too small starts a clean question: the hint flag is down and
// かいせつ is gone.
void ShopScreenTest::setUpAfterPayingTooLittle() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, {0, 0, 1, 1, 0, 2});  // 62 yen, tax on: かえない
    f.click("goodsButton(0)");
    f.putInTray({{3, 1}});
    f.click("payButton");
    QVERIFY(f.model().state().paidTooLittle);
    QVERIFY(f.shown("explainButton"));
    QVERIFY(f.shown("cannotBuyButton"));
    f.scriptQuestion(kJuiceCakeSocks, {0, 0, 0}, kRichWallet);
    f.click("cannotBuyButton");
    QVERIFY(!f.model().state().paidTooLittle);
    QVERIFY(!f.shown("explainButton"));
    QVERIFY(!f.shown("buyButton"));
}

// Price 100 paid with 100 + 50: the change of 50 would be the child's own 50-yen coin.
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
        QVERIFY(!f.menuEntry(QStringLiteral("helpAction"))->isEnabled());
        f.control("buyButton")->setFocus();
        QTest::keyClick(&f.screen(), Qt::Key_F1);
        QVERIFY(desktop.opened.isEmpty());
    }
    write("index.html");
    ShopScreenFixture f(folder.path());
    QCOMPARE(f.screen().helpFile(), folder.filePath(QStringLiteral("index.html")));

    // F1 opens the page of the control's topic, which leads on to its place in the guide.
    f.control("buyButton")->setFocus();  // help topic 10
    QTest::keyClick(&f.screen(), Qt::Key_F1);
    QCOMPARE(desktop.opened, QList<QUrl>{page("topic-10.html")});

    // A topic without a page of its own opens the guide at its contents.
    desktop.opened.clear();
    f.screen().openHelpTopic(60);
    QCOMPARE(desktop.opened, QList<QUrl>{page("index.html")});

    // The help entry is switched on and opens the contents.
    desktop.opened.clear();
    QAction* entry = f.menuEntry(QStringLiteral("helpAction"));
    QVERIFY(entry->isEnabled());
    entry->trigger();
    QCOMPARE(desktop.opened, QList<QUrl>{page("index.html")});

    // A control without a help topic opens nothing.
    desktop.opened.clear();
    f.control("againButton")->show();
    f.control("againButton")->setFocus();
    QTest::keyClick(&f.screen(), Qt::Key_F1);
    QVERIFY(desktop.opened.isEmpty());

    // F1 in a dialog window opens its control's page the same way.
    write("topic-50.html");
    f.screen().dialogs().openExplanation();
    ui::ExplanationWindow* explanation = f.screen().dialogs().explanation();
    QVERIFY(explanation);
    QPushButton* closeButton = explanation->ui().closeButton;  // help topic 50
    explanation->activateWindow();
    closeButton->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), closeButton);
    QTest::keyClick(closeButton, Qt::Key_F1);
    QCOMPARE(desktop.opened, QList<QUrl>{page("topic-50.html")});
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

QTEST_MAIN(ShopScreenTest)
#include "shopscreen_test.moc"
