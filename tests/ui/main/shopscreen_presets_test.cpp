// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QTest>

#include "shopscreenfixture.h"
#include "ui/controls/clickablepicture.h"

// Checks that presets handed to the shop window set the menu check marks and shape the first
// question the same way the menus would. The declared metatype lets `shop::Presets` be stored in a
// data column and fetched with `QFETCH`. Each data row optionally applies presets to a fresh
// fixture, then compares the four menu check marks with the expected ones. It then starts the same
// question and checks the first price, the wallet-total caption, the 100-yen wallet stack and
// whether tray coins get a tooltip. A second test shows that menu clicks after presets still flip
// both the check marks and the model's state.
Q_DECLARE_METATYPE(shop::Presets)

// Presets reach the shop window as the menus would set them: the check marks show them, and the
// first question is drawn and dealt with them.
class ShopScreenPresetsTest final : public QObject {
    Q_OBJECT
private slots:
    void theFirstQuestionFollowsThePresets_data();
    void theFirstQuestionFollowsThePresets();
    void theMenusStillChangeTheSettings();
};

void ShopScreenPresetsTest::theFirstQuestionFollowsThePresets_data() {
    QTest::addColumn<bool>("usePresets");
    QTest::addColumn<shop::Presets>("presets");
    QTest::addColumn<QList<bool>>("checks");  // 10円きざみ, 100円きざみ, 消費税, お金ヘルプ
    QTest::addColumn<QString>("firstPrice");  // juice at its lowest price
    QTest::addColumn<QString>("walletTotal");
    QTest::addColumn<int>("hundreds");  // 100-yen coins in the wallet
    QTest::addColumn<bool>("trayHelp");

    // Rows that leave the wallet total hidden expect the button to show this caption instead of a
    // sum.
    const QString caption = QStringLiteral("もっているお金");
    // The random wallet dealt: 309 yen with two 100-yen coins; the preset one 409 yen with three.
    QTest::newRow("no presets: as designed")
        << false << shop::Presets{} << QList<bool>{true, false, true, false} << "105" << caption
        << 2 << false;
    QTest::newRow("the designed values given: the same")
        << true << shop::Presets{} << QList<bool>{true, false, true, false} << "105" << caption << 2
        << false;
    QTest::newRow("100-yen steps without tax")
        << true << shop::Presets{.priceStep = 100, .taxOn = false}
        << QList<bool>{false, true, false, false} << "100" << caption << 2 << false;
    QTest::newRow("money help and the wallet total")
        << true << shop::Presets{.moneyHelp = true, .showWalletTotal = true}
        << QList<bool>{true, false, true, true} << "105"
        << "309円" << 2 << true;
    QTest::newRow("a fixed wallet with its total")
        << true
        << shop::Presets{.showWalletTotal = true, .wallet = shop::KindCounts{0, 0, 3, 1, 5, 1, 4}}
        << QList<bool>{true, false, true, false} << "105"
        << "409円" << 3 << false;
}

void ShopScreenPresetsTest::theFirstQuestionFollowsThePresets() {
    QFETCH(bool, usePresets);
    QFETCH(shop::Presets, presets);
    QFETCH(QList<bool>, checks);
    QFETCH(QString, firstPrice);
    QFETCH(QString, walletTotal);
    QFETCH(int, hundreds);
    QFETCH(bool, trayHelp);

    ShopScreenFixture shop;
    // Without this call the fixture keeps its built-in settings, so the first two rows check that
    // a default `Presets{}` changes nothing.
    if (usePresets) {
        shop.screen().usePresets(presets);
    }
    const QStringList entries{"step10Action", "step100Action", "taxAction", "moneyHelpAction"};
    // Index `i` pairs each entry with the flag at the same position in `checks`, so both lists
    // must stay in the same order.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QCOMPARE(shop.menuEntry(entries[i])->isChecked(), checks[i]);
    }
    // Nothing of the question shows before か　う, presets or not.
    QVERIFY(!shop.shown(QStringLiteral("goodsPanel")));
    QVERIFY(!shop.shown(QStringLiteral("walletTotalButton")));

    // In the last row the preset wallet replaces this dealt wallet, which is why its total and
    // stack count differ.
    shop.startQuestion({0, 3, 6}, {0, 2, 1, 5, 1, 4});
    QCOMPARE(shop.caption(QStringLiteral("goodsPrice(0)")), firstPrice);
    QCOMPARE(shop.caption(QStringLiteral("walletTotalButton")), walletTotal);
    // In the fixed-wallet row, `hundreds` is 3, the third count of its `KindCounts`.
    QCOMPARE(shop.image(QStringLiteral("walletCoin(2)"))->picture(), stackFor(2, hundreds));
    shop.putInTray({{2, 1}});
    // A tray coin carries a tooltip exactly when money help is on.
    QCOMPARE(!shop.image(QStringLiteral("trayCoin(2)"))->toolTip().isEmpty(), trayHelp);
}

void ShopScreenPresetsTest::theMenusStillChangeTheSettings() {
    ShopScreenFixture shop;
    shop.screen().usePresets({.priceStep = 100, .taxOn = false, .moneyHelp = true});
    // Each of these clicks reverses one preset: steps go from 100 to 10, tax comes on and money
    // help goes off.
    shop.menu(QStringLiteral("step10Action"));
    shop.menu(QStringLiteral("taxAction"));
    shop.menu(QStringLiteral("moneyHelpAction"));
    QVERIFY(shop.menuEntry(QStringLiteral("step10Action"))->isChecked());
    QVERIFY(!shop.menuEntry(QStringLiteral("step100Action"))->isChecked());
    QVERIFY(shop.menuEntry(QStringLiteral("taxAction"))->isChecked());
    QVERIFY(!shop.menuEntry(QStringLiteral("moneyHelpAction"))->isChecked());
    const shop::ShopState& state = shop.model().state();
    QCOMPARE(state.priceStep, 10);
    QVERIFY(state.taxOn);
    QVERIFY(!state.moneyHelp);
    QCOMPARE(state.cheapestPrice, 63);
}

QTEST_MAIN(ShopScreenPresetsTest)
#include "shopscreen_presets_test.moc"
