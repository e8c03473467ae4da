// SPDX-License-Identifier: GPL-3.0-or-later
// A child clicking at random: thousands of clicks on whatever the shop window offers, checking
// after each that no money appears or disappears and that the pictures show the counts.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <random>

#include "recordingspeaker.h"
#include "seededrandom.h"
#include "shop/money.h"
#include "shopscreen.h"
#include "ui/controls/clickablepicture.h"
#include "ui/controls/framecontrol.h"

namespace {

std::optional<design::PictureId> stackFor(shop::MoneyKind kind, int count) {
    if (count == 0) {
        return std::nullopt;
    }
    return design::stackPicture(kind, count);
}

}  // namespace

class ShopScreenClicksTest final : public QObject {
    Q_OBJECT
private slots:
    void randomClicksKeepTheMoney_data();
    void randomClicksKeepTheMoney();
};

void ShopScreenClicksTest::randomClicksKeepTheMoney_data() {
    QTest::addColumn<quint64>("seed");
    QTest::newRow("seed 1") << quint64{1};
    QTest::newRow("seed 20261212") << quint64{20261212};
}

void ShopScreenClicksTest::randomClicksKeepTheMoney() {
    QFETCH(quint64, seed);
    shop::SeededRandom random(seed);
    speech::RecordingSpeaker speaker;
    ui::ShopScreen screen(random, speaker, QStringLiteral("/nonexistent"));
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const shop::Shop& model = screen.model();

    // What a child can click: the shop's buttons and pictures. The dialog windows are left out;
    // they have tests of their own and change no counts.
    QList<QWidget*> clickable;
    for (QWidget* control : screen.centralWidget()->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty()) {
            continue;  // parts of a control, not a control of the design
        }
        const bool dialogButton =
            name == "hintButton" || name == "exchangeButton" || name == "explainButton";
        if (!dialogButton && (qobject_cast<QAbstractButton*>(control) ||
                              qobject_cast<design::ClickablePicture*>(control))) {
            clickable << control;
        }
    }
    // The builder makes the controls in the order of the placement table, so the list is the same
    // on every run.

    std::mt19937 child(static_cast<std::uint32_t>(seed));
    bool sumHolds = true;  // wallet + tray = question start, from a set-up with an empty tray
    int clicks = 0;
    int questions = 0;
    QList<QWidget*> buttons;
    for (QWidget* control : clickable) {
        if (qobject_cast<QAbstractButton*>(control)) {
            buttons << control;
        }
    }
    for (int attempt = 0; attempt < 40000 && clicks < 4000; ++attempt) {
        // Half of the clicks go to a button, so that questions get paid and new ones start.
        const QList<QWidget*>& pool = child() % 2 ? buttons : clickable;
        QWidget* target = pool[static_cast<int>(child() % pool.size())];
        if (!target->isVisibleTo(&screen) || !target->isEnabled()) {
            continue;
        }
        const QString name = target->objectName();
        const bool setUp = name == "buyButton" || name == "cannotBuyButton";
        int trayPieces = 0;
        for (const shop::MoneyKind kind : shop::kAllKinds) {
            trayPieces += model.tray().count(kind);
        }
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        ++clicks;
        if (setUp) {
            ++questions;
            sumHolds = trayPieces == 0;
        }
        if (name == "clearButton" ||
            (name == "payButton" && !screen.ui().goodsPanel->isVisibleTo(&screen))) {
            sumHolds = true;  // クリア and a purchase empty the tray onto the question start
        }
        for (const shop::MoneyKind kind : shop::kAllKinds) {
            const int most = shop::facts(kind).mostPieces;
            const int tray = model.tray().count(kind);
            QVERIFY2(tray >= 0 && tray <= most, qPrintable(name));
            QCOMPARE(screen.ui().trayCoin(kind)->picture(), stackFor(kind, tray));
            if (kind == shop::MoneyKind::note1000) {
                QCOMPARE(tray, 0);
                continue;
            }
            const int wallet = model.wallet().count(kind);
            QVERIFY2(wallet >= 0 && wallet <= most, qPrintable(name));
            if (questions == 0) {
                continue;  // the wallet keeps its designed pictures until the first deal
            }
            QCOMPARE(screen.ui().walletCoin(kind)->picture(), stackFor(kind, wallet));
            if (sumHolds) {
                QCOMPARE(wallet + tray, static_cast<int>(model.money().startCount(kind)));
            }
        }
        QCOMPARE(model.walletTotal(), model.wallet().total());
    }
    QVERIFY(clicks >= 4000);
    qInfo("%d clicks, %d questions", clicks, questions);
    QVERIFY(questions >= 3);
}

QTEST_MAIN(ShopScreenClicksTest)
#include "shopscreen_clicks_test.moc"
