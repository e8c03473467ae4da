// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the program carries pre-rendered are the pictures the art draws, pixel for pixel,
// for every picture at every common ratio; other ratios are drawn from the art.

#include "ui/pictures/prerenderedpictures.h"

#include <QFile>
#include <QPixmap>
#include <QPixmapCache>
#include <QTest>

#include "ui/pictures/pictureset.h"

using design::PictureId;

namespace {

// The pages mapped from files that the process holds, in KiB (RssFile in /proc/self/status), or
// -1 where the system does not tell.
qint64 residentFileKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("RssFile:")) {
            return line.mid(8).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

}  // namespace

class PrerenderedPicturesTest final : public QObject {
    Q_OBJECT
private slots:
    void everyPictureAtEveryCommonRatioIsTheArtsOwn();
    void otherRatiosAreDrawnFromTheArt();
    void thePictureSetHandsOutThePrerenderedPicture();
    void standInRatio_data();
    void standInRatio();
    void releasedPagesAreReadAgainUnchanged();
};

void PrerenderedPicturesTest::everyPictureAtEveryCommonRatioIsTheArtsOwn() {
    int compared = 0;
    for (const PictureId& id : design::allPictures()) {
        for (const qreal ratio : design::kPrerenderedRatios) {
            const QImage carried = design::prerenderedPicture(id, ratio);
            const QString name = design::roleName(id);
            QVERIFY2(!carried.isNull(), qPrintable(name + QStringLiteral(" is not carried")));
            const QImage drawn = design::renderPicture(id, ratio);
            QCOMPARE(carried.size(), drawn.size());
            QCOMPARE(carried.devicePixelRatio(), ratio);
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
    for (const qreal ratio : {1.25, 1.5, 3.0}) {
        QVERIFY(design::prerenderedPicture(scene, ratio).isNull());
        const QPixmap picture = design::pictureFor(scene, ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32),
                 design::renderPicture(scene, ratio));
    }
}

void PrerenderedPicturesTest::thePictureSetHandsOutThePrerenderedPicture() {
    QPixmapCache::clear();
    const PictureId coin = design::stackPicture(shop::MoneyKind::coin100, 3);
    const QPixmap picture = design::pictureFor(coin, 2.0);
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.size(), design::pictureSize(coin) * 2);
    QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32),
             design::prerenderedPicture(coin, 2.0));
}

void PrerenderedPicturesTest::standInRatio_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("standIn");
    QTest::newRow("full screen on 1920 x 1080") << 1.875 << 1.0;
    QTest::newRow("between the carried ratios") << 1.5 << 1.0;
    QTest::newRow("above every carried ratio") << 3.0 << 2.0;
    QTest::newRow("below every carried ratio") << 0.75 << 1.0;
    QTest::newRow("carried") << 1.0 << 0.0;
    QTest::newRow("carried, as a sum gives it") << 0.1 * 3 / 0.15 << 0.0;
}

void PrerenderedPicturesTest::standInRatio() {
    QFETCH(double, ratio);
    QFETCH(double, standIn);
    QCOMPARE(design::standInRatio(ratio), standIn);
}

void PrerenderedPicturesTest::releasedPagesAreReadAgainUnchanged() {
    const PictureId scene{design::Role::CounterScene, 0, 0};
    const QImage carried = design::prerenderedPicture(scene, 1.0);
    const QImage copy = carried.copy();
    // Every page of the picture read, as a window at the carried ratio reads them.
    QCOMPARE(carried, copy);
    const qint64 before = residentFileKib();
    if (before < 0) {
        QSKIP("this system does not tell the pages a process holds");
    }
    const qsizetype released = design::releasePrerenderedPages(scene, 1.0);
    const qint64 after = residentFileKib();
    // Whole pages only: all but the two it may share with its neighbours (pages of up to 64 KiB).
    QVERIFY2(released >= carried.sizeInBytes() - 2 * 65536,
             qPrintable(QStringLiteral("%1 bytes released").arg(released)));
    QVERIFY2(before - after >= released / 1024 / 2,
             qPrintable(QStringLiteral("%1 KiB before, %2 KiB after").arg(before).arg(after)));
    // Read again, from the program file: the same picture.
    QCOMPARE(carried, copy);
    QCOMPARE(design::prerenderedPicture(scene, 1.0), copy);
    // A packed picture is unpacked into the program's own memory, which it frees itself.
    QCOMPARE(
        design::releasePrerenderedPages(design::stackPicture(shop::MoneyKind::coin100, 3), 2.0), 0);
}

QTEST_MAIN(PrerenderedPicturesTest)
#include "prerenderedpictures_test.moc"
