// SPDX-License-Identifier: GPL-3.0-or-later
// A frame fills its colour, and a bordered one draws its etched line, through whatever part of it
// is repainted, around and between the controls it holds: the pixels must be those of the colour
// and the line drawn with a one-pixel pen, with the controls laid over.
#include "ui/controls/framecontrol.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <memory>

namespace {

constexpr QSize kFrameSize(200, 120);
const QColor kInside(236, 233, 216);
const QColor kControl(40, 120, 200);

// Controls inside the frame, opaque, so the region the frame paints is the frame less them: some
// across the line, one in a corner, one well inside.
const QRect kControls[] = {QRect(0, 30, 24, 20), QRect(150, 90, 50, 30), QRect(60, 40, 70, 40),
                           QRect(90, 0, 30, 12)};

std::unique_ptr<design::FrameControl> frame(bool bordered = true) {
    auto frame = std::make_unique<design::FrameControl>(nullptr, bordered);
    frame->resize(kFrameSize);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, kInside);
    frame->setPalette(palette);
    for (const QRect& place : kControls) {
        auto* control = new QWidget(frame.get());
        control->setAutoFillBackground(true);
        QPalette own = control->palette();
        own.setColor(QPalette::Window, kControl);
        control->setPalette(own);
        control->setGeometry(place);
    }
    return frame;
}

// The region painted where it lies in the widget, on black.
QImage rendered(QWidget& widget, const QRegion& region) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    widget.render(&image, region.boundingRect().topLeft(), region);
    return image;
}

// The frame's inside colour, a shadow line around the frame from half a text line down, and a
// highlight line one pixel below and right of it, as a one-pixel pen draws them; the controls'
// colour over their places.
QImage expected(const design::FrameControl& frame) {
    QImage image(kFrameSize, QImage::Format_RGB32);
    image.fill(kInside);
    QPainter painter(&image);
    if (!frame.isBordered()) {
        for (const QRect& place : kControls) {
            painter.fillRect(place, kControl);
        }
        return image;
    }
    const int lineY = QFontMetrics(frame.font()).height() / 2;
    const QRect box = QRect(QPoint(), kFrameSize).adjusted(0, lineY, -2, -2);
    painter.setPen(frame.palette().color(QPalette::Mid));
    painter.drawRect(box);
    painter.setPen(frame.palette().color(QPalette::Light));
    painter.drawRect(box.translated(1, 1));
    for (const QRect& place : kControls) {
        painter.fillRect(place, kControl);
    }
    return image;
}

}  // namespace

class FrameControlTest final : public QObject {
    Q_OBJECT
private slots:
    void lineRunsAroundTheControls();
    void partsRepaintAsTheWhole_data();
    void partsRepaintAsTheWhole();
    void withoutBorderItIsItsColour();
};

void FrameControlTest::lineRunsAroundTheControls() {
    const std::unique_ptr<design::FrameControl> held = frame();
    QCOMPARE(rendered(*held, QRegion(QRect(QPoint(), kFrameSize))), expected(*held));
}

void FrameControlTest::partsRepaintAsTheWhole_data() {
    QTest::addColumn<QRect>("part");
    QTest::newRow("across the top") << QRect(30, 0, 50, 20);
    QTest::newRow("a corner") << QRect(180, 100, 20, 20);
    QTest::newRow("inside only") << QRect(30, 60, 20, 20);
    QTest::newRow("the right side beside a control") << QRect(120, 40, 80, 50);
    QTest::newRow("everything") << QRect(QPoint(), kFrameSize);
}

void FrameControlTest::partsRepaintAsTheWhole() {
    QFETCH(QRect, part);
    const std::unique_ptr<design::FrameControl> held = frame();
    const QImage repainted = rendered(*held, QRegion(part));
    QCOMPARE(repainted.copy(part), expected(*held).copy(part));
}

void FrameControlTest::withoutBorderItIsItsColour() {
    const std::unique_ptr<design::FrameControl> held = frame(false);
    held->setCaption(QStringLiteral("おさいふの中"));
    QCOMPARE(rendered(*held, QRegion(QRect(QPoint(), kFrameSize))), expected(*held));
    const QRect part(150, 60, 50, 60);
    QCOMPARE(rendered(*held, QRegion(part)).copy(part), expected(*held).copy(part));
}

QTEST_MAIN(FrameControlTest)
#include "framecontrol_test.moc"
