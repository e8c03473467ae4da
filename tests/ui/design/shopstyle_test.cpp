// SPDX-License-Identifier: GPL-3.0-or-later
// The shop's style copies text box panels, push buttons and texts that Fusion painted over the same
// background, one plain colour or the same pixels: the pixels must be Fusion's own in every state,
// at every whole-number pixel ratio, wherever the element stands and whatever lies behind it.
#include "ui/controls/shopstyle.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "tests/ui/onscreen.h"

namespace {

enum class Background { plain, varied, plainAlongTheEdges };

// The window behind the box: one colour, or a colour that differs from pixel to pixel so that any
// difference in how the panel's smoothed edges are blended over it shows.
// plainAlongTheEdges: one colour, and a varied one inside the box from 3 pixels in, which the
// panel's base colour covers.
// variant shifts the varied colours, for another picture behind the same place.
QImage behind(QSize size, qreal ratio, QImage::Format format, Background background,
              const QRect& box, int variant = 0) {
    QImage image(size * ratio, format);
    QRect inside(box.topLeft() * ratio + QPoint(3, 3) * ratio,
                 box.size() * ratio - QSize(6, 6) * ratio);
    if (inside.width() <= 0 || inside.height() <= 0) {
        inside = QRect();  // a box too small to have a middle
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool plain =
                background == Background::plain ||
                (background == Background::plainAlongTheEdges && !inside.contains(x, y));
            image.setPixel(
                x, y,
                plain ? qRgb(236, 233, 216)
                      : qRgb(((x + variant) * 37) % 256, (y * 53) % 256, ((x + y) * 91) % 256));
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

// A surface a painting is checked on: what lies behind it, the pixel ratio and the image format,
// and a name for the rows of a table.
struct Surface {
    Background background;
    qreal ratio;
    QImage::Format format;
    QString name;
};

}  // namespace

Q_DECLARE_METATYPE(Background)

namespace {

// The columns a table row of a surface fills.
void addSurfaceColumns() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("format");
    QTest::addColumn<Background>("background");
}

std::vector<Surface> surfaces(std::initializer_list<Background> backgrounds) {
    std::vector<Surface> all;
    for (const Background background : backgrounds) {
        const char* const behindName = background == Background::plain    ? "plain"
                                       : background == Background::varied ? "varied"
                                                                          : "plain along the edges";
        for (const qreal ratio : {1.0, 2.0}) {
            for (const QImage::Format format :
                 {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
                all.push_back({background, ratio, format,
                               QStringLiteral("%1, ratio %2, %3")
                                   .arg(QLatin1String(behindName))
                                   .arg(ratio)
                                   .arg(format == QImage::Format_RGB32 ? "rgb" : "argb")});
            }
        }
    }
    return all;
}

// Paints an element of the size with the shop's style and with Fusion, over the surface of the
// current table row, at several places as controls stand in their windows, the last one twice (the
// second time from what the shop's style kept), and compares the two paintings each time. draw
// paints the element at the rectangle.
void compareWithFusion(const design::ShopStyle& shop, QSize size,
                       const std::function<void(const QStyle&, QPainter&, const QRect&)>& draw) {
    QFETCH(qreal, ratio);
    QFETCH(int, format);
    QFETCH(Background, background);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QSize area = size + QSize(23, 17);
    for (const QPoint at : {QPoint(5, 3), QPoint(0, 0), QPoint(16, 11), QPoint(16, 11)}) {
        const QRect rect(at, size);
        const auto paint = [&](const QStyle& style) {
            QImage image = behind(area, ratio, QImage::Format(format), background, rect);
            QPainter painter(&image);
            draw(style, painter, rect);
            return image;
        };
        QCOMPARE(paint(shop), paint(*fusion));
    }
}

}  // namespace

class ShopStyleTest final : public QObject {
    Q_OBJECT
private slots:
    void textBoxPanelsAreFusions_data();
    void textBoxPanelsAreFusions();
    void aWindowShowsFusionsTextBoxes();
    void textsAreFusions_data();
    void textsAreFusions();
    void pushButtonsAreFusions_data();
    void pushButtonsAreFusions();
    void aChangedBackdropIsPaintedAnew_data();
    void aChangedBackdropIsPaintedAnew();
};

void ShopStyleTest::textBoxPanelsAreFusions_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("lineWidth");
    addSurfaceColumns();

    const int normal = QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_Active;
    const int focused = normal | QStyle::State_HasFocus;
    const int disabled = QStyle::State_Sunken;
    const int readOnly = normal | QStyle::State_ReadOnly;
    for (const Surface& surface :
         surfaces({Background::plain, Background::varied, Background::plainAlongTheEdges})) {
        const auto row = [&](const char* box, QSize size, int state, int lineWidth) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(box, surface.name)))
                << size << state << lineWidth << surface.ratio << int(surface.format)
                << surface.background;
        };
        row("amount box", QSize(129, 36), normal, 1);
        row("focused", QSize(129, 36), focused, 1);
        row("count box disabled", QSize(49, 30), disabled, 1);
        row("read-only without frame", QSize(161, 39), readOnly, 0);
        row("tiny", QSize(7, 5), focused, 1);
    }
}

void ShopStyleTest::textBoxPanelsAreFusions() {
    QFETCH(QSize, size);
    QFETCH(int, state);
    QFETCH(int, lineWidth);
    QFETCH(Background, background);

    design::ShopStyle shop;
    QLineEdit box;
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 224));
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.palette = palette;
    option.state = QStyle::State(state);
    option.lineWidth = lineWidth;
    option.midLineWidth = 0;
    compareWithFusion(shop, size, [&](const QStyle& style, QPainter& painter, const QRect& rect) {
        option.rect = rect;
        style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &box);
    });
    if (QTest::currentTestFailed()) {
        return;
    }
    // Kept over one colour once, wherever it stands; over varied pixels once for each of the
    // three places, whose pixels differ.
    QCOMPARE(shop.keptPanelCount(), background == Background::varied ? 3 : 1);
}

void ShopStyleTest::pushButtonsAreFusions_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("features");
    addSurfaceColumns();

    const int normal = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Active;
    const int pressed = QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_Active;
    const int focused = normal | QStyle::State_HasFocus;
    const int hovered = normal | QStyle::State_MouseOver;
    const int checked = QStyle::State_Enabled | QStyle::State_On | QStyle::State_Active;
    const int disabled = QStyle::State_Raised | QStyle::State_Active;
    const int inactive = QStyle::State_Enabled | QStyle::State_Raised;
    for (const Surface& surface :
         surfaces({Background::plain, Background::varied, Background::plainAlongTheEdges})) {
        const auto row = [&](const char* what, const QString& text, QSize size, int state,
                             int features) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(what, surface.name)))
                << text << size << state << features << surface.ratio << int(surface.format)
                << surface.background;
        };
        const QString close = QStringLiteral("とじる");
        row("close", close, QSize(63, 39), normal, 0);
        row("pressed", close, QSize(63, 39), pressed, 0);
        row("focused", close, QSize(63, 39), focused, 0);
        row("hovered", close, QSize(63, 39), hovered, 0);
        row("checked", QStringLiteral("ヒント"), QSize(95, 23), checked, 0);
        row("disabled", QStringLiteral("クリア"), QSize(39, 23), disabled, 0);
        row("inactive window", QStringLiteral("おす"), QSize(118, 38), inactive, 0);
        row("default", QStringLiteral("OK"), QSize(75, 23), focused,
            QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton);
        row("flat", QStringLiteral("えらびなおす"), QSize(95, 23), normal,
            QStyleOptionButton::Flat);
        row("no caption", QString(), QSize(40, 30), normal, 0);
        row("caption cut off", QStringLiteral("えらびなおす"), QSize(30, 12), normal, 0);
    }
}

// Push buttons copied from what was kept are Fusion's own pixels, wherever the button stands and
// whatever state it is in.
void ShopStyleTest::pushButtonsAreFusions() {
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(int, state);
    QFETCH(int, features);
    QFETCH(Background, background);

    design::ShopStyle shop;
    QPushButton button(text);
    QFont font = QApplication::font();
    font.setPixelSize(12);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    option.state = QStyle::State(state);
    option.features = QStyleOptionButton::ButtonFeatures(features);
    compareWithFusion(shop, size, [&](const QStyle& style, QPainter& painter, const QRect& rect) {
        option.rect = rect;
        painter.setFont(font);
        style.drawControl(QStyle::CE_PushButton, &option, &painter, &button);
    });
    if (QTest::currentTestFailed()) {
        return;
    }
    // Kept over one colour along its edges, where the bevel's corners are blended, once; over
    // varied pixels once for each of the three places. A flat button shows all that lies behind
    // it and is never kept.
    const int kept = (features & QStyleOptionButton::Flat) ? 0
                     : background == Background::varied    ? 3
                                                           : 1;
    QCOMPARE(shop.keptButtonCount(), kept);
}

void ShopStyleTest::textsAreFusions_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("enabled");
    addSurfaceColumns();
    for (const Surface& surface : surfaces({Background::plain, Background::varied})) {
        const auto row = [&](const char* what, const QString& text, int pixelSize, int flags,
                             bool enabled) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(what, surface.name)))
                << text << pixelSize << flags << enabled << surface.ratio << int(surface.format)
                << surface.background;
        };
        row("price", QStringLiteral("1234"), 27, Qt::AlignRight | Qt::AlignVCenter, true);
        row("caption", QStringLiteral("もっているお金"), 19, Qt::AlignLeft | Qt::AlignTop, true);
        row("wrapped", QStringLiteral("かいせつを　さんこうに　もういちど　えらんでみましょう。"),
            15, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, true);
        row("disabled button", QStringLiteral("へんかん"), 12, Qt::AlignCenter, false);
        row("cut off", QStringLiteral("ありがとうございました"), 24, Qt::AlignCenter, true);
    }
}

// Texts copied from what was kept are Fusion's own pixels, wherever the text stands.
void ShopStyleTest::textsAreFusions() {
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(int, flags);
    QFETCH(bool, enabled);

    design::ShopStyle shop;
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    compareWithFusion(
        shop, QSize(120, 40), [&](const QStyle& style, QPainter& painter, const QRect& rect) {
            painter.setFont(font);
            style.drawItemText(&painter, rect, flags, palette, enabled, text, QPalette::WindowText);
        });
    if (QTest::currentTestFailed()) {
        return;
    }
    // Kept at its second painting in the same place over the same pixels, copied from then on.
    QCOMPARE(shop.keptTextCount(), 1);
}

void ShopStyleTest::aChangedBackdropIsPaintedAnew_data() {
    QTest::addColumn<int>("element");
    QTest::newRow("text box panel") << int(QStyle::PE_PanelLineEdit);
    QTest::newRow("push button") << int(QStyle::CE_PushButton);
    QTest::newRow("text") << -1;
}

// What was kept over some pixels is not copied over others in the same place: a picture behind
// the element changes, and back.
void ShopStyleTest::aChangedBackdropIsPaintedAnew() {
    QFETCH(int, element);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    design::ShopStyle shop;
    QPushButton button(QStringLiteral("とじる"));
    QLineEdit box;
    QFont font = QApplication::font();
    font.setPixelSize(15);
    const QRect rect(7, 5, 63, 39);
    const auto paint = [&](const QStyle& style, int variant) {
        QImage image =
            behind(QSize(80, 50), 1.0, QImage::Format_RGB32, Background::varied, rect, variant);
        QPainter painter(&image);
        painter.setFont(font);
        if (element == QStyle::PE_PanelLineEdit) {
            QStyleOptionFrame option;
            option.initFrom(&box);
            option.rect = rect;
            option.lineWidth = 1;
            style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &box);
        } else if (element == QStyle::CE_PushButton) {
            QStyleOptionButton option;
            option.initFrom(&button);
            option.rect = rect;
            option.text = button.text();
            style.drawControl(QStyle::CE_PushButton, &option, &painter, &button);
        } else {
            style.drawItemText(&painter, rect, Qt::AlignCenter, button.palette(), true,
                               button.text(), QPalette::ButtonText);
        }
        return image;
    };
    for (const int variant : {0, 0, 1, 1, 0, 1}) {
        QCOMPARE(paint(shop, variant), paint(*fusion, variant));
    }
}

// A window's own repaint, into the window's backing store, shows the text boxes as Fusion does.
void ShopStyleTest::aWindowShowsFusionsTextBoxes() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    design::ShopStyle shop;
    const auto shown = [](QStyle* style) {
        auto window = std::make_unique<QWidget>();
        window->setStyle(style);
        window->setAutoFillBackground(true);
        window->resize(200, 120);
        for (const QRect& place : {QRect(13, 7, 129, 36), QRect(21, 61, 49, 30)}) {
            auto* box = new QLineEdit(QStringLiteral("125"), window.get());
            box->setStyle(style);
            box->setGeometry(place);
        }
        auto* label = new QLabel(QStringLiteral("もっているお金"), window.get());
        label->setStyle(style);
        label->setGeometry(80, 61, 110, 30);
        auto* button = new QPushButton(QStringLiteral("とじる"), window.get());
        button->setStyle(style);
        button->setGeometry(150, 7, 45, 36);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            qWarning("the window was not exposed");
        }
        // Painted again, as a window shown a second time: the texts are copied now.
        window->repaint();
        return window;
    };
    const std::unique_ptr<QWidget> byFusion = shown(fusion.get());
    const std::unique_ptr<QWidget> byShop = shown(&shop);
    QVERIFY(shop.keptPanelCount() > 0);
    QVERIFY(shop.keptTextCount() > 0);
    QCOMPARE(onScreen(*byShop), onScreen(*byFusion));
}

QTEST_MAIN(ShopStyleTest)
#include "shopstyle_test.moc"
