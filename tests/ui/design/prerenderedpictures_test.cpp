// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the program carries pre-rendered are the pictures the art draws, pixel for pixel,
// for every picture at every common ratio; other ratios are drawn from the art.

#include "ui/design/prerenderedpictures.h"

#include <QPixmap>
#include <QPixmapCache>
#include <QTest>

#include "ui/design/pictureset.h"

using design::PictureId;

class PrerenderedPicturesTest final : public QObject {
    Q_OBJECT
private slots:
    void everyPictureAtEveryCommonRatioIsTheArtsOwn();
    void otherRatiosAreDrawnFromTheArt();
    void thePictureSetHandsOutThePrerenderedPicture();
};

void PrerenderedPicturesTest::everyPictureAtEveryCommonRatioIsTheArtsOwn() {
    int compared = 0;
    for (const PictureId& id : design::AllPictures()) {
        for (const qreal ratio : design::kPrerenderedRatios) {
            const QImage carried = design::PrerenderedPicture(id, ratio);
            const QString name = design::RoleName(id);
            QVERIFY2(!carried.isNull(), qPrintable(name + QStringLiteral(" is not carried")));
            const QImage drawn = design::RenderPicture(id, ratio);
            QCOMPARE(carried.size(), drawn.size());
            QCOMPARE(carried.devicePixelRatio(), ratio);
            QVERIFY2(
                carried == drawn.convertToFormat(carried.format()),
                qPrintable(name + QStringLiteral(" differs from its art at ratio %1").arg(ratio)));
            ++compared;
        }
    }
    QCOMPARE(compared,
             static_cast<int>(design::AllPictures().size() * design::kPrerenderedRatios.size()));
}

void PrerenderedPicturesTest::otherRatiosAreDrawnFromTheArt() {
    const PictureId scene{design::Role::CounterScene, 0, 0};
    for (const qreal ratio : {1.25, 1.5, 3.0}) {
        QVERIFY(design::PrerenderedPicture(scene, ratio).isNull());
        const QPixmap picture = design::PictureFor(scene, ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32),
                 design::RenderPicture(scene, ratio));
    }
}

void PrerenderedPicturesTest::thePictureSetHandsOutThePrerenderedPicture() {
    QPixmapCache::clear();
    const PictureId coin = design::StackPicture(shop::MoneyKind::coin100, 3);
    const QPixmap picture = design::PictureFor(coin, 2.0);
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.size(), design::PictureSize(coin) * 2);
    QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32),
             design::PrerenderedPicture(coin, 2.0));
}

QTEST_MAIN(PrerenderedPicturesTest)
#include "prerenderedpictures_test.moc"
