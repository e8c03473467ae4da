// SPDX-License-Identifier: GPL-3.0-or-later
// A label keeps its rich text as painted and copies it at later repaints: the pixels must be those
// a plain label paints, at each whole-number pixel ratio, on both kinds of image a window paints
// on, with or without its own background or a frame, and after any change of what it shows; over
// anything but one plain colour it paints as a plain label does.
#include "ui/controls/keptlabel.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <array>
#include <functional>

#include "ui/layout/designfont.h"

namespace {

// The wallet setting's instruction: two paragraphs, each spaced a little tighter than the toolkit
// would, that wrap to four lines.
QString instruction() {
    const QString paragraph =
        QStringLiteral("<p style=\"margin:0; white-space:pre-wrap; line-height:%1%\">%2</p>");
    return paragraph.arg(90).arg(QStringLiteral("おかねを　クリックすると　かずが　ふえます。")) +
           paragraph.arg(90).arg(QStringLiteral("「設定」で　さいふに　いれます。"));
}

// The area behind the label: one colour, or a colour that differs from pixel to pixel.
QImage behind(QSize size, qreal ratio, QImage::Format format, bool plain) {
    QImage image(size * ratio, format);
    image.setDevicePixelRatio(ratio);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y,
                           plain ? qRgb(255, 255, 224)
                                 : qRgb((x * 37) % 256, (y * 53) % 256, ((x + y) * 91) % 256));
        }
    }
    return image;
}

QImage rendered(QLabel& label, qreal ratio, QImage::Format format, bool plain) {
    QImage image = behind(label.size(), ratio, format, plain);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The label under test and a plain label alike in everything.
struct Labels {
    QWidget window;
    design::KeptLabel* kept = nullptr;
    QLabel* plain = nullptr;

    Labels() {
        kept = new design::KeptLabel(instruction(), &window);
        plain = new QLabel(instruction(), &window);
        for (QLabel* label : both()) {
            label->setTextFormat(Qt::RichText);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setFont(design::designFont(12, true));
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor(0, 0, 160));
            label->setPalette(palette);
            label->resize(230, 90);
        }
        plain->move(0, 100);
        window.resize(240, 200);
        window.show();
    }
    std::array<QLabel*, 2> both() const { return {kept, plain}; }
    void change(const std::function<void(QLabel&)>& change) const {
        for (QLabel* label : both()) {
            change(*label);
        }
    }
};

}  // namespace

class KeptLabelTest final : public QObject {
    Q_OBJECT
private slots:
    void paintsAsAPlainLabel_data();
    void paintsAsAPlainLabel();
    void followsEveryChange();
};

void KeptLabelTest::paintsAsAPlainLabel_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("plainBehind");
    QTest::addColumn<bool>("ownBackground");
    QTest::addColumn<bool>("framed");
    for (const qreal ratio : {1.0, 2.0}) {
        for (const QImage::Format format :
             {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            for (const bool plainBehind : {true, false}) {
                for (const bool ownBackground : {false, true}) {
                    for (const bool framed : {false, true}) {
                        QTest::addRow("ratio %g, %s, %s behind%s%s", ratio,
                                      format == QImage::Format_RGB32 ? "rgb" : "argb",
                                      plainBehind ? "plain" : "varied",
                                      ownBackground ? ", own background" : "",
                                      framed ? ", framed" : "")
                            << ratio << int(format) << plainBehind << ownBackground << framed;
                    }
                }
            }
        }
    }
}

void KeptLabelTest::paintsAsAPlainLabel() {
    QFETCH(qreal, ratio);
    QFETCH(int, format);
    QFETCH(bool, plainBehind);
    QFETCH(bool, ownBackground);
    QFETCH(bool, framed);
    Labels labels;
    labels.change([&](QLabel& label) {
        if (ownBackground) {
            label.setAutoFillBackground(true);
            QPalette palette = label.palette();
            palette.setColor(QPalette::Window, QColor(224, 255, 224));
            label.setPalette(palette);
        }
        if (framed) {
            label.setFrameShape(QFrame::Box);
        }
    });
    QVERIFY(QTest::qWaitForWindowExposed(&labels.window));
    const auto imageFormat = QImage::Format(format);
    const QImage expected = rendered(*labels.plain, ratio, imageFormat, plainBehind);
    // Painted and kept the first time, copied the second.
    QCOMPARE(rendered(*labels.kept, ratio, imageFormat, plainBehind), expected);
    QCOMPARE(rendered(*labels.kept, ratio, imageFormat, plainBehind), expected);
}

// A new text, font, size, colour or state is painted anew, never copied from the last painting.
void KeptLabelTest::followsEveryChange() {
    Labels labels;
    QVERIFY(QTest::qWaitForWindowExposed(&labels.window));
    const auto alike = [&labels] {
        // Twice: the first painting after a change is made, the second copied.
        for (int time = 0; time < 2; ++time) {
            const QImage kept = rendered(*labels.kept, 1.0, QImage::Format_RGB32, true);
            if (kept != rendered(*labels.plain, 1.0, QImage::Format_RGB32, true)) {
                return false;
            }
        }
        return true;
    };
    QVERIFY(alike());
    labels.change([](QLabel& label) { label.setText(QStringLiteral("<b>さいふ</b>の　なかみ")); });
    QVERIFY(alike());
    labels.change([](QLabel& label) { label.setFont(design::designFont(15, false)); });
    QVERIFY(alike());
    labels.change([](QLabel& label) { label.resize(160, 120); });
    QVERIFY(alike());
    labels.change([](QLabel& label) {
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, Qt::darkRed);
        label.setPalette(palette);
    });
    QVERIFY(alike());
    labels.change([](QLabel& label) { label.setAlignment(Qt::AlignRight | Qt::AlignBottom); });
    QVERIFY(alike());
    labels.change([](QLabel& label) { label.setEnabled(false); });
    QVERIFY(alike());
    labels.change([](QLabel& label) { label.setMargin(6); });
    QVERIFY(alike());
    labels.change([](QLabel& label) { label.setFrameShape(QFrame::Box); });
    QVERIFY(alike());
    labels.change([](QLabel& label) { label.setLineWidth(3); });
    QVERIFY(alike());
    labels.change([](QLabel& label) { label.setFrameShape(QFrame::NoFrame); });
    QVERIFY(alike());
}

QTEST_MAIN(KeptLabelTest)
#include "keptlabel_test.moc"
