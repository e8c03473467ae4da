// SPDX-License-Identifier: GPL-3.0-or-later
// The shop window repaints only what a click changes, controls skip what lies outside the part
// being repainted, and buttons show faces they painted before. Whatever a click leaves on the
// screen must be what painting the whole window afresh shows: after every step of a question the
// window's backing store, built up from those partial repaints, is compared pixel for pixel with a
// full repaint of the window.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <vector>

#include "shopscreenfixture.h"
#include "tests/ui/onscreen.h"
#include "ui/controls/graphicalbutton.h"
#include "ui/controls/shopstyle.h"
#include "ui/layout/designfont.h"

namespace {

// The same window painted whole.
QImage paintedWhole(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first pixel where two pictures differ, for the failure message.
QString firstDifference(const QImage& shown, const QImage& whole) {
    if (shown.size() != whole.size()) {
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(whole.width())
            .arg(whole.height());
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != whole.pixel(x, y)) {
                return QStringLiteral("first at %1,%2: %3 on screen, %4 painted whole")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(whole.pixel(x, y), 8, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

}  // namespace

class ShopScreenRepaintTest final : public QObject {
    Q_OBJECT
private slots:
    void everyStepLeavesTheWholePicture_data();
    void everyStepLeavesTheWholePicture();
    void aButtonShowsWhatItIsNow_data();
    void aButtonShowsWhatItIsNow();
    void aButtonComingBackToALookShowsItAgain();
    void graphicalButtonsHideWhatIsUnderThem();
};

void ShopScreenRepaintTest::everyStepLeavesTheWholePicture_data() {
    QTest::addColumn<bool>("shopStyle");
    QTest::newRow("Fusion") << false;
    // The program's own style copies what it painted before over a plain colour; a full repaint
    // into a picture (not the window's image) is painted by Fusion itself.
    QTest::newRow("the shop's style") << true;
}

void ShopScreenRepaintTest::everyStepLeavesTheWholePicture() {
    QFETCH(bool, shopStyle);
    if (shopStyle) {
        QApplication::setStyle(new design::ShopStyle());
    } else {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    ShopScreenFixture f;
    // A question whose goods cost 105, 126 and 945 yen, with a wallet that pays any of them.
    f.scriptQuestion({0, 1, 6}, {0.0, 0.0, 0.0}, {1, 4, 1, 4, 1, 4});
    const std::vector<std::pair<QString, std::function<void()>>> steps{
        {"welcome", [] {}},
        {"か　う", [&f] { f.click("buyButton"); }},
        {"choose goods", [&f] { f.click("goodsButton(0)"); }},
        {"a coin out", [&f] { f.click("walletCoin(2)"); }},
        {"a second coin out", [&f] { f.click("walletCoin(6)"); }},
        {"a coin back", [&f] { f.click("trayCoin(6)"); }},
        {"pay too little", [&f] { f.click("payButton"); }},
        {"wallet total shown", [&f] { f.click("walletTotalButton"); }},
        {"money help on", [&f] { f.menu("moneyHelpAction"); }},
        {"coins out again",
         [&f] {
             f.putInTray({{2, 1}, {5, 1}});
         }},
        {"pay again", [&f] { f.click("payButton"); }},
        {"clear the tray", [&f] { f.click("clearButton"); }},
        {"choose again", [&f] { f.click("rechooseButton"); }},
        {"other goods", [&f] { f.click("goodsButton(1)"); }},
        {"coins for the juice",
         [&f] {
             f.putInTray({{2, 1}, {4, 2}, {5, 1}, {6, 1}});
         }},
        {"pay", [&f] { f.click("payButton"); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        // Every repaint the step asked for is done.
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        QApplication::sendPostedEvents();
        const QImage shown = onScreen(f.screen());
        const QImage whole = paintedWhole(f.screen());
        QVERIFY2(shown == whole, qPrintable(QStringLiteral("after %1 the screen differs from a "
                                                           "full repaint: %2")
                                                .arg(name, firstDifference(shown, whole))));
    }
}

namespace {

using Change = std::function<void(design::GraphicalButton&)>;

// A graphical goods button as the shop shows it.
void setUpButton(design::GraphicalButton& button) {
    button.setGraphical(true);
    button.setPicture(design::goodsPicture(0));
    button.setText(QStringLiteral("ジュース"));
    button.setFont(design::designFont(9, false));
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, QColor(255, 255, 255));
    button.setPalette(palette);
    button.resize(97, 89);
}

QImage face(design::GraphicalButton& button) {
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// A button keeps the faces it painted; after any change it must show what a button made in the
// new state shows, not a face painted before.
void ShopScreenRepaintTest::aButtonShowsWhatItIsNow_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("caption") << Change([](auto& b) { b.setText(QStringLiteral("ケーキ")); });
    QTest::newRow("picture") << Change([](auto& b) { b.setPicture(design::goodsPicture(1)); });
    QTest::newRow("no picture") << Change([](auto& b) { b.setPicture(std::nullopt); });
    QTest::newRow("disabled") << Change([](auto& b) { b.setEnabled(false); });
    QTest::newRow("pressed") << Change([](auto& b) { b.setDown(true); });
    QTest::newRow("size") << Change([](auto& b) { b.resize(81, 49); });
    QTest::newRow("scale") << Change([](auto& b) { b.setScale(0.5); });
    QTest::newRow("font") << Change([](auto& b) { b.setFont(design::designFont(12, true)); });
    QTest::newRow("colour") << Change([](auto& b) {
        QPalette palette = b.palette();
        palette.setColor(QPalette::Button, QColor(192, 255, 192));
        b.setPalette(palette);
    });
}

void ShopScreenRepaintTest::aButtonShowsWhatItIsNow() {
    QFETCH(Change, change);
    design::GraphicalButton button(nullptr);
    setUpButton(button);
    const QImage before = face(button);
    change(button);
    design::GraphicalButton fresh(nullptr);
    setUpButton(fresh);
    change(fresh);
    const QImage after = face(button);
    QVERIFY(after != before);
    QCOMPARE(after, face(fresh));
}

// A goods button keeps the faces of the goods it showed before: coming back to one, and to one
// whose faces it has let go for newer ones, it shows what a new button with those goods shows.
void ShopScreenRepaintTest::aButtonComingBackToALookShowsItAgain() {
    design::GraphicalButton button(nullptr);
    setUpButton(button);
    const std::vector<int> shown{0, 1, 2, 1, 0, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 9, 0};
    QImage previous;
    for (std::size_t step = 0; step < shown.size(); ++step) {
        const int goods = shown[step];
        const QString caption = QStringLiteral("しなもの%1").arg(goods);
        const bool enabled = step % 3 != 2;
        button.setPicture(design::goodsPicture(goods));
        button.setText(caption);
        button.setEnabled(enabled);
        design::GraphicalButton fresh(nullptr);
        setUpButton(fresh);
        fresh.setPicture(design::goodsPicture(goods));
        fresh.setText(caption);
        fresh.setEnabled(enabled);
        const QImage shownFace = face(button);
        QVERIFY2(shownFace == face(fresh), qPrintable(QStringLiteral("step %1").arg(step)));
        QVERIFY(shownFace != previous);
        previous = shownFace;
        // Pressed and released again, as a child's click shows it.
        button.setDown(true);
        fresh.setDown(true);
        QVERIFY2(face(button) == face(fresh), qPrintable(QStringLiteral("step %1 down").arg(step)));
        button.setDown(false);
        QCOMPARE(face(button), shownFace);
    }
}

// A graphical face covers the whole button, so nothing under it is painted first; the style's
// polish, which makes its own buttons see-through, must not undo that. Other buttons, with the
// style's rounded corners, stay see-through.
void ShopScreenRepaintTest::graphicalButtonsHideWhatIsUnderThem() {
    QWidget window;
    auto* graphical = new design::GraphicalButton(&window);
    graphical->setGraphical(true);
    auto* plain = new design::GraphicalButton(&window);
    plain->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(graphical->testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(!plain->testAttribute(Qt::WA_OpaquePaintEvent));
    graphical->setGraphical(false);
    QVERIFY(!graphical->testAttribute(Qt::WA_OpaquePaintEvent));
}

QTEST_MAIN(ShopScreenRepaintTest)
#include "shopscreen_repaint_test.moc"
