// SPDX-License-Identifier: GPL-3.0-or-later
// How the shop window's controls look to a child: coloured buttons in their designed colour with
// a clear border and a pressed look, locked goods greyed, goods names clear of their pictures, and
// a focus mark that stands out on every control that takes the keyboard focus.

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "shopscreendesign.h"
#include "ui/controls/clickablepicture.h"
#include "ui/controls/graphicalbutton.h"
#include "ui/layout/designfont.h"
#include "ui/layout/formbuilder.h"
#include "ui/pictures/pictureset.h"

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them; 3 : 1
// is their least contrast for a mark that must be seen.
double luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int saturation(QRgb colour) {
    return QColor(colour).hsvSaturation();
}

QImage grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The shop window's client area as designed, in a window of its own.
struct ShopClient {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ui::ShopScreenControls controls;

    ShopClient() {
        design::FormBuilder::build(ui::shopScreenDesign(), window.get(), controls);
        window->resize(795, 554);
    }
    QWidget* widget(const QString& name) const { return window->findChild<QWidget*>(name); }
    template <class T = QWidget>
    T* get(const char* name) const {
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(control);
        return control;
    }
};

}  // namespace

class ControlLookTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void colouredButtonsShowTheDesignedColourFlat_data();
    void colouredButtonsShowTheDesignedColourFlat();
    void pressedButtonsSink();
    void lockedGoodsAreGreyed_data();
    void lockedGoodsAreGreyed();
    void goodsNameLiesBelowThePicture_data();
    void goodsNameLiesBelowThePicture();
    void focusIsMarkedOnEveryControl_data();
    void focusIsMarkedOnEveryControl();
};

void ControlLookTest::initTestCase() {
    // As the program runs: one style and one font on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(design::defaultUiFont());
}

void ControlLookTest::colouredButtonsShowTheDesignedColourFlat_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("designed");
    QTest::newRow("か　う") << QStringLiteral("buyButton") << QColor(192, 255, 192);
    QTest::newRow("かいせつ") << QStringLiteral("explainButton") << QColor(192, 255, 192);
    QTest::newRow("しはらう") << QStringLiteral("payButton") << QColor(192, 255, 192);
    QTest::newRow("もういちど") << QStringLiteral("againButton") << QColor(255, 192, 192);
    QTest::newRow("もっているお金") << QStringLiteral("walletTotalButton") << QColor(255, 192, 192);
    QTest::newRow("りょうがえ") << QStringLiteral("exchangeButton") << QColor(255, 255, 192);
    QTest::newRow("ヒント") << QStringLiteral("hintButton") << QColor(255, 255, 192);
}

// The colour tells a child which button to press: most of the face is the designed colour itself,
// not a pale gradient, and a dark border sets the button off from whatever lies around it.
void ControlLookTest::colouredButtonsShowTheDesignedColourFlat() {
    QFETCH(QString, name);
    QFETCH(QColor, designed);
    const ShopClient shop;
    QWidget* button = shop.widget(name);
    QVERIFY(button);
    const QImage face = grab(button);
    int designedPixels = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            designedPixels += face.pixel(x, y) == designed.rgb() ? 1 : 0;
        }
    }
    const double share = double(designedPixels) / (face.width() * face.height());
    QVERIFY2(share > 0.5, qPrintable(QStringLiteral("only %1 of the face").arg(share)));
    const int right = face.width() - 1;
    const int bottom = face.height() - 1;
    for (const QPoint edge : {QPoint(right / 2, 0), QPoint(right / 2, bottom),
                              QPoint(0, bottom / 2), QPoint(right, bottom / 2)}) {
        QVERIFY2(contrast(face.pixel(edge), designed.rgb()) >= 3.0,
                 qPrintable(QStringLiteral("border at %1,%2").arg(edge.x()).arg(edge.y())));
    }
}

// Pressed, the face darkens and sinks: the shadow moves from the lower right to the upper left.
void ControlLookTest::pressedButtonsSink() {
    const ShopClient shop;
    auto* button = shop.get<QPushButton>("buyButton");
    const QImage up = grab(button);
    button->setDown(true);
    const QImage down = grab(button);
    const int middle = up.height() / 2;
    const int leftEdge = 2;
    const int rightEdge = up.width() - 3;
    QVERIFY(luminance(up.pixel(leftEdge, middle)) > luminance(up.pixel(rightEdge, middle)));
    QVERIFY(luminance(down.pixel(leftEdge, middle)) < luminance(down.pixel(rightEdge, middle)));
    const QPoint face(8, 6);  // clear of border, bevel and caption
    QVERIFY(luminance(down.pixel(face)) < luminance(up.pixel(face)));
}

void ControlLookTest::lockedGoodsAreGreyed_data() {
    QTest::addColumn<int>("goods");
    for (int goods = 0; goods < 10; ++goods) {
        QTest::addRow("goods %d", goods) << goods;
    }
}

// Once a goods is chosen the other goods buttons are locked; their pictures lose their colour and
// fade, so that they no longer look like something to take.
void ControlLookTest::lockedGoodsAreGreyed() {
    QFETCH(int, goods);
    const ShopClient shop;
    auto* button = shop.get<design::GraphicalButton>("goodsButton(0)");
    button->setPicture(design::goodsPicture(goods));
    button->setText(QStringLiteral("ジュース"));
    const QImage available = grab(button);
    button->setEnabled(false);
    const QImage locked = grab(button);

    // The picture area: above the caption, inside the border.
    const QRect picture(3, 3, available.width() - 6, available.height() - 24);
    int mostColourful = 0;
    int largestSaturation = 0;
    qint64 darknessAvailable = 0;
    qint64 darknessLocked = 0;
    for (int y = picture.top(); y <= picture.bottom(); ++y) {
        for (int x = picture.left(); x <= picture.right(); ++x) {
            mostColourful = std::max(mostColourful, saturation(available.pixel(x, y)));
            largestSaturation = std::max(largestSaturation, saturation(locked.pixel(x, y)));
            darknessAvailable += 255 - qGray(available.pixel(x, y));
            darknessLocked += 255 - qGray(locked.pixel(x, y));
        }
    }
    QVERIFY2(mostColourful > 60, "the available picture is in colour");
    QVERIFY2(largestSaturation <= 8,
             qPrintable(QStringLiteral("locked picture saturation %1").arg(largestSaturation)));
    QVERIFY2(darknessLocked * 10 <= darknessAvailable * 6,
             qPrintable(QStringLiteral("darkness %1 locked, %2 available")
                            .arg(darknessLocked)
                            .arg(darknessAvailable)));
}

void ControlLookTest::goodsNameLiesBelowThePicture_data() {
    QTest::addColumn<int>("goods");
    for (int goods = 0; goods < 10; ++goods) {
        QTest::addRow("goods %d", goods) << goods;
    }
}

// The goods name is read from the bottom of the button; no line of the picture lies under it.
void ControlLookTest::goodsNameLiesBelowThePicture() {
    QFETCH(int, goods);
    const ShopClient shop;
    auto* button = shop.get<design::GraphicalButton>("goodsButton(1)");
    // A blank caption takes the caption's room and draws nothing.
    button->setText(QStringLiteral(" "));
    const QImage blank = grab(button);
    button->setPicture(design::goodsPicture(goods));
    const QImage picture = grab(button);
    button->setText(QStringLiteral("ジュース"));
    const QImage named = grab(button);

    int lowestPictureRow = -1;
    int highestNameRow = named.height();
    for (int y = 0; y < named.height(); ++y) {
        for (int x = 0; x < named.width(); ++x) {
            if (picture.pixel(x, y) != blank.pixel(x, y)) {
                lowestPictureRow = std::max(lowestPictureRow, y);
            }
            if (named.pixel(x, y) != picture.pixel(x, y)) {
                highestNameRow = std::min(highestNameRow, y);
            }
        }
    }
    QVERIFY(lowestPictureRow > named.height() / 2);
    QVERIFY(highestNameRow < named.height());
    QVERIFY2(lowestPictureRow < highestNameRow,
             qPrintable(QStringLiteral("picture down to row %1, name from row %2")
                            .arg(lowestPictureRow)
                            .arg(highestNameRow)));
}

void ControlLookTest::focusIsMarkedOnEveryControl_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("green か　う") << QStringLiteral("buyButton");
    QTest::newRow("green かいせつ") << QStringLiteral("explainButton");
    QTest::newRow("green しはらう on the wallet") << QStringLiteral("payButton");
    QTest::newRow("pink もういちど") << QStringLiteral("againButton");
    QTest::newRow("pink もっているお金") << QStringLiteral("walletTotalButton");
    QTest::newRow("yellow りょうがえ") << QStringLiteral("exchangeButton");
    QTest::newRow("yellow ヒント") << QStringLiteral("hintButton");
    QTest::newRow("white goods button with its picture") << QStringLiteral("goodsButton(2)");
    QTest::newRow("standard クリア") << QStringLiteral("clearButton");
    QTest::newRow("standard ヒント of the goods") << QStringLiteral("priceHintButton");
    QTest::newRow("tray picture") << QStringLiteral("trayCoin(2)");
    QTest::newRow("wallet picture") << QStringLiteral("walletCoin(4)");
    QTest::newRow("purchase list picture") << QStringLiteral("listPlace(0)");
    QTest::newRow("picture box on the wallet texture") << QStringLiteral("walletPanel");
}

// Keyboard play needs to see where the focus is: a focused control carries a ring round its edge,
// all the way round and clear to see whatever the control's colour or picture.
void ControlLookTest::focusIsMarkedOnEveryControl() {
    QFETCH(QString, name);
    const ShopClient shop;
    QWidget* control = shop.widget(name);
    QVERIFY(control);
    for (QWidget* shown = control; shown; shown = shown->parentWidget()) {
        shown->setVisible(true);
    }
    if (auto* button = qobject_cast<design::GraphicalButton*>(control);
        button && name.startsWith(QLatin1String("goodsButton("))) {
        button->setPicture(design::goodsPicture(0));
        button->setText(QStringLiteral("ジュース"));
    }
    if (auto* image = qobject_cast<design::ClickablePicture*>(control);
        image && !image->hasPicture()) {
        image->setPicture(design::goodsPicture(7));
    }
    if (control->focusPolicy() == Qt::NoFocus) {
        control->setFocusPolicy(Qt::TabFocus);  // as the shop window makes its pictures
    }
    shop.window->show();
    shop.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shop.window.get()));

    // The window gives its first control the focus when it is shown; another takes it away.
    auto* elsewhere = new QPushButton(shop.window.get());
    elsewhere->setGeometry(0, 0, 1, 1);
    elsewhere->show();
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
    const QImage plain = grab(control);
    control->setFocus();
    QTRY_VERIFY(control->hasFocus());
    const QImage focused = grab(control);
    QCOMPARE(focused.size(), plain.size());

    // Along each side, every place in its middle part is crossed by the mark within 5 pixels of
    // the edge: a pixel changed by the focus that stands at least 3 : 1 in contrast from what lay
    // there, or two neighbouring changed pixels that stand 3 : 1 apart (a mark that carries its
    // own contrast is seen on whatever lies under it).
    constexpr int kBand = 5;
    const int w = focused.width();
    const int h = focused.height();
    const auto changed = [&](QPoint p) { return focused.pixel(p) != plain.pixel(p); };
    const auto crossed = [&](QPoint outer, QPoint inward) {
        for (int d = 0; d < kBand; ++d) {
            const QPoint a = outer + inward * d;
            if (changed(a) && contrast(focused.pixel(a), plain.pixel(a)) >= 3.0) {
                return true;
            }
            const QPoint b = a + inward;
            if (d + 1 < kBand && changed(a) && changed(b) &&
                contrast(focused.pixel(a), focused.pixel(b)) >= 3.0) {
                return true;
            }
        }
        return false;
    };
    int unmarked = 0;
    QString where;
    for (int x = w / 5; x < w - w / 5; ++x) {
        if (!crossed(QPoint(x, 0), QPoint(0, 1)) || !crossed(QPoint(x, h - 1), QPoint(0, -1))) {
            ++unmarked;
            where = QStringLiteral("x %1").arg(x);
        }
    }
    for (int y = h / 5; y < h - h / 5; ++y) {
        if (!crossed(QPoint(0, y), QPoint(1, 0)) || !crossed(QPoint(w - 1, y), QPoint(-1, 0))) {
            ++unmarked;
            where = QStringLiteral("y %1").arg(y);
        }
    }
    QVERIFY2(
        unmarked == 0,
        qPrintable(
            QStringLiteral("%1 places without a clear mark, e.g. %2").arg(unmarked).arg(where)));
}

QTEST_MAIN(ControlLookTest)
#include "controllook_test.moc"
