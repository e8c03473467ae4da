// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/clickablepicture.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "tests/ui/onscreen.h"

using design::ClickablePicture;
using design::PictureId;
using design::Role;
using Sizing = design::ClickablePicture::Sizing;

Q_DECLARE_METATYPE(Sizing)

namespace {

const QColor kChildColour(255, 0, 255);

// An opaque control standing on the box, as the buttons and goods stand on the counter.
QWidget* child(QWidget* box, const QRect& geometry) {
    auto* child = new QWidget(box);
    child->setGeometry(geometry);
    child->setAutoFillBackground(true);
    QPalette palette = child->palette();
    palette.setColor(QPalette::Window, kChildColour);
    child->setPalette(palette);
    return child;
}

// The first pixel of the box inside its border that is not the picture's (outside the children),
// or an empty string when every one is.
QString firstWrongPixel(const QImage& shown, const QImage& art, int border,
                        const QList<QRect>& children, const QRegion& painted) {
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const QPoint at(x + border, y + border);
            bool covered = false;
            for (const QRect& child : children) {
                covered = covered || child.contains(at);
            }
            if (covered || !painted.contains(at)) {
                continue;
            }
            if (shown.pixel(at) != art.pixel(x, y)) {
                return QStringLiteral("(%1,%2) is %3, the picture has %4")
                    .arg(at.x())
                    .arg(at.y())
                    .arg(shown.pixel(at), 8, 16, QLatin1Char('0'))
                    .arg(art.pixel(x, y), 8, 16, QLatin1Char('0'));
            }
        }
    }
    return QString();
}

// A window in a plain colour.
class PlainWindow final : public QWidget {
public:
    PlainWindow() {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(0, 128, 255));
        setPalette(palette);
    }
};

}  // namespace

class ClickablePictureTest final : public QObject {
    Q_OBJECT
private slots:
    // The picture is painted part by part around the controls standing on it; every part must be
    // the picture's own pixels, in place, wherever a repaint reaches, border or none.
    void paintsThePictureAroundItsControls_data() {
        QTest::addColumn<bool>("bordered");
        QTest::addColumn<bool>("partial");
        QTest::newRow("borderless, whole box") << false << false;
        QTest::newRow("bordered, whole box") << true << false;
        QTest::newRow("borderless, two patches") << false << true;
        QTest::newRow("bordered, two patches") << true << true;
    }
    void paintsThePictureAroundItsControls() {
        QFETCH(bool, bordered);
        QFETCH(bool, partial);
        const PictureId scene{Role::CounterScene, 0, 0};
        // As the builder makes an auto-sized picture box of a design.
        design::ClickablePicture box(nullptr,
                                     {.sizing = design::ClickablePicture::Sizing::toPicture,
                                      .bordered = bordered,
                                      .opaque = true});
        box.setPicture(scene);
        const int border = bordered ? 1 : 0;
        const QList<QRect> children{QRect(40, 30, 120, 50), QRect(300, 200, 90, 160),
                                    QRect(100, 400, 380, 40)};
        for (const QRect& geometry : children) {
            child(&box, geometry);
        }
        const QImage art =
            design::pictureFor(scene).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(box.size(), art.size() + QSize(2 * border, 2 * border));

        QImage shown(box.size(), QImage::Format_RGB32);
        shown.fill(Qt::black);
        const QRegion painted =
            partial ? QRegion(10, 20, 250, 120) + QRegion(200, 150, 300, 330) : QRegion(box.rect());
        // render() puts the top-left corner of the region at the offset given.
        box.render(&shown, painted.boundingRect().topLeft(), painted);

        const QString wrong = firstWrongPixel(shown, art, border, children, painted);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // The children stand over the picture, not under it.
        QCOMPARE(QColor(shown.pixel(children[1].center())), kChildColour);
        // Nothing was painted outside the region asked for.
        if (partial) {
            QCOMPARE(QColor(shown.pixel(box.width() - 5, 5)), QColor(Qt::black));
        }
    }

    // An opaque box larger than its picture shows its back colour where the picture leaves room,
    // and the picture's pixels over it, wherever a repaint reaches: as if the box were filled
    // with its colour first and the picture drawn over it.
    void backColourFillsWhatThePictureLeaves_data() {
        QTest::addColumn<bool>("bordered");
        QTest::addColumn<bool>("partial");
        QTest::newRow("borderless, whole box") << false << false;
        QTest::newRow("bordered, whole box") << true << false;
        QTest::newRow("borderless, patches across the picture's edge") << false << true;
        QTest::newRow("bordered, patches across the picture's edge") << true << true;
    }
    void backColourFillsWhatThePictureLeaves() {
        QFETCH(bool, bordered);
        QFETCH(bool, partial);
        const PictureId coin{Role::Money, 2, 0};
        const QColor back(10, 200, 30);
        ClickablePicture box(nullptr,
                             {.sizing = Sizing::asDesigned, .bordered = bordered, .opaque = true});
        QPalette palette = box.palette();
        palette.setColor(QPalette::Window, back);
        box.setPalette(palette);
        const QPixmap art = design::pictureFor(coin);
        box.resize(art.size() + QSize(40, 30));
        box.setPicture(coin);
        child(&box, QRect(5, 5, 20, 20));  // a control over the picture's corner

        QImage expected(box.size(), QImage::Format_RGB32);
        expected.fill(back);
        {
            QPainter painter(&expected);
            const int border = bordered ? 1 : 0;
            painter.drawPixmap(border, border, art);
            painter.fillRect(QRect(5, 5, 20, 20), kChildColour);
            if (bordered) {
                painter.setPen(QPen(Qt::black, 1));
                painter.drawRect(box.rect().adjusted(0, 0, -1, -1));
            }
        }
        const QRegion painted = partial ? QRegion(art.width() - 10, 3, 30, art.height()) +
                                              QRegion(0, art.height() - 8, art.width() + 20, 25)
                                        : QRegion(box.rect());
        QImage shown(box.size(), QImage::Format_RGB32);
        shown.fill(Qt::black);
        box.render(&shown, painted.boundingRect().topLeft(), painted);
        for (const QRect& part : painted) {
            QCOMPARE(shown.copy(part), expected.copy(part));
        }
    }

    // The images and picture boxes of the designs differ only in how they size themselves.
    void sizingFollowsTheLook_data() {
        QTest::addColumn<Sizing>("sizing");
        QTest::addColumn<bool>("bordered");
        QTest::addColumn<bool>("pictureSized");
        QTest::newRow("image") << Sizing::toPicture << false << true;
        QTest::newRow("auto-sized box") << Sizing::toPicture << true << true;
        QTest::newRow("stretched image") << Sizing::stretched << false << false;
        QTest::newRow("box as designed") << Sizing::asDesigned << true << false;
    }
    void sizingFollowsTheLook() {
        QFETCH(Sizing, sizing);
        QFETCH(bool, bordered);
        QFETCH(bool, pictureSized);
        const PictureId coin{Role::Money, 2, 0};
        const QSize designed(123, 45);
        ClickablePicture picture(nullptr, {.sizing = sizing, .bordered = bordered});
        picture.resize(designed);
        picture.setPicture(coin);
        const QSize border = bordered ? QSize(2, 2) : QSize(0, 0);
        const QSize art = design::pictureSize(coin);
        QCOMPARE(picture.size(), pictureSized ? art + border : designed);
        // Blank, it keeps the last picture's size, and scales it with the window.
        picture.setPicture(std::nullopt);
        picture.setScale(2.0);
        QCOMPARE(picture.size(), pictureSized ? art * 2 + border : designed);
    }

    // A new picture in a stretched box replaces the old one on screen; a box left blank shows what
    // lies behind it again.
    void stretchedPictureIsReplacedAndRemoved() {
        PlainWindow window;
        window.resize(120, 100);
        auto* place = new ClickablePicture(&window, {.sizing = Sizing::stretched});
        place->setGeometry(20, 10, 41, 41);
        place->setFramed(true);
        place->setPicture(design::goodsPicture(0));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage first = onScreen(window);

        place->setPicture(design::goodsPicture(1));
        QTRY_VERIFY(onScreen(window) != first);
        // What the box painted is what painting it all again gives (grabbing paints the window).
        QCOMPARE(onScreen(window), window.grab().toImage().convertToFormat(QImage::Format_RGB32));

        // A blank box shows what lies behind it, and the frame stays, over nothing.
        place->setPicture(std::nullopt);
        QTRY_COMPARE(onScreen(window).pixel(40, 30), qRgb(0, 128, 255));
        QCOMPARE(onScreen(window).pixel(20, 10), qRgb(0, 0, 0));
    }

    // The frame the child switches on to count along is one pixel of the control all round, at
    // any whole pixel ratio: whole device pixels, none outside the control, the picture inside.
    void frameIsOnePixelAllRound_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("designed") << 1.0;
        QTest::newRow("twice the pixels") << 2.0;
    }
    void frameIsOnePixelAllRound() {
        QFETCH(qreal, ratio);
        ClickablePicture place(nullptr, {.sizing = Sizing::stretched});
        place.resize(41, 37);
        place.setPicture(design::goodsPicture(2));
        const auto shown = [&place, ratio] {
            QImage image(QSize(45, 41) * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            place.render(&image, QPoint(2, 2));
            return image;
        };
        const QImage bare = shown();
        place.setFramed(true);
        const QImage framed = shown();
        const int edge = static_cast<int>(ratio);  // device pixels in one of the control's
        const QRect onDevice(QPoint(2, 2) * edge, place.size() * edge);
        for (int y = 0; y < framed.height(); ++y) {
            for (int x = 0; x < framed.width(); ++x) {
                const QPoint at(x, y);
                const bool inFrame = onDevice.contains(at) &&
                                     !onDevice.adjusted(edge, edge, -edge, -edge).contains(at);
                const QRgb expected = inFrame ? qRgb(0, 0, 0) : bare.pixel(at);
                if (framed.pixel(at) != expected) {
                    QFAIL(qPrintable(QStringLiteral("device pixel (%1,%2) is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(framed.pixel(at), 8, 16, QLatin1Char('0'))
                                         .arg(expected, 8, 16, QLatin1Char('0'))));
                }
            }
        }
    }

    // A click is a left-button release inside the picture, or Space or Enter on it.
    void clicksAndKeys() {
        ClickablePicture picture(nullptr, {.sizing = Sizing::asDesigned});
        picture.resize(40, 40);
        QSignalSpy clicked(&picture, &ClickablePicture::clicked);
        QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(clicked.count(), 1);
        QTest::mouseClick(&picture, Qt::RightButton, {}, QPoint(20, 20));
        QTest::mouseRelease(&picture, Qt::LeftButton, {}, QPoint(60, 20));  // dragged off
        QCOMPARE(clicked.count(), 1);
        QTest::keyClick(&picture, Qt::Key_Space);
        QTest::keyClick(&picture, Qt::Key_Return);
        QTest::keyClick(&picture, Qt::Key_Enter);
        QCOMPARE(clicked.count(), 4);
        QTest::keyClick(&picture, Qt::Key_A);
        QCOMPARE(clicked.count(), 4);
    }
};

QTEST_MAIN(ClickablePictureTest)
#include "clickablepicture_test.moc"
