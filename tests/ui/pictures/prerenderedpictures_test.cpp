// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the program carries pre-rendered are the pictures the art draws, pixel for pixel,
// for every picture at every common ratio; other ratios are drawn from the art.

#include "ui/pictures/prerenderedpictures.h"

#include <QPixmap>
#include <QPixmapCache>
#include <QTest>

#include "ui/pictures/pictureset.h"

using design::PictureId;

// Qt Test runs each private slot as one test, and runs standInRatio once for each row that
// standInRatio_data adds.
class PrerenderedPicturesTest final : public QObject {
    Q_OBJECT
private slots:
    void everyPictureAtEveryCommonRatioIsTheArtsOwn();
    void otherRatiosAreDrawnFromTheArt();
    void thePictureSetHandsOutThePrerenderedPicture();
    void standInRatio_data();
    void standInRatio();
};

void PrerenderedPicturesTest::everyPictureAtEveryCommonRatioIsTheArtsOwn() {
    // Counts the picture and ratio pairs that pass the pixel comparison, so the final check shows
    // the loops reached every pair.
    int compared = 0;
    for (const PictureId& id : design::allPictures()) {
        for (const qreal ratio : design::kPrerenderedRatios) {
            const QImage carried = design::prerenderedPicture(id, ratio);
            const QString name = design::roleName(id);
            QVERIFY2(!carried.isNull(), qPrintable(name + QStringLiteral(" is not carried")));
            const QImage drawn = design::renderPicture(id, ratio);
            QCOMPARE(carried.size(), drawn.size());
            // The carried image must carry its ratio, so that it is drawn at its designed size
            // rather than at its pixel size.
            QCOMPARE(carried.devicePixelRatio(), ratio);
            // The rendering is brought to the carried image's format first, so the comparison is
            // made on the same pixel layout.
            QVERIFY2(
                carried == drawn.convertToFormat(carried.format()),
                qPrintable(name + QStringLiteral(" differs from its art at ratio %1").arg(ratio)));
            ++compared;
        }
    }
    QCOMPARE(compared,
             static_cast<int>(design::allPictures().size() * design::kPrerenderedRatios.size()));
}

void PrerenderedPicturesTest::otherRatiosAreDrawnFromTheArt() {
    const PictureId scene{design::Role::CounterScene, 0, 0};
    // None of these ratios is carried, so there is no pre-rendered image, and pictureFor must draw
    // the picture from the art at that ratio.
    for (const qreal ratio : {1.25, 1.5, 3.0}) {
        QVERIFY(design::prerenderedPicture(scene, ratio).isNull());
        const QPixmap picture = design::pictureFor(scene, ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32),
                 design::renderPicture(scene, ratio));
    }
}

void PrerenderedPicturesTest::thePictureSetHandsOutThePrerenderedPicture() {
    // Clearing the cache keeps an earlier test's pixmap from being handed out here, so the result
    // must come from the carried set.
    QPixmapCache::clear();
    const PictureId coin = design::stackPicture(shop::MoneyKind::coin100, 3);
    const QPixmap picture = design::pictureFor(coin, 2.0);
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    // At ratio 2.0 the pixmap has twice the designed pixels in each direction.
    QCOMPARE(picture.size(), design::pictureSize(coin) * 2);
    QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32),
             design::prerenderedPicture(coin, 2.0));
}

void PrerenderedPicturesTest::standInRatio_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("standIn");
    // The rows take 1.0 and 2.0 as carried. A ratio between or above them expects the nearest
    // carried ratio below it, and a ratio below both expects 1.0.
    QTest::newRow("full screen on 1920 x 1080") << 1.875 << 1.0;
    QTest::newRow("between the carried ratios") << 1.5 << 1.0;
    QTest::newRow("above every carried ratio") << 3.0 << 2.0;
    QTest::newRow("below every carried ratio") << 0.75 << 1.0;
    QTest::newRow("carried") << 1.0 << 0.0;
    // In floating point this sum need not be exactly 2.0, yet it must still count as carried.
    QTest::newRow("carried, as a sum gives it") << 0.1 * 3 / 0.15 << 0.0;
}

void PrerenderedPicturesTest::standInRatio() {
    QFETCH(double, ratio);
    QFETCH(double, standIn);
    QCOMPARE(design::standInRatio(ratio), standIn);
}

QTEST_MAIN(PrerenderedPicturesTest)
#include "prerenderedpictures_test.moc"
