// SPDX-License-Identifier: GPL-3.0-or-later
// The shop window at other sizes than the designed one: every position, size, font and picture
// scales by one factor, the shop keeps its proportions in a window of another shape, and a tap on
// a touch screen acts like a click.
#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmapCache>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "dialogkeeper.h"
#include "hintwindow.h"
#include "letterbox.h"
#include "shopscreendesign.h"
#include "shopscreenfixture.h"
#include "tests/ui/imagedifference.h"
#include "ui/controls/clickablepicture.h"
#include "ui/controls/graphicalbutton.h"
#include "ui/controls/linecontrol.h"
#include "ui/layout/designscaler.h"
#include "ui/layout/formbuilder.h"
#include "ui/units/twips.h"

namespace {

const std::vector<int> kRichWallet{1, 4, 1, 4, 1, 4};  // 999 yen
const std::vector<int> kJuiceCakeSocks{0, 1, 6};

const QSize kDesigned(795, 554);

// Sizes the shop window to its design and its menu bar at a factor, and waits until the design is
// shown at that factor.
bool showAt(ui::ShopScreen& screen, double factor) {
    auto* letterbox = qobject_cast<ui::Letterbox*>(screen.centralWidget());
    if (factor < 1.0) {
        // As on a screen too small for the design; the window takes the smaller minimum when
        // its layout runs again.
        letterbox->setSmallestFactor(factor);
        screen.layout()->activate();
    }
    const QSize designed = letterbox->designedWithMenu();
    screen.resize(static_cast<int>(std::lround(designed.width() * factor)),
                  static_cast<int>(std::lround(designed.height() * factor)));
    // The menu bar takes its new height when the window lays it out again.
    const QMenuBar* bar = screen.menuBar();
    return QTest::qWaitFor(
        [&] {
            return screen.scaleFactor() == factor &&
                   bar->height() == bar->heightForWidth(bar->width());
        },
        2000);
}

// Within one pixel of the designed measure times the factor.
bool near(int actual, double designedPixels, double factor) {
    return std::abs(actual - designedPixels * factor) <= 1.0;
}

QString describe(const QRect& r) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A picture rendered for a device ratio, as a plain image to compare pixels with.
QImage rendering(design::PictureId id, double ratio) {
    QImage image = design::pictureFor(id, ratio).toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

// The first column, from the left, in which two renderings differ.
int firstDifferentColumn(const QImage& a, const QImage& b) {
    for (int x = 0; x < a.width(); ++x) {
        for (int y = 0; y < a.height(); ++y) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return x;
            }
        }
    }
    return -1;
}

void tap(QWidget* window, QWidget* target) {
    static QPointingDevice* const device = QTest::createTouchDevice();
    const QPoint at = target->mapTo(window, target->rect().center());
    QTest::touchEvent(window, device).press(0, at, window);
    QTest::touchEvent(window, device).release(0, at, window);
}

}  // namespace

class ShopScreenScaleTest final : public QObject {
    Q_OBJECT
private slots:
    void designScalesAsOnePiece_data();
    void designScalesAsOnePiece();
    void picturesAreRenderedAtTheScaledSize();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void picturesShrinkWhole_data();
    void picturesShrinkWhole();
    void coinStackSpacingStaysEven_data();
    void coinStackSpacingStaysEven();
    void backToTheDesignedSizePixelForPixel();
    void menuBarScalesWithTheShop_data();
    void menuBarScalesWithTheShop();
    void letterboxKeepsTheProportions();
    void neverSmallerThanTheDesign();
    void neverTooSmallToRead();
    void preparedAheadIsWhatTheScaledShopUses();
    void fullScreenKeysToggle();
    void dialogsOpenAtTheShopsFactor();
    void tapActsLikeAClick();
};

void ShopScreenScaleTest::designScalesAsOnePiece_data() {
    QTest::addColumn<double>("factor");
    QTest::newRow("small screen") << 0.75;
    QTest::newRow("netbook") << 0.94;
    QTest::newRow("designed") << 1.0;
    QTest::newRow("one and a half") << 1.5;
    QTest::newRow("double") << 2.0;
}

void ShopScreenScaleTest::designScalesAsOnePiece() {
    QFETCH(double, factor);
    ShopScreenFixture f;
    const int uiFontPixels = QFontInfo(f.control("buyButton")->font()).pixelSize();
    QVERIFY(showAt(f.screen(), factor));
    QWidget* client = f.control("trayPanel")->parentWidget();
    QVERIFY(near(client->width(), kDesigned.width(), factor));
    QVERIFY(near(client->height(), kDesigned.height(), factor));

    for (const design::Placement& p : ui::shopScreenDesign().controls) {
        if (p.kind == design::ControlKind::Line) {
            continue;
        }
        const QString name = QString::fromUtf8(p.name);
        QWidget* control = f.control(name);
        const QRect at = control->geometry();
        const QString where = name + QStringLiteral(" at ") + describe(at);
        QVERIFY2(near(at.x(), design::twipsToPixels(p.left), factor), qPrintable(where));
        QVERIFY2(near(at.y(), design::twipsToPixels(p.top), factor), qPrintable(where));
        // An image without stretching and an auto-sized box take their picture's size instead.
        auto* image = qobject_cast<design::ClickablePicture*>(control);
        const bool pictureSized = image && image->hasPicture() &&
                                  image->sizing() == design::ClickablePicture::Sizing::toPicture;
        if (pictureSized) {
            const QSize designed = design::pictureSize(*image->picture());
            QVERIFY2(near(at.width(), designed.width(), factor), qPrintable(where));
            QVERIFY2(near(at.height(), designed.height(), factor), qPrintable(where));
        } else if (!pictureSized) {
            // Both edges are scaled, so controls that meet in the design meet when scaled.
            const int right = design::twipsToPixels(p.left) + design::twipsToPixels(p.width);
            const int bottom = design::twipsToPixels(p.top) + design::twipsToPixels(p.height);
            QVERIFY2(near(at.x() + at.width(), right, factor), qPrintable(where));
            QVERIFY2(near(at.y() + at.height(), bottom, factor), qPrintable(where));
        }
        if (p.fontPoints > 0) {
            const int pixels = control->font().pixelSize();
            QVERIFY2(std::abs(pixels - design::pointsToPixels(p.fontPoints) * factor) <= 0.5,
                     qPrintable(name + QStringLiteral(" font %1 px").arg(pixels)));
        }
    }
    // Controls the design gives no font take the window's font, scaled with everything else.
    const int scaledUiFont = QFontInfo(f.control("buyButton")->font()).pixelSize();
    QVERIFY2(
        std::abs(scaledUiFont - uiFontPixels * factor) <= 1.0,
        qPrintable(
            QStringLiteral("%1 px at factor 1, %2 px scaled").arg(uiFontPixels).arg(scaledUiFont)));
    // The lines under the menu reach across the scaled client area.
    QCOMPARE(qobject_cast<design::LineControl*>(f.control("menuShadowLine"))->line().x2(),
             client->width());
}

void ShopScreenScaleTest::picturesAreRenderedAtTheScaledSize() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    QVERIFY(showAt(f.screen(), 2.0));
    // The counter scene, above the labels on its register: the vector art rendered for twice the
    // pixels, not the designed picture stretched.
    const QImage scene = f.control("counterScene")->grab(QRect(0, 0, 600, 280)).toImage();
    const QImage expected =
        rendering(design::PictureId{design::Role::CounterScene}, 2.0).copy(0, 0, 600, 280);
    QCOMPARE(scene.convertToFormat(QImage::Format_RGB32), expected);
    const QImage stretched =
        rendering(design::PictureId{design::Role::CounterScene}, 1.0)
            .scaled(1210, 1016, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .copy(0, 0, 600, 280);
    QVERIFY(scene.convertToFormat(QImage::Format_RGB32) != stretched);

    // A wallet stack picture, as large as the scaled picture and as sharp.
    QWidget* stack = f.control("walletCoin(2)");
    const design::PictureId id = design::stackPicture(shop::MoneyKind::coin100, 4);
    QCOMPARE(f.image("walletCoin(2)")->picture(), std::optional(id));
    QCOMPARE(stack->size(), design::pictureSize(id) * 2);
    QCOMPARE(stack->grab().toImage().convertToFormat(QImage::Format_RGB32), rendering(id, 2.0));
}

void ShopScreenScaleTest::textsFitTheirControls_data() {
    QTest::addColumn<double>("factor");
    // Every sixty-fourth from the smallest factor to the design, every eighth to twice the design,
    // and full screens beyond.
    for (int step = 48; step <= 64; ++step) {
        QTest::addRow("%g", step / 64.0) << step / 64.0;
    }
    for (int step = 9; step <= 16; ++step) {
        QTest::addRow("%g", step / 8.0) << step / 8.0;
    }
    for (const double factor : {2.5, 3.0}) {
        QTest::addRow("%g", factor) << factor;
    }
}

// Fonts take whole pixels and glyphs do not grow exactly with them, so a text that just fits its
// label at one factor may wrap at another: every label's text still shows whole, "円(税込)"
// under a goods included.
void ShopScreenScaleTest::textsFitTheirControls() {
    QFETCH(double, factor);
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet, {0.99, 0.99, 0.99});  // the longest prices
    f.click("goodsButton(2)");
    f.putInTray({{2, 4}, {4, 4}});
    f.click("priceHintButton");
    QVERIFY(showAt(f.screen(), factor));
    QStringList clipped;
    for (const design::Placement& p : ui::shopScreenDesign().controls) {
        auto* label = qobject_cast<QLabel*>(f.control(QString::fromUtf8(p.name)));
        if (!label || !label->isVisibleTo(&f.screen()) || label->text().isEmpty()) {
            continue;
        }
        // The lines the label breaks the text into, and how far down the ink of the last one
        // reaches from the top.
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 10 * room.height()),
                                 int(label->alignment()) | Qt::TextWordWrap, label->text());
        const int lines =
            std::max(1, (needed.height() + metrics.leading()) / metrics.lineSpacing());
        const int inkBottom = (lines - 1) * metrics.lineSpacing() + metrics.ascent() +
                              metrics.tightBoundingRect(label->text()).bottom() + 1;
        if (inkBottom > room.height() || needed.width() > room.width()) {
            clipped << QStringLiteral("%1 \"%2\" needs %3 x %4 in %5 x %6")
                           .arg(label->objectName(), label->text())
                           .arg(needed.width())
                           .arg(inkBottom)
                           .arg(room.width())
                           .arg(room.height());
        }
    }
    // A button's caption stays on the button, its ink clear of the border a pixel wide.
    QWidget* client = f.control("trayPanel")->parentWidget();
    for (QAbstractButton* button : client->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&f.screen()) || button->text().isEmpty()) {
            continue;
        }
        const int width = QFontMetrics(button->font()).tightBoundingRect(button->text()).width();
        if (width > button->width() - 2) {
            clipped << QStringLiteral("%1 \"%2\" needs %3 in %4")
                           .arg(button->objectName(), button->text())
                           .arg(width)
                           .arg(button->width());
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

// On a screen smaller than the design every picture is drawn whole at its smaller size: the art
// shrunk, not its designed rendering cut off at the control's edge.
void ShopScreenScaleTest::picturesShrinkWhole_data() {
    QTest::addColumn<double>("factor");
    QTest::newRow("small screen") << 0.75;
    QTest::newRow("netbook") << 0.94;
}

void ShopScreenScaleTest::picturesShrinkWhole() {
    QFETCH(double, factor);
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    QVERIFY(showAt(f.screen(), factor));
    const design::PictureId stack = design::stackPicture(shop::MoneyKind::coin100, 4);
    QCOMPARE(f.image("walletCoin(2)")->picture(), std::optional(stack));
    for (const design::PictureId& id :
         {design::PictureId{design::Role::CounterScene},
          design::PictureId{design::Role::SpeechBalloon}, stack,
          design::moneyPicture(shop::MoneyKind::coin50), design::goodsPicture(1)}) {
        const QImage shrunk = rendering(id, factor);
        const QImage designed = rendering(id, 1.0);
        const QImage whole =
            designed.scaled(shrunk.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage cut = designed.copy(QRect(QPoint(0, 0), shrunk.size()));
        // Far nearer the designed picture made smaller than the designed picture cut off.
        const double offWhole = meanDifference(shrunk, whole);
        const double offCut = meanDifference(shrunk, cut);
        QVERIFY2(offWhole * 2 < offCut,
                 qPrintable(design::roleName(id) + QStringLiteral(": %1 off the picture made "
                                                                  "smaller, %2 off it cut off")
                                                       .arg(offWhole)
                                                       .arg(offCut)));
    }
    // The wallet's stack on the window is that rendering, at its scaled size.
    QWidget* coins = f.control("walletCoin(2)");
    QVERIFY(std::abs(coins->width() - design::pictureSize(stack).width() * factor) <= 1.0);
    QVERIFY(std::abs(coins->height() - design::pictureSize(stack).height() * factor) <= 1.0);
    const QImage shown = coins->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = rendering(stack, factor);
    QCOMPARE(shown.copy(0, 0, std::min(shown.width(), expected.width()),
                        std::min(shown.height(), expected.height())),
             expected.copy(0, 0, std::min(shown.width(), expected.width()),
                           std::min(shown.height(), expected.height())));
}

void ShopScreenScaleTest::coinStackSpacingStaysEven_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("factor");
    QTest::newRow("100 yen at 1.5") << 2 << 1.5;
    QTest::newRow("10 yen at 1.5") << 4 << 1.5;
    QTest::newRow("1 yen at 2") << 6 << 2.0;
    QTest::newRow("1 yen at 1.9375") << 6 << 1.9375;
}

void ShopScreenScaleTest::coinStackSpacingStaysEven() {
    QFETCH(int, kind);
    QFETCH(double, factor);
    // Each coin lies over the one before: where the stack of n + 1 first differs from the stack of
    // n is the left edge of coin n + 1.
    std::vector<int> edges;
    for (int count = 1; count < 10; ++count) {
        edges.push_back(firstDifferentColumn(
            rendering(design::stackPicture(shop::kAllKinds[kind], count), factor),
            rendering(design::stackPicture(shop::kAllKinds[kind], count + 1), factor)));
    }
    for (std::size_t i = 2; i < edges.size(); ++i) {
        const int step = edges[i] - edges[i - 1];
        const int firstStep = edges[1] - edges[0];
        QVERIFY2(std::abs(step - firstStep) <= 1,
                 qPrintable(QStringLiteral("coin %1 steps %2 px, coin 2 steps %3 px")
                                .arg(i + 1)
                                .arg(step)
                                .arg(firstStep)));
    }
    QVERIFY(edges.front() > 0);
}

void ShopScreenScaleTest::backToTheDesignedSizePixelForPixel() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.putInTray({{2, 2}, {3, 1}});
    QHash<QString, QRect> designed;
    QHash<QString, int> fonts;
    for (const design::Placement& p : ui::shopScreenDesign().controls) {
        QWidget* control = f.control(QString::fromUtf8(p.name));
        designed.insert(control->objectName(), control->geometry());
        fonts.insert(control->objectName(), QFontInfo(control->font()).pixelSize());
    }
    const QImage before = f.screen().grab().toImage();
    const QSize window = f.screen().size();
    QVERIFY(showAt(f.screen(), 1.5));
    QVERIFY(showAt(f.screen(), 1.0));
    // The menu bar too is back as it was built.
    QCOMPARE(f.screen().size(), window);
    QVERIFY(!f.screen().menuBar()->testAttribute(Qt::WA_SetFont));
    for (const design::Placement& p : ui::shopScreenDesign().controls) {
        QWidget* control = f.control(QString::fromUtf8(p.name));
        QCOMPARE(control->geometry(), designed.value(control->objectName()));
        QCOMPARE(QFontInfo(control->font()).pixelSize(), fonts.value(control->objectName()));
    }
    QCOMPARE(f.screen().grab().toImage(), before);
}

// A child on a tablet gets menus as large as the shop's buttons: the menu bar and its menus take
// the factor, and the shop below keeps its designed proportions, exactly at the factor.
void ShopScreenScaleTest::menuBarScalesWithTheShop_data() {
    QTest::addColumn<double>("factor");
    QTest::newRow("one and a half") << 1.5;
    QTest::newRow("double") << 2.0;
    QTest::newRow("triple") << 3.0;
}

void ShopScreenScaleTest::menuBarScalesWithTheShop() {
    QFETCH(double, factor);
    ShopScreenFixture f;
    QMenuBar* bar = f.screen().menuBar();
    const int designedPixels = QFontInfo(bar->font()).pixelSize();
    const int designedHeight = bar->height();
    QList<QMenu*> menus;
    QList<int> menuHeights;
    for (QAction* action : bar->actions()) {
        if (action->menu()) {
            menus << action->menu();
            menuHeights << action->menu()->sizeHint().height();
            QCOMPARE(QFontInfo(action->menu()->font()).pixelSize(), designedPixels);
        }
    }
    QVERIFY(!menus.isEmpty());

    QVERIFY(showAt(f.screen(), factor));
    QVERIFY(std::abs(QFontInfo(bar->font()).pixelSize() - designedPixels * factor) <= 1.0);
    for (qsizetype i = 0; i < menus.size(); ++i) {
        QCOMPARE(QFontInfo(menus[i]->font()).pixelSize(), QFontInfo(bar->font()).pixelSize());
        // Separators and margins keep their pixels; the entries grow with their text.
        QVERIFY2(menus[i]->sizeHint().height() > menuHeights[i] * (1.0 + (factor - 1.0) / 2),
                 qPrintable(QStringLiteral("%1 px, designed %2")
                                .arg(menus[i]->sizeHint().height())
                                .arg(menuHeights[i])));
    }
    QVERIFY2(bar->height() > designedHeight * (1.0 + (factor - 1.0) / 2),
             qPrintable(QStringLiteral("menu bar %1 px high").arg(bar->height())));
    // The shop's area lies whole below the bar, centred, at exactly the factor.
    QWidget* client = f.control("trayPanel")->parentWidget();
    QCOMPARE(client->size(), QSize(static_cast<int>(std::lround(kDesigned.width() * factor)),
                                   static_cast<int>(std::lround(kDesigned.height() * factor))));
    const QRect area(client->mapTo(&f.screen(), QPoint(0, 0)), client->size());
    QVERIFY(area.top() >= bar->geometry().bottom());
    QVERIFY(f.screen().rect().contains(area));

    // Back at the designed size the bar and its menus take the designed font again.
    QVERIFY(showAt(f.screen(), 1.0));
    QCOMPARE(QFontInfo(bar->font()).pixelSize(), designedPixels);
    QCOMPARE(bar->height(), designedHeight);
    for (QMenu* menu : menus) {
        QCOMPARE(QFontInfo(menu->font()).pixelSize(), designedPixels);
    }
}

void ShopScreenScaleTest::letterboxKeepsTheProportions() {
    ShopScreenFixture f;
    // Much wider than the design: strips left and right.
    f.screen().resize(1800, 720);
    QWidget* letterbox = f.screen().centralWidget();
    QTRY_COMPARE(letterbox->width(), 1800);
    QTRY_COMPARE(letterbox->height() + f.screen().menuBar()->height(), 720);
    QWidget* client = f.control("trayPanel")->parentWidget();
    const double factor = f.screen().scaleFactor();
    QVERIFY(factor > 1.2 && factor <= letterbox->height() / 554.0);
    QVERIFY(near(client->width(), kDesigned.width(), factor));
    QVERIFY(near(client->height(), kDesigned.height(), factor));
    const QRect area = client->geometry();
    QVERIFY(std::abs(area.left() - (letterbox->width() - area.right() - 1)) <= 1);
    QVERIFY(area.top() >= 0 && area.bottom() < letterbox->height());
    // The strips show the design's background, and the edge under the menu bar runs on over them
    // in the row the area's own edge is drawn in.
    QCOMPARE(area.top(), 0);
    const QImage shown = letterbox->grab().toImage();
    QCOMPARE(shown.pixelColor(area.left() / 2, 350), QColor(255, 255, 255));
    QCOMPARE(shown.pixelColor((area.right() + letterbox->width()) / 2, 350), QColor(255, 255, 255));
    const QColor edge = shown.pixelColor(area.center().x(), 0);
    QVERIFY(edge != QColor(255, 255, 255));
    for (const int x :
         {0, area.left() / 2, area.left() - 1, area.right() + 1, letterbox->width() - 1}) {
        QCOMPARE(shown.pixelColor(x, 0), edge);
        QCOMPARE(shown.pixelColor(x, 1), QColor(255, 255, 255));
    }
}

void ShopScreenScaleTest::neverSmallerThanTheDesign() {
    ShopScreenFixture f;
    QVERIFY(showAt(f.screen(), 1.5));
    f.screen().resize(400, 300);
    QTRY_COMPARE(f.screen().scaleFactor(), 1.0);
    QVERIFY(f.screen().centralWidget()->width() >= kDesigned.width());
    QVERIFY(f.screen().centralWidget()->height() >= kDesigned.height());
}

// However small the screen, the shop shrinks only as far as its smallest text stays readable.
void ShopScreenScaleTest::neverTooSmallToRead() {
    ShopScreenFixture f;
    auto* letterbox = qobject_cast<ui::Letterbox*>(f.screen().centralWidget());
    letterbox->setSmallestFactor(0.3);
    QCOMPARE(letterbox->smallestFactor(), design::kSmallestReadableFactor);
    f.screen().layout()->activate();
    f.screen().resize(300, 200);
    QTRY_COMPARE(f.screen().scaleFactor(), design::kSmallestReadableFactor);
    QWidget* client = f.control("trayPanel")->parentWidget();
    QVERIFY(near(client->width(), kDesigned.width(), design::kSmallestReadableFactor));
    QVERIFY(near(client->height(), kDesigned.height(), design::kSmallestReadableFactor));
}

// What is prepared for a factor while the shop waits must be exactly what the shop then draws at
// that factor: the same fonts and the same picture renderings, or the first frame does it again.
void ShopScreenScaleTest::preparedAheadIsWhatTheScaledShopUses() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    QWidget* client = f.control("trayPanel")->parentWidget();
    design::DesignScaler* scaler = design::DesignScaler::of(client);
    QVERIFY(scaler);
    const double factor = 2.0;
    const std::size_t controls = ui::shopScreenDesign().controls.size();
    // Pixmaps are numbered as they are made: these two bound what the preparation made.
    QPixmapCache::clear();
    const qint64 before = QPixmap(1, 1).cacheKey() >> 32;
    std::size_t steps = 1;
    while (scaler->prepareNext(factor)) {
        QVERIFY2(++steps <= controls, "preparing never ends");
    }
    QCOMPARE(steps, controls);
    const qint64 after = QPixmap(1, 1).cacheKey() >> 32;

    QVERIFY(showAt(f.screen(), factor));
    for (int slot = 0; slot < 3; ++slot) {
        auto* button = qobject_cast<design::GraphicalButton*>(
            f.control(QStringLiteral("goodsButton(%1)").arg(slot)));
        QVERIFY(button && button->picture());
        const qint64 made = button->shownPicture().cacheKey() >> 32;
        QVERIFY2(made > before && made < after,
                 qPrintable(QStringLiteral("goods %1 rendered again").arg(slot)));
    }
    const std::vector<QFont>& fonts = scaler->preparedFonts();
    for (const design::Placement& p : ui::shopScreenDesign().controls) {
        if (p.kind == design::ControlKind::Line) {
            continue;
        }
        const QFont font = f.control(QString::fromUtf8(p.name))->font();
        QVERIFY2(std::find(fonts.begin(), fonts.end(), font) != fonts.end(),
                 qPrintable(QStringLiteral("%1 in %2 px not prepared")
                                .arg(QString::fromUtf8(p.name))
                                .arg(font.pixelSize())));
    }
}

void ShopScreenScaleTest::fullScreenKeysToggle() {
    ShopScreenFixture f;
    const QRect normal = f.screen().geometry();
    // Esc outside full screen leaves the window alone.
    QTest::keyClick(&f.screen(), Qt::Key_Escape);
    QVERIFY(f.screen().isVisible());
    QCOMPARE(f.screen().windowState(), Qt::WindowNoState);
    QTest::keyClick(&f.screen(), Qt::Key_F11);
    QTRY_VERIFY(f.screen().isFullScreen());
    QTRY_COMPARE(f.screen().geometry(), f.screen().screen()->geometry());
    QTest::keyClick(&f.screen(), Qt::Key_Escape);
    QTRY_VERIFY(!f.screen().isFullScreen());
    QTRY_COMPARE(f.screen().geometry(), normal);
    QTest::keyClick(&f.screen(), Qt::Key_F11);
    QTRY_VERIFY(f.screen().isFullScreen());
    QTest::keyClick(&f.screen(), Qt::Key_F11);
    QTRY_VERIFY(!f.screen().isFullScreen());
    QTRY_COMPARE(f.screen().geometry(), normal);
}

void ShopScreenScaleTest::dialogsOpenAtTheShopsFactor() {
    ShopScreenFixture f;
    f.startQuestion(kJuiceCakeSocks, kRichWallet);
    f.click("goodsButton(0)");
    QVERIFY(showAt(f.screen(), 1.5));
    f.click("hintButton");
    ui::HintWindow* hint = f.screen().dialogs().hint();
    QVERIFY(hint);
    QCOMPARE(design::FormBuilder::scaleOf(hint), 1.5);
    QCOMPARE(hint->size(), QSize(510, 543));  // 340 x 362 designed
    QWidget* convert = hint->ui().convertButton;
    // (296, 40) and 41 x 41 pixels as designed.
    QVERIFY(near(convert->x(), 296, 1.5) && near(convert->y(), 40, 1.5));
    QVERIFY(near(convert->width(), 41, 1.5) && near(convert->height(), 41, 1.5));
    QCOMPARE(hint->ui().amountBox->font().pixelSize(), 48);  // 24 pt is 32 px
    // Coins the window takes from the shop are drawn at the scaled size too.
    QCOMPARE(hint->ui().coins[2][0]->size(),
             design::pictureSize(design::moneyPicture(shop::MoneyKind::coin100)) * 1.5);
}

void ShopScreenScaleTest::tapActsLikeAClick() {
    ShopScreenFixture f;
    f.scriptQuestion(kJuiceCakeSocks, {0, 0, 0}, kRichWallet);
    tap(&f.screen(), f.control("buyButton"));  // a button
    QTRY_VERIFY(f.shown("goodsPanel"));
    tap(&f.screen(), f.control("goodsButton(0)"));
    tap(&f.screen(), f.control("walletCoin(2)"));  // a wallet picture
    QTRY_COMPARE(f.model().tray().count(shop::MoneyKind::coin100), 1);
    tap(&f.screen(), f.control("walletCoin(2)"));
    QTRY_COMPARE(f.model().tray().count(shop::MoneyKind::coin100), 2);
    tap(&f.screen(), f.control("trayCoin(2)"));  // a tray picture takes one back
    QTRY_COMPARE(f.model().tray().count(shop::MoneyKind::coin100), 1);
    // The pictures of a dialog window, on a scaled shop.
    QVERIFY(showAt(f.screen(), 1.5));
    tap(&f.screen(), f.control("hintButton"));
    ui::HintWindow* hint = f.screen().dialogs().hint();
    QVERIFY(hint);
    QVERIFY(QTest::qWaitForWindowExposed(hint));
    auto* coin = hint->ui().coins[2][0];
    QVERIFY(!coin->isFramed());
    tap(hint, coin);
    QTRY_VERIFY(coin->isFramed());
}

QTEST_MAIN(ShopScreenScaleTest)
#include "shopscreen_scale_test.moc"
