// SPDX-License-Identifier: GPL-3.0-or-later
// A picture on a window scaled to a ratio the program does not carry pre-rendered: the first frame
// does not wait for the art, and once the program has been idle the window shows the picture
// exactly as the art draws it at that ratio.

#include "ui/pictures/scaledpicture.h"

#include <QPainter>
#include <QPixmapCache>
#include <QTest>
#include <QWidget>
#include <QtMath>
#include <cstdlib>

#include "tests/ui/imagedifference.h"
#include "tests/ui/onscreen.h"
#include "ui/controls/clickablepicture.h"
#include "ui/pictures/idlerenderer.h"
#include "ui/pictures/pictureset.h"
#include "ui/pictures/prerenderedpictures.h"

using design::PictureId;

namespace {

// A window showing one picture at a factor, as the controls draw them.
class PictureWindow final : public QWidget {
public:
    PictureWindow(PictureId id, double factor) : m_id(id) { setFactor(factor); }

    void setFactor(double factor) {
        m_factor = factor;
        // As large as the rendering, which covers whole pixels, so that all of it is shown.
        const QSize designed = design::pictureSize(m_id);
        setFixedSize(qCeil(designed.width() * factor), qCeil(designed.height() * factor));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        design::drawScaledPicture(painter, QPoint(0, 0), m_id, m_factor, devicePixelRatioF());
    }

private:
    PictureId m_id;
    double m_factor = 1.0;
};

QImage artAt(PictureId id, double ratio) {
    QImage drawn = design::renderPicture(id, ratio).convertToFormat(QImage::Format_RGB32);
    drawn.setDevicePixelRatio(1.0);
    return drawn;
}

}  // namespace

class ScaledPictureTest final : public QObject {
    Q_OBJECT
private slots:
    void init() { QPixmapCache::clear(); }
    void standInGivesWayToTheArt_data();
    void standInGivesWayToTheArt();
    void carriedRatioIsSharpAtOnce();
    void onlyTheLatestRatioIsRendered();
    void standInGivesWayInAControlOnAWindow();
    void stretchedPictureIsItsRenderingAveragedToTheBox_data();
    void stretchedPictureIsItsRenderingAveragedToTheBox();
};

void ScaledPictureTest::standInGivesWayToTheArt_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<double>("factor");
    // Full screen on 1920 x 1080, and a smaller screen; the large scene and a small picture.
    QTest::newRow("counter scene at 1.875")
        << static_cast<int>(design::Role::CounterScene) << 1.875;
    QTest::newRow("speech balloon at 1.5") << static_cast<int>(design::Role::SpeechBalloon) << 1.5;
    QTest::newRow("wallet at 1.25") << static_cast<int>(design::Role::WalletTexture) << 1.25;
}

void ScaledPictureTest::standInGivesWayToTheArt() {
    QFETCH(int, role);
    QFETCH(double, factor);
    const PictureId id{static_cast<design::Role>(role), 0, 0};
    PictureWindow window(id, factor);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage art = artAt(id, factor);
    QCOMPARE(window.size(), art.size());

    // The first frame: not the art yet, which is still to be rendered, but close to it.
    design::IdleRenderer& sharpener = design::IdleRenderer::instance();
    const QImage first = onScreen(window);
    QCOMPARE(first.size(), art.size());
    QVERIFY(!design::pictureIsCached(id, factor));
    QVERIFY(!sharpener.sharpened());
    QVERIFY(first != art);
    QVERIFY2(meanDifference(first, art) < 16.0,
             qPrintable(QStringLiteral("stand-in differs by %1").arg(meanDifference(first, art))));

    // Idle: the art at the window's ratio, pixel for pixel, on the screen.
    QVERIFY(QTest::qWaitFor([&] { return sharpener.sharpened(); }, 2000));
    QVERIFY(design::pictureIsCached(id, factor));
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(window), art, 2000);
}

void ScaledPictureTest::carriedRatioIsSharpAtOnce() {
    const PictureId id{design::Role::CounterScene, 0, 0};
    for (const qreal ratio : design::kPrerenderedRatios) {
        PictureWindow window(id, ratio);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(onScreen(window), artAt(id, ratio));
        QVERIFY(design::IdleRenderer::instance().sharpened());
    }
}

void ScaledPictureTest::onlyTheLatestRatioIsRendered() {
    // A window dragged larger: painted at one ratio and then at the next before the program
    // was idle. Rendering the passed ratio would only delay the sharp picture.
    const PictureId id{design::Role::CounterScene, 0, 0};
    PictureWindow window(id, 1.25);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setFactor(1.5);
    window.repaint();
    QVERIFY(QTest::qWaitFor([] { return design::IdleRenderer::instance().sharpened(); }, 2000));
    QVERIFY(design::pictureIsCached(id, 1.5));
    QVERIFY(!design::pictureIsCached(id, 1.25));
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(window), artAt(id, 1.5), 2000);
}

void ScaledPictureTest::standInGivesWayInAControlOnAWindow() {
    // The shop's pictures are controls on a client area on the window, not the window itself:
    // when the sharp pictures are ready, these controls must be painted again as well.
    const PictureId id{design::Role::CounterScene, 0, 0};
    const double factor = 1.6;  // a ratio no other case renders
    const QImage art = artAt(id, factor);
    QWidget window;
    window.setAutoFillBackground(true);
    auto* const client = new QWidget(&window);
    client->setAutoFillBackground(true);
    auto* const picture = new design::ClickablePicture(
        client, {.sizing = design::ClickablePicture::Sizing::toPicture, .opaque = true});
    picture->setPicture(id);
    picture->setScale(factor);
    client->resize(picture->size());
    window.resize(picture->size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(picture->size(), art.size());
    QVERIFY(QTest::qWaitFor([] { return design::IdleRenderer::instance().sharpened(); }, 2000));
    QVERIFY(design::pictureIsCached(id, factor));
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(window), art, 2000);
}

void ScaledPictureTest::stretchedPictureIsItsRenderingAveragedToTheBox_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("designed") << 1.0;
    QTest::newRow("twice the pixels") << 2.0;
}

// The purchase list squeezes goods pictures into small boxes: every device pixel of the box is the
// average of the rendering's pixels it covers, wherever the box stands, and the box is smoothed
// once, not at every repaint.
void ScaledPictureTest::stretchedPictureIsItsRenderingAveragedToTheBox() {
    QFETCH(qreal, ratio);
    const PictureId goods = design::goodsPicture(3);
    const QRect box(7, 5, 39, 31);  // odd places, and not the picture's proportions
    const QImage rendering = design::pictureFor(goods, ratio).toImage();
    QImage averaged =
        rendering.scaled(box.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    averaged.setDevicePixelRatio(1.0);
    // Resampling at each repaint takes a few rendered pixels per device pixel, not all of them.
    QImage sampled(box.size() * ratio, QImage::Format_RGB32);
    {
        QPainter painter(&sampled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(sampled.rect(), rendering);
    }
    QVERIFY(sampled != averaged);

    QImage window(QSize(60, 50) * ratio, QImage::Format_RGB32);
    window.setDevicePixelRatio(ratio);
    for (int paint = 0; paint < 2; ++paint) {
        window.fill(Qt::black);
        {
            QPainter painter(&window);
            design::drawStretchedPicture(painter, box, goods, 1.0, ratio);
        }
        const QRect onDevice(box.topLeft() * ratio, box.size() * ratio);
        QImage shown = window.copy(onDevice);
        shown.setDevicePixelRatio(1.0);
        QCOMPARE(shown, averaged);
        QCOMPARE(window.pixel(onDevice.topLeft() - QPoint(1, 1)), qRgb(0, 0, 0));
        QCOMPARE(window.pixel(onDevice.bottomRight() + QPoint(1, 1)), qRgb(0, 0, 0));
    }
    const QPixmap rendered = design::pictureFor(goods, ratio);
    QCOMPARE(design::stretchedCopy(rendered, box.size(), ratio).cacheKey(),
             design::stretchedCopy(rendered, box.size(), ratio).cacheKey());
}

QTEST_MAIN(ScaledPictureTest)
#include "scaledpicture_test.moc"
