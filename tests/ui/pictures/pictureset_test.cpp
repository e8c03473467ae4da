// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/pictureset.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>

using design::PictureId;
using design::Role;

Q_DECLARE_METATYPE(design::PictureId)

namespace {

constexpr std::array<int, 7> kStackLength{1, 2, 10, 2, 10, 2, 10};

bool isWhite(QRgb pixel) {
    return (pixel & 0xffffff) == 0xffffff;
}

bool columnIsWhite(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y) {
        if (!isWhite(image.pixel(x, y))) {
            return false;
        }
    }
    return true;
}

// The right-most column that holds anything but white, or -1 for a blank picture.
int rightExtent(const QImage& image) {
    for (int x = image.width() - 1; x >= 0; --x) {
        if (!columnIsWhite(image, x)) {
            return x;
        }
    }
    return -1;
}

QImage pixels(const PictureId& id, qreal ratio = 1.0) {
    return design::pictureFor(id, ratio).toImage().convertToFormat(QImage::Format_RGB32);
}

// Every pixel of the rectangle, or the first that differs from the top-left one.
bool isPlain(const QImage& image, const QRect& rect, QRgb* colour) {
    *colour = image.pixel(rect.topLeft());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixel(x, y) != *colour) {
                qWarning("pixel (%d,%d) is %08x, not %08x", x, y, image.pixel(x, y), *colour);
                return false;
            }
        }
    }
    return true;
}

// The art of each coin kind (1..6), which marks where its value is drawn.
constexpr std::array<const char*, 7> kCoinArt{"",
                                              ":/design/art/coin500.svg",
                                              ":/design/art/coin100.svg",
                                              ":/design/art/coin50.svg",
                                              ":/design/art/coin10.svg",
                                              ":/design/art/coin5.svg",
                                              ":/design/art/coin1.svg"};

// Where on coin `position` of a stack its value would lie, as far as that coin shows: the value's
// box from the art, cut to the strip left of the next coin and to the middle of the box's height
// (clear of the decoration above and below the value) and kept inside the coin's flat field.
// Digits are sharp shapes; the field under them is a smooth gradient. So the largest step in
// colour between neighbouring pixels there tells whether any part of a numeral shows.
struct StripProbe {
    int largestStep = 0;
    int pixels = 0;
};

StripProbe probeValueStrip(const QImage& image, int kind, int position, double step,
                           bool coveredByNext) {
    const double side = image.height();
    const double scale = side / 200.0;  // the coin art is drawn on a 200 x 200 square
    const double left = position * step;
    QSvgRenderer art{QString::fromLatin1(kCoinArt[kind])};
    const QRectF value = art.boundsOnElement(QStringLiteral("value"));
    const double top = value.top() + value.height() * 0.25;
    const double bottom = value.top() + value.height() * 0.68;
    // The shadow the next coin casts reaches an eighth of a coin into the strip.
    const double stripRight = coveredByNext ? left + step - 0.14 * side - 1.5 : left + side;
    const QPointF centre(left + side / 2.0, side / 2.0);
    const auto considered = [&](int x, int y) {
        const double cx = x + 0.5;
        const double cy = y + 0.5;
        return cx >= left + value.left() * scale && cx <= left + value.right() * scale &&
               cx <= stripRight && cy >= top * scale && cy <= bottom * scale &&
               std::hypot(cx - centre.x(), cy - centre.y()) <= 0.78 * side / 2.0;
    };
    StripProbe probe;
    const auto difference = [&image](QPoint a, QPoint b) {
        const QRgb p = image.pixel(a);
        const QRgb q = image.pixel(b);
        return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                         std::abs(qBlue(p) - qBlue(q))});
    };
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            if (!considered(x, y)) {
                continue;
            }
            ++probe.pixels;
            if (considered(x + 1, y)) {
                probe.largestStep =
                    std::max(probe.largestStep, difference(QPoint(x, y), QPoint(x + 1, y)));
            }
            if (considered(x, y + 1)) {
                probe.largestStep =
                    std::max(probe.largestStep, difference(QPoint(x, y), QPoint(x, y + 1)));
            }
        }
    }
    return probe;
}

}  // namespace

class PictureSetTest final : public QObject {
    Q_OBJECT

private slots:
    void everyRoleAtItsSize_data();
    void everyRoleAtItsSize();
    void idsOutsideTheSetHaveNoPicture();
    void everyDistinctPictureIsListedOnce();
    void stackSeriesHaveOneCanvasPerKind();
    void stackCoinsFillFromTheLeftAndLeaveTheRestWhite();
    void coveredCoinsShowNoValue_data();
    void coveredCoinsShowNoValue();
    void everyCoveredCoinHasAClearEdge_data();
    void everyCoveredCoinHasAClearEdge();
    void oneNoteStackIsTheNotePicture();
    void registerDisplayIsPlainGreenUnderTheAmountLabels();
    void balloonBlendsWithTheSentenceBox();
    void iconIsOpaque32By32();
    void programIconShowsTheWholeArtworkAtAnySize_data();
    void programIconShowsTheWholeArtworkAtAnySize();
    void disabledProgramIconIsGreyed();
    void highDensityKeepsTheLogicalSize_data();
    void highDensityKeepsTheLogicalSize();
};

void PictureSetTest::everyRoleAtItsSize_data() {
    QTest::addColumn<PictureId>("id");
    QTest::addColumn<QSize>("size");
    const std::array<QSize, 7> money{QSize(150, 77), QSize(70, 71), QSize(53, 49), QSize(48, 49),
                                     QSize(55, 55),  QSize(47, 48), QSize(45, 47)};
    for (int kind = 0; kind < 7; ++kind) {
        QTest::addRow("money %d", kind) << PictureId{Role::Money, kind, 0} << money[kind];
    }
    QTest::newRow("second 50") << PictureId{Role::MoneySecond, 3, 0} << QSize(48, 49);
    const std::array<QSize, 7> canvas{QSize(150, 77), QSize(100, 69), QSize(226, 47), QSize(69, 47),
                                      QSize(251, 53), QSize(69, 48),  QSize(218, 47)};
    for (int kind = 0; kind < 7; ++kind) {
        QTest::addRow("stack %d full", kind)
            << PictureId{Role::Stack, kind, kStackLength[kind]} << canvas[kind];
    }
    for (int index = 0; index < 10; ++index) {
        QTest::addRow("goods %d", index) << PictureId{Role::Goods, index, 0} << QSize(80, 80);
    }
    QTest::newRow("counter scene") << PictureId{Role::CounterScene, 0, 0} << QSize(605, 508);
    QTest::newRow("wallet texture") << PictureId{Role::WalletTexture, 0, 0} << QSize(289, 290);
    QTest::newRow("speech balloon") << PictureId{Role::SpeechBalloon, 0, 0} << QSize(205, 262);
    QTest::newRow("window icon") << PictureId{Role::WindowIcon, 0, 0} << QSize(32, 32);
}

void PictureSetTest::everyRoleAtItsSize() {
    QFETCH(PictureId, id);
    QFETCH(QSize, size);
    QCOMPARE(design::pictureSize(id), size);
    const QPixmap picture = design::pictureFor(id);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), size);
    // The art was found and drawn: a bare canvas would hold a single colour.
    const QImage image = picture.toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    QVERIFY2(colours.size() > 8, qPrintable(design::roleName(id)));
}

void PictureSetTest::idsOutsideTheSetHaveNoPicture() {
    const PictureId outside[] = {
        {Role::Money, -1, 0},      {Role::Money, 7, 0},       {Role::MoneySecond, 0, 0},
        {Role::MoneySecond, 1, 0}, {Role::MoneySecond, 2, 0}, {Role::MoneySecond, 4, 0},
        {Role::MoneySecond, 5, 0}, {Role::MoneySecond, 6, 0}, {Role::Stack, 2, 0},
        {Role::Stack, 2, 11},      {Role::Stack, 1, 3},       {Role::Stack, 0, 2},
        {Role::Goods, 10, 0},      {Role::Goods, -1, 0},
    };
    for (const PictureId& id : outside) {
        QVERIFY(!design::pictureSize(id).isValid());
        QVERIFY(design::pictureFor(id).isNull());
    }
    QVERIFY(design::pictureFor(PictureId{Role::Money, 1, 0}, 0.0).isNull());
}

void PictureSetTest::everyDistinctPictureIsListedOnce() {
    const std::vector<PictureId> all = design::allPictures();
    // Fifty-seven pictures and the icon; the one-note stack is the note picture, not a second one.
    QCOMPARE(all.size(), std::size_t{58});
    QSet<QString> names;
    for (const PictureId& id : all) {
        QVERIFY(design::pictureSize(id).isValid());
        names.insert(design::roleName(id));
    }
    QCOMPARE(names.size(), 58);
}

void PictureSetTest::stackSeriesHaveOneCanvasPerKind() {
    for (int kind = 0; kind < 7; ++kind) {
        const QSize canvas = design::pictureSize(PictureId{Role::Stack, kind, 1});
        QVERIFY(canvas.isValid());
        for (int count = 1; count <= kStackLength[kind]; ++count) {
            QCOMPARE(design::pictureFor(PictureId{Role::Stack, kind, count}).size(), canvas);
        }
        QVERIFY(
            !design::pictureSize(PictureId{Role::Stack, kind, kStackLength[kind] + 1}).isValid());
    }
}

void PictureSetTest::stackCoinsFillFromTheLeftAndLeaveTheRestWhite() {
    for (int kind = 1; kind < 7; ++kind) {
        const int length = kStackLength[kind];
        const QSize canvas = design::pictureSize(PictureId{Role::Stack, kind, 1});
        const int coin = canvas.height();
        const double step = double(canvas.width() - coin) / (length - 1);
        for (int count = 1; count <= length; ++count) {
            const QImage image = pixels(PictureId{Role::Stack, kind, count});
            // The coins are as tall as the canvas and step evenly to the right edge.
            const double edge = coin + (count - 1) * step;
            const int extent = rightExtent(image);
            QVERIFY2(extent >= edge - 2.5 && extent <= edge,
                     qPrintable(QStringLiteral("kind %1, %2 coins: coins end at %3, not %4")
                                    .arg(kind)
                                    .arg(count)
                                    .arg(extent)
                                    .arg(edge)));
            QVERIFY(!columnIsWhite(image, 1));
            if (count == length) {
                QCOMPARE(extent, canvas.width() - 1);
            }
            // Everything right of the last coin is white: the columns right of it and the corners
            // beside its round edge.
            for (int x = extent + 1; x < image.width(); ++x) {
                QVERIFY(columnIsWhite(image, x));
            }
            QVERIFY(isWhite(image.pixel(extent, 0)));
            QVERIFY(isWhite(image.pixel(extent, image.height() - 1)));
        }
    }
}

void PictureSetTest::coveredCoinsShowNoValue_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<qreal>("ratio");
    for (int kind = 1; kind < 7; ++kind) {
        for (const qreal ratio : {1.0, 2.0}) {
            QTest::addRow("%d yen at %gx", std::array{0, 500, 100, 50, 10, 5, 1}[kind], ratio)
                << kind << ratio;
        }
    }
}

// A stack reads as so many coins of one kind: of a covered coin only a strip shows, and a part of
// its value there would read as another coin (the "1" of a 100-yen coin is a 1-yen coin to a
// child). Only the top coin carries its value.
void PictureSetTest::coveredCoinsShowNoValue() {
    QFETCH(int, kind);
    QFETCH(qreal, ratio);
    constexpr int kSharp = 40;  // a step in colour that only an edge of a numeral makes
    const int length = kStackLength[kind];
    const QImage image = pixels(PictureId{Role::Stack, kind, length}, ratio);
    const double step = double(image.width() - image.height()) / (length - 1);
    for (int position = 0; position + 1 < length; ++position) {
        const StripProbe covered = probeValueStrip(image, kind, position, step, true);
        // The strip does reach into where the value is drawn, so the check has pixels to look at;
        // the narrow values of the 5- and 1-yen coins lie wholly under the next coin's shadow.
        QVERIFY2(covered.pixels >= 4 * ratio * ratio || kind >= 5,
                 qPrintable(QString::number(covered.pixels)));
        QVERIFY2(covered.largestStep < kSharp,
                 qPrintable(QStringLiteral("coin %1 of %2: a step of %3 where its value would be")
                                .arg(position + 1)
                                .arg(length)
                                .arg(covered.largestStep)));
    }
    // The top coin shows its value, and the probe sees it.
    const StripProbe top = probeValueStrip(image, kind, length - 1, step, false);
    QVERIFY2(top.largestStep >= kSharp, qPrintable(QString::number(top.largestStep)));
}

void PictureSetTest::everyCoveredCoinHasAClearEdge_data() {
    coveredCoinsShowNoValue_data();
}

// A child counts a stack by pointing at each coin: where a coin lies over the one beneath, the
// edge between them is much darker than the strip of the lower coin that shows, so that two silver
// coins side by side never read as one.
void PictureSetTest::everyCoveredCoinHasAClearEdge() {
    QFETCH(int, kind);
    QFETCH(qreal, ratio);
    const int length = kStackLength[kind];
    const QImage image = pixels(PictureId{Role::Stack, kind, length}, ratio);
    const double step = double(image.width() - image.height()) / (length - 1);
    // A row across the upper part of the coins, clear of the values and the rims.
    const int y = static_cast<int>(image.height() * 0.3);
    const auto grey = [&](int x) { return qGray(image.pixel(x, y)); };
    for (int position = 0; position + 1 < length; ++position) {
        const int edge = static_cast<int>(std::lround((position + 1) * step));
        // The middle of the strip that shows of the lower coin, and the pixels left of the upper
        // coin's edge that are clearly darker than it: a band, not a hairline of the rim.
        const int strip = grey(static_cast<int>(std::lround((position + 0.5) * step)));
        int dark = 0;
        for (int x = edge - static_cast<int>(image.height() * 0.12); x <= edge + 1; ++x) {
            dark += grey(x) <= strip * 0.7 ? 1 : 0;
        }
        QVERIFY2(dark >= 2.5 * ratio, qPrintable(QStringLiteral("coin %1 of %2: %3 dark pixels")
                                                     .arg(position + 1)
                                                     .arg(length)
                                                     .arg(dark)));
    }
}

void PictureSetTest::oneNoteStackIsTheNotePicture() {
    const QPixmap stack = design::pictureFor(PictureId{Role::Stack, 0, 1});
    const QPixmap note = design::pictureFor(PictureId{Role::Money, 0, 0});
    QCOMPARE(stack.size(), QSize(150, 77));
    QCOMPARE(stack.toImage(), note.toImage());
}

void PictureSetTest::registerDisplayIsPlainGreenUnderTheAmountLabels() {
    const QImage scene = pixels(PictureId{Role::CounterScene, 0, 0});
    // Where the heading and the amount lie on the register, with a margin of 8 pixels around.
    const QRect labels = QRect(328, 144, 113, 33).united(QRect(336, 176, 209, 49));
    QRgb green = 0;
    QVERIFY(isPlain(scene, labels.adjusted(-8, -8, 8, 5), &green));
    QVERIFY(qGreen(green) > qRed(green) + 40);
    QVERIFY(qGreen(green) > qBlue(green) + 40);
}

void PictureSetTest::balloonBlendsWithTheSentenceBox() {
    const QImage balloon = pixels(PictureId{Role::SpeechBalloon, 0, 0});
    QRgb inside = 0;
    QVERIFY(isPlain(balloon, QRect(16, 72, 153, 121), &inside));
    QCOMPARE(inside & 0xffffff, qRgb(255, 255, 192) & 0xffffff);
    // An upright oval on white: the corners stay white, and the tail reaches out to the right.
    QVERIFY(isWhite(balloon.pixel(0, 0)));
    QVERIFY(isWhite(balloon.pixel(204, 261)));
    QVERIFY(isWhite(balloon.pixel(0, 261)));
    QVERIFY(rightExtent(balloon) > 195);
}

void PictureSetTest::iconIsOpaque32By32() {
    const QPixmap icon = design::pictureFor(PictureId{Role::WindowIcon, 0, 0});
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(!icon.hasAlphaChannel());
    const QImage pixels = icon.toImage();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            QCOMPARE(qAlpha(pixels.pixel(x, y)), 255);
        }
    }
    const QIcon programIcon = design::programIcon();
    QVERIFY(programIcon.availableSizes().contains(QSize(32, 32)));
    QCOMPARE(programIcon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_RGB32),
             pixels.convertToFormat(QImage::Format_RGB32));
    const QPixmap large = programIcon.pixmap(QSize(256, 256));
    QCOMPARE(large.size(), QSize(256, 256));
    QVERIFY(!large.hasAlphaChannel());
}

void PictureSetTest::programIconShowsTheWholeArtworkAtAnySize_data() {
    QTest::addColumn<int>("side");
    for (const int side : {16, 24, 48, 64, 128, 256}) {
        QTest::addRow("%d", side) << side;
    }
}

// Sizes other than the designed one are drawn when asked for; each must hold the whole artwork,
// scaled, not a corner of it: the dark frame shows at all four corners and the pale ground inside.
void PictureSetTest::programIconShowsTheWholeArtworkAtAnySize() {
    QFETCH(int, side);
    const QPixmap icon = design::programIcon().pixmap(QSize(side, side));
    QCOMPARE(icon.size(), QSize(side, side));
    QVERIFY(!icon.hasAlphaChannel());
    const QImage pixels = icon.toImage();
    const int last = side - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
        QVERIFY2(qGray(pixels.pixel(corner)) < 160,
                 qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
    }
    // Just inside the frame, near each corner, lies the pale green ground.
    const int in = side / 8;
    const int out = last - side / 8;
    for (const QPoint inside :
         {QPoint(in, in), QPoint(out, in), QPoint(in, out), QPoint(out, out)}) {
        const QRgb ground = pixels.pixel(inside);
        QVERIFY2(
            qGreen(ground) > 200 && qGreen(ground) > qRed(ground) && qGreen(ground) > qBlue(ground),
            qPrintable(QStringLiteral("inside %1,%2").arg(inside.x()).arg(inside.y())));
    }
}

void PictureSetTest::disabledProgramIconIsGreyed() {
    const QIcon icon = design::programIcon();
    const QImage normal = icon.pixmap(QSize(32, 32)).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), QSize(32, 32));
    QVERIFY(disabled != normal);
    // The red figure loses its colour.
    const QRgb figure = disabled.pixel(12, 18);
    QVERIFY(qAbs(qRed(figure) - qGreen(figure)) < 40);
}

void PictureSetTest::highDensityKeepsTheLogicalSize_data() {
    QTest::addColumn<PictureId>("id");
    QTest::newRow("note") << PictureId{Role::Money, 0, 0};
    QTest::newRow("coin 1 yen") << PictureId{Role::Money, 6, 0};
    QTest::newRow("stack 10 yen") << PictureId{Role::Stack, 4, 7};
    QTest::newRow("goods") << PictureId{Role::Goods, 7, 0};
    QTest::newRow("wallet") << PictureId{Role::WalletTexture, 0, 0};
    QTest::newRow("icon") << PictureId{Role::WindowIcon, 0, 0};
}

void PictureSetTest::highDensityKeepsTheLogicalSize() {
    QFETCH(PictureId, id);
    const QSize logical = design::pictureSize(id);
    const QPixmap sharp = design::pictureFor(id, 2.0);
    QCOMPARE(sharp.size(), logical * 2);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize().toSize(), logical);
    // The same picture, drawn with twice the detail: halved again it matches the plain one.
    const QImage halved = sharp.toImage()
                              .scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    const QImage plain = pixels(id);
    qint64 difference = 0;
    for (int y = 0; y < logical.height(); ++y) {
        for (int x = 0; x < logical.width(); ++x) {
            const QRgb a = halved.pixel(x, y);
            const QRgb b = plain.pixel(x, y);
            difference +=
                qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    }
    const double perChannel = double(difference) / (3.0 * logical.width() * logical.height());
    QVERIFY2(perChannel < 12.0, qPrintable(QString::number(perChannel)));
}

QTEST_MAIN(PictureSetTest)
#include "pictureset_test.moc"
