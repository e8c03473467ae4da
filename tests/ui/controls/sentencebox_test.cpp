// SPDX-License-Identifier: GPL-3.0-or-later
// The box the shop writes its sentences in stands in for a read-only, borderless text edit with a
// one-pixel document margin, and must look exactly like one: the same line breaks, the same lines,
// the same glyphs, at every scale of the window and whole-number pixel ratio, on both kinds of
// image a window paints on. A screen reader meets it as a label: static text carrying the sentence.
#include "ui/controls/sentencebox.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTest>
#include <array>
#include <memory>

#include "shop/phrases.h"
#include "shop/shoptexts.h"
#include "ui/controls/shoptext.h"
#include "ui/layout/designfont.h"

namespace {

// The shop's sentence box: its size in pixels at the designed size, its font and colours.
constexpr QSize kDesignedSize(153, 121);
constexpr double kPoints = 21.75;
const QColor kBase(255, 255, 192);
const QColor kInk(64, 64, 64);

void colour(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, kBase);
    palette.setColor(QPalette::Text, kInk);
    widget.setPalette(palette);
}

// The sentence with a line separator wherever the box ends a line. The box breaks its lines
// between phrases, where a text edit would break anywhere, and lets a stop hang past the edge;
// given the same breaks and no wrapping of its own, a text edit draws alike.
QString brokenAsTheBox(const design::SentenceBox& box) {
    const QString& text = box.text();
    QString broken;
    for (int i = 0; i < text.size(); ++i) {
        if (i > 0 && box.characterRect(i).top() > box.characterRect(i - 1).top()) {
            broken += QChar::LineSeparator;
        }
        broken += text[i];
    }
    return broken;
}

// Both boxes side by side in one window, as the shop shows its box.
struct Boxes {
    QWidget window;
    QPlainTextEdit* edit = nullptr;
    design::SentenceBox* box = nullptr;

    Boxes(const QString& text, double factor) {
        const QSize size(qRound(kDesignedSize.width() * factor),
                         qRound(kDesignedSize.height() * factor));
        const QFont font = design::designFont(kPoints, false, factor);
        edit = new QPlainTextEdit(text, &window);
        edit->setReadOnly(true);
        edit->setFrameShape(QFrame::NoFrame);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->document()->setDocumentMargin(1);
        box = new design::SentenceBox(&window);
        box->setText(text);
        for (QWidget* widget : {static_cast<QWidget*>(edit), static_cast<QWidget*>(box)}) {
            colour(*widget);
            widget->setFont(font);
            widget->resize(size);
        }
        // A long sentence is set smaller to keep its phrases whole; a sentence of one phrase is
        // broken where the text edit breaks it.
        edit->setFont(box->sentenceFont());
        if (shop::phrasesOf(text.toStdString()).size() > 1) {
            edit->setPlainText(brokenAsTheBox(*box));
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        }
        box->move(size.width() + 10, 0);
        window.resize(size.width() * 2 + 10, size.height());
        window.show();
    }
};

QImage rendered(QWidget& widget, qreal ratio, QImage::Format format) {
    QImage image(widget.size() * ratio, format);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);  // shows any pixel a box leaves unpainted
    widget.render(&image);
    return image;
}

// The box painted on a pixmap, the device a window's backing store is on some platforms.
QImage renderedOnPixmap(QWidget& widget, qreal ratio, QImage::Format format) {
    QPixmap pixmap(widget.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::magenta);
    widget.render(&pixmap);
    return pixmap.toImage().convertToFormat(format);
}

bool same(const QImage& actual, const QImage& expected, const char* what) {
    if (actual == expected) {
        return true;
    }
    actual.save(QStringLiteral("/tmp/sentencebox-%1-actual.png").arg(QLatin1String(what)));
    expected.save(QStringLiteral("/tmp/sentencebox-%1-expected.png").arg(QLatin1String(what)));
    return false;
}

}  // namespace

class SentenceBoxTest final : public QObject {
    Q_OBJECT
private slots:
    void looksLikeATextEdit_data();
    void looksLikeATextEdit();
    void followsTheFontAndColours();
    void readsAsStaticText();
};

void SentenceBoxTest::looksLikeATextEdit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("factor");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QImage::Format>("format");
    const QString texts[] = {
        design::shopText(shop::kWelcome),
        design::shopText(shop::kChooseGoodsShown),
        design::shopText(shop::priceSentence(1999)),
        design::shopText(shop::kNotEnoughShown),
        design::shopText(shop::kTooMuchShown),
        design::shopText(shop::kThanksShown),
        design::shopText(shop::kSeriesEndShown),
        QString(),
        // A word longer than a line is broken anywhere.
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
        // More lines than the box holds: the last ones are cut off at the bottom.
        design::shopText(shop::kSeriesEndShown).repeated(3),
    };
    const double factors[] = {1.0, 1.5, 1.875, 2.0};
    for (const QString& text : texts) {
        for (const double factor : factors) {
            for (const qreal ratio : {1.0, 2.0}) {
                for (const QImage::Format format :
                     {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
                    QTest::addRow("%s ×%g ratio %g %s", qPrintable(text.left(8)), factor, ratio,
                                  format == QImage::Format_RGB32 ? "rgb" : "argb")
                        << text << factor << ratio << format;
                }
            }
        }
    }
}

void SentenceBoxTest::looksLikeATextEdit() {
    QFETCH(QString, text);
    QFETCH(double, factor);
    QFETCH(qreal, ratio);
    QFETCH(QImage::Format, format);
    Boxes boxes(text, factor);
    QVERIFY(QTest::qWaitForWindowExposed(&boxes.window));
    const QImage expected = rendered(*boxes.edit, ratio, format);
    QVERIFY(same(rendered(*boxes.box, ratio, format), expected, "image"));
    QVERIFY(same(renderedOnPixmap(*boxes.box, ratio, format), expected, "pixmap"));
}

// A new sentence, a larger font, a new size, new colours or a disabled look are followed at once.
void SentenceBoxTest::followsTheFontAndColours() {
    const QString text = design::shopText(shop::kTooMuchShown);
    Boxes boxes(text, 1.0);
    QVERIFY(QTest::qWaitForWindowExposed(&boxes.window));
    const auto both = [&boxes]() { return std::array<QWidget*, 2>{boxes.box, boxes.edit}; };
    const auto bothAlike = [&boxes](const char* what) {
        return same(rendered(*boxes.box, 1.0, QImage::Format_RGB32),
                    rendered(*boxes.edit, 1.0, QImage::Format_RGB32), what);
    };
    QVERIFY(bothAlike("before"));
    const QString longest = design::shopText(shop::kSeriesEndShown).repeated(3);
    // Too long for the box by phrases: wrapped as the text edit wraps it, from here on.
    boxes.box->setText(longest);
    boxes.edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    boxes.edit->setPlainText(longest);
    QVERIFY(bothAlike("sentence"));
    const QFont larger = design::designFont(kPoints, false, 1.5);
    for (QWidget* widget : both()) {
        widget->setFont(larger);
    }
    QVERIFY(bothAlike("font"));
    for (QWidget* widget : both()) {
        widget->resize(kDesignedSize * 1.5);
    }
    QVERIFY(bothAlike("size"));
    for (QWidget* widget : both()) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Text, Qt::darkBlue);
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
        palette.setColor(QPalette::Disabled, QPalette::Base, Qt::lightGray);
        widget->setPalette(palette);
    }
    QVERIFY(bothAlike("colours"));
    for (QWidget* widget : both()) {
        widget->setEnabled(false);
    }
    QVERIFY(bothAlike("disabled"));
}

// A screen reader finds static text whose name and text are the sentence, each character where it
// is drawn, and hears of every new sentence.
void SentenceBoxTest::readsAsStaticText() {
    const QString text = design::shopText(shop::priceSentence(273));
    Boxes boxes(text, 1.0);
    QVERIFY(QTest::qWaitForWindowExposed(&boxes.window));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(boxes.box);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::StaticText);
    QCOMPARE(reader->text(QAccessible::Name), text);
    QAccessibleTextInterface* textOf = reader->textInterface();
    QVERIFY(textOf);
    QCOMPARE(textOf->characterCount(), static_cast<int>(text.size()));
    QCOMPARE(textOf->text(0, textOf->characterCount()), text);
    QCOMPARE(textOf->text(3, 4), text.mid(3, 1));
    // Every character lies inside the box on the screen, and the point in its middle names it.
    const QRect onScreen(boxes.box->mapToGlobal(QPoint(0, 0)), boxes.box->size());
    for (int offset = 0; offset < static_cast<int>(text.size()); ++offset) {
        const QRect place = textOf->characterRect(offset);
        QVERIFY2(onScreen.contains(place), qPrintable(QString::number(offset)));
        QCOMPARE(textOf->offsetAtPoint(place.center()), offset);
    }
    QVERIFY(textOf->characterRect(static_cast<int>(text.size())).isNull());
    QCOMPARE(textOf->offsetAtPoint(onScreen.bottomRight()), -1);

    const QString next = design::shopText(shop::kThanksShown);
    boxes.box->setText(next);
    QCOMPARE(reader->text(QAccessible::Name), next);
    QCOMPARE(textOf->text(0, textOf->characterCount()), next);
}

QTEST_MAIN(SentenceBoxTest)
#include "sentencebox_test.moc"
