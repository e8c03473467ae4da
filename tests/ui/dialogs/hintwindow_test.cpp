// SPDX-License-Identifier: GPL-3.0-or-later
// The hint window: its design, loading from the shop, the conversion of typed amounts with the
// limit message, the border clicks and the ways it closes.

#include "hintwindow.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <memory>

#include "dialogfixture.h"
#include "modalwatcher.h"
#include "shop/coinbreakdown.h"
#include "ui/controls/clickablepicture.h"
#include "ui/layout/designscaler.h"
#include "ui/layout/formbuilder.h"
#include "ui/pictures/pictureset.h"

using design::ClickablePicture;
using design::PictureId;
using design::Role;
using Rows = shop::ShownRows;

// Needed so that Rows can serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(Rows)

namespace {

// Designed sizes are in twips, fifteen to a pixel. The controls test divides each rectangle by
// this.
constexpr int kTwips = 15;

// The exact text the convert button must put in its message box for amounts it will not take.
const QString kLimitMessage = QStringLiteral("2000円までしか対応していません。");

}  // namespace

class HintWindowTest final : public DialogFixture<ui::HintWindow> {
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and cleanup after it, so every test starts from
    // a fresh host and no window.
    void init();
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void stackingAndTabOrder();
    void loadShowsThePrice_data();
    void loadShowsThePrice();
    void loadTakesTheShopPictures();
    void convert_data();
    void convert();
    void enterConverts();
    void enterWithoutConvertButton();
    void limitMessageComesBeforeTheZero();
    void limitMessageTakesTheWindowsScale_data();
    void limitMessageTakesTheWindowsScale();
    void borderToggles_data();
    void borderToggles();
    void conversionLeavesBorders();
    void closeButtonCloses();
    void closeBoxCloses();

private:
    QLineEdit* amountBox() const {
        return m_window->findChild<QLineEdit*>(QStringLiteral("amountBox"));
    }
    // Reads the hint window's coin rows with the hint layout's slot counts, for comparison with an
    // expected pattern.
    QString pattern() const { return rowPattern(*m_window, ui::kHintRowSlots); }
};

void HintWindowTest::init() {
    setUp();
}

void HintWindowTest::cleanup() {
    tearDown();
}

// Caption, size and frame are the design's (checked with every design); the window is a dialog
// of the shop window that leaves the shop usable.
void HintWindowTest::window() {
    ui::HintWindow& hint = open();
    QCOMPARE(hint.objectName(), QStringLiteral("hintWindow"));
    QCOMPARE(hint.parentWidget(), m_host->owner());
    QCOMPARE(hint.windowType(), Qt::Dialog);
    QVERIFY(!hint.isModal());
}

void HintWindowTest::controls_data() {
    QTest::addColumn<QString>("name");
    // Each rectangle is divided by kTwips, e.g. (240, 1440, 795, 735) becomes (16, 96, 53, 49)
    // pixels.
    QTest::addColumn<QRect>("twips");  // left, top, width, height after loading
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fontPixels");  // 0: the default font

    // The 100-yen images take the shop's picture, 795 x 735, not the designed 750 x 690.
    QTest::newRow("100 first") << "yen100(0)" << QRect(240, 1440, 795, 735) << "" << 0;
    // 4080 / 15 puts the fifth 100-yen image at x = 272. Its geometry is checked even though a
    // price of 1234 shows only two 100-yen coins.
    QTest::newRow("100 last") << "yen100(4)" << QRect(4080, 1440, 795, 735) << "" << 0;
}

void HintWindowTest::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(int, fontPixels);
    // The price is set before opening, because loading reads it from the shop.
    QVERIFY(m_host->setPrice(1234));
    open();
    QWidget* control = named(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->objectName(), name);
    QCOMPARE(control->parentWidget(), m_window.data());
    QCOMPARE(control->geometry(), QRect(twips.x() / kTwips, twips.y() / kTwips,
                                        twips.width() / kTwips, twips.height() / kTwips));
    // The caption is checked only on buttons and labels; other controls ignore it.
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), caption);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), caption);
    }
    if (fontPixels > 0) {
        QCOMPARE(control->font().pixelSize(), fontPixels);
        QVERIFY(!control->font().bold());
    }
    if (auto* image = qobject_cast<ClickablePicture*>(control)) {
        QVERIFY(!image->isFramed());
    }
}

void HintWindowTest::stackingAndTabOrder() {
    open();
    const QObjectList& children = m_window->children();
    // A child's index in children() is its stacking place, so a higher index lies further on top.
    const auto depth = [&](const char* name) {
        return children.indexOf(named(QString::fromLatin1(name)));
    };
    // Later children lie on top: the first listed of the windowed controls is the topmost, and
    // the images and the label lie beneath all of them.
    QVERIFY(depth("closeButton") > depth("convertButton"));
    QVERIFY(depth("convertButton") > depth("amountBox"));
    QVERIFY(depth("amountBox") > depth("yen1000"));
    QVERIFY(depth("amountBox") > depth("yenLabel"));
    QVERIFY(depth("yen1000") > depth("yen500(0)"));

    QLineEdit* text1 = amountBox();
    QVERIFY(!text1->isReadOnly());
    QVERIFY(text1->hasFrame());
    QCOMPARE(text1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(m_window->focusWidget(), text1);
    // Tab goes amount, 変換, とじる; the label "円" takes no focus.
    QStringList order;
    // The walk stops when the chain comes back to the amount box, and only widgets that take Tab
    // focus are kept, so the label drops out.
    for (QWidget* w = text1->nextInFocusChain(); w != text1; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            order << w->objectName();
        }
    }
    QCOMPARE(order, (QStringList{"convertButton", "closeButton"}));
}

void HintWindowTest::loadShowsThePrice_data() {
    // Negative prices are markers, not amounts. -1 leaves the shop untouched, and -2 draws goods
    // through dealWallet without choosing one.
    QTest::addColumn<int>("price");  // -1: before any question; -2: goods drawn, none chosen
    QTest::addColumn<bool>("paidTooLittle");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rows>("shown");

    // No goods chosen: no price is on the screen, and the window shows none either, not what the
    // draw left behind.
    QTest::newRow("before any question") << -1 << false << "" << Rows{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("goods drawn, none chosen") << -2 << false << "" << Rows{0, 0, 0, 0, 0, 0, 0};
    // 63 is 50 + 10 + 3 x 1.
    QTest::newRow("63") << 63 << false << "63" << Rows{0, 0, 0, 1, 1, 0, 3};
    // 1234 is 1000 + 2 x 100 + 3 x 10 + 4 x 1.
    QTest::newRow("1234") << 1234 << false << "1234" << Rows{1, 0, 2, 0, 3, 0, 4};
    QTest::newRow("999 after paying too little")
        << 999 << true << "999" << Rows{0, 1, 4, 1, 4, 1, 4};
    // 1993 is 1000 + 500 + 4 x 100 + 50 + 4 x 10 + 3 x 1. It needs the tax, since untaxed draws
    // stop at 1899.
    QTest::newRow("1993 with tax") << 1993 << false << "1993" << Rows{1, 1, 4, 1, 4, 0, 3};
}

void HintWindowTest::loadShowsThePrice() {
    QFETCH(int, price);
    QFETCH(bool, paidTooLittle);
    QFETCH(QString, text);
    QFETCH(Rows, shown);
    if (price >= 0) {
        QVERIFY(m_host->setPrice(price));
    } else if (price == -2) {
        m_host->dealWallet({1, 4, 1, 4, 1, 4});
        // The draw left a price in the shop state, which the window must still not show.
        QVERIFY(m_host->shop().state().price > 0);
    }
    if (paidTooLittle) {
        m_host->payTooLittle();
    }
    // With no answers the watcher presses escape on any box, so a box shown while loading is
    // counted instead of hanging the test.
    ModalWatcher watcher;
    open();
    QCOMPARE(watcher.sightings().size(), std::size_t{0});
    QCOMPARE(amountBox()->text(), text);
    QCOMPARE(pattern(), rowPattern(shown, ui::kHintRowSlots));
    // After a payment that was too small the window only shows the price.
    QCOMPARE(named("convertButton")->isVisible(), !paidTooLittle);
    // Opening asks once to hide the shop window's explain button, in every row above.
    QCOMPARE(m_explainButtonNoLongerNeeded->count(), 1);
}

void HintWindowTest::loadTakesTheShopPictures() {
    open();
    const auto picture = [&](const QString& name) {
        return m_window->findChild<ClickablePicture*>(name)->picture();
    };
    for (int i = 0; i < 5; ++i) {
        // Rows 2 and 4 (100 and 10 yen) are checked in all five slots, since each slot takes the
        // shop's picture.
        QVERIFY(picture(slotName(2, i)) == (PictureId{Role::Money, 2}));
        QVERIFY(picture(slotName(4, i)) == (PictureId{Role::Money, 4}));
    }
    QVERIFY(picture(QStringLiteral("yen500(0)")) == (PictureId{Role::Money, 1}));
    // The 50-yen picture keeps its second rendering; the others keep the design's pictures.
    QVERIFY(picture(QStringLiteral("yen50(0)")) == (PictureId{Role::MoneySecond, 3}));
    QVERIFY(picture(QStringLiteral("yen1000")) == (PictureId{Role::Money, 0}));
    QVERIFY(picture(QStringLiteral("yen1(3)")) == (PictureId{Role::Money, 6}));
}

void HintWindowTest::convert_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<Rows>("shown");

    const Rows none{0, 0, 0, 0, 0, 0, 0};
    // 2000 is still taken: 1000 + 500 + 5 x 100.
    QTest::newRow("2000") << "2000" << false << "2000" << Rows{1, 1, 5, 0, 0, 0, 0};
    // Anything above 2000, or anything that does not read as a number, shows the message and
    // resets the box to "0".
    QTest::newRow("2001") << "2001" << true << "0" << none;
    QTest::newRow("letters") << "abc" << true << "0" << none;
    QTest::newRow("empty") << "" << true << "0" << none;
    QTest::newRow("1234") << "1234" << false << "1234" << Rows{1, 0, 2, 0, 3, 0, 4};
    // 1999 is 1000 + 500 + 4 x 100 + 50 + 4 x 10 + 5 + 4, one coin or more in every row.
    QTest::newRow("1999, every row full") << "1999" << false << "1999" << Rows{1, 1, 4, 1, 4, 1, 4};
    QTest::newRow("4, the 1-yen row full") << "4" << false << "4" << Rows{0, 0, 0, 0, 0, 0, 4};
    // Negative amounts bring no message but also show no coins.
    QTest::newRow("-5") << "-5" << false << "-5" << none;
    // 999.5 rounds to 1000, which is shown as 500 + 5 x 100 rather than as the note.
    QTest::newRow("999.5 shows no note")
        << "999.5" << false << "999.5" << Rows{0, 1, 5, 0, 0, 0, 0};
    QTest::newRow("1999.5") << "1999.5" << false << "1999.5" << Rows{1, 1, 5, 0, 0, 0, 0};
    // Halves round to even: 12.5 gives 12 (10 + 2 x 1) and 13.5 gives 14 (10 + 4 x 1).
    QTest::newRow("12.5 to even") << "12.5" << false << "12.5" << Rows{0, 0, 0, 0, 1, 0, 2};
    QTest::newRow("13.5 to even") << "13.5" << false << "13.5" << Rows{0, 0, 0, 0, 1, 0, 4};
    // Spaces and a plus sign are accepted, and the typed text is left as it was.
    QTest::newRow("spaces") << " 15 " << false << " 15 " << Rows{0, 0, 0, 0, 1, 1, 0};
    QTest::newRow("sign") << "+60" << false << "+60" << Rows{0, 0, 0, 1, 1, 0, 0};
    // "円" stands beside the box already.
    QTest::newRow("with 円") << "60円" << false << "60" << Rows{0, 0, 0, 1, 1, 0, 0};
    QTest::newRow("full-width with 円") << "６０円" << false << "６０" << Rows{0, 0, 0, 1, 1, 0, 0};
    QTest::newRow("full-width digits")
        << "１２３" << false << "１２３" << Rows{0, 0, 1, 0, 2, 0, 3};
    QTest::newRow("grouping") << "1,000" << true << "0" << none;
    QTest::newRow("exponent") << "1e3" << true << "0" << none;
    // The amount is outside 16 bits, yet it brings no message and no coins.
    QTest::newRow("below 16 bits") << "-40000" << false << "-40000" << none;
}

void HintWindowTest::convert() {
    QFETCH(QString, typed);
    QFETCH(bool, message);
    QFETCH(QString, textAfter);
    QFETCH(Rows, shown);
    // Loading 1234 first fills the rows, so each row of data must replace them rather than add to
    // them.
    QVERIFY(m_host->setPrice(1234));  // an earlier result that must not linger
    open();
    // The watcher answers one box with OK. A second box would be pressed with escape and show up
    // as an extra sighting.
    ModalWatcher watcher({QMessageBox::Ok});
    amountBox()->setText(typed);
    QTest::mouseClick(named("convertButton"), Qt::LeftButton);

    QCOMPARE(watcher.sightings().size(), std::size_t{message ? 1u : 0u});
    if (message) {
        const ModalWatcher::Sighting& box = watcher.sightings().front();
        QCOMPARE(box.text, kLimitMessage);
        QCOMPARE(box.title, QStringLiteral("ナムリテ"));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.modality, Qt::ApplicationModal);
    }
    QCOMPARE(amountBox()->text(), textAfter);
    QCOMPARE(pattern(), rowPattern(shown, ui::kHintRowSlots));
    // Converting, even with the message, never closes the window.
    QVERIFY(m_window->isVisible());
}

void HintWindowTest::enterConverts() {
    open();
    // No price is set, so the rows start empty. Return then converts as the button does.
    QCOMPARE(pattern(), rowPattern(Rows{}, ui::kHintRowSlots));
    amountBox()->setText(QStringLiteral("1995"));
    QTest::keyClick(amountBox(), Qt::Key_Return);
    // 1995 is 1000 + 500 + 4 x 100 + 50 + 4 x 10 + 5, so the 1-yen row stays empty.
    QCOMPARE(pattern(), rowPattern(Rows{1, 1, 4, 1, 4, 1, 0}, ui::kHintRowSlots));
}

void HintWindowTest::enterWithoutConvertButton() {
    // Without the 変換 button the price stays as it is shown.
    QVERIFY(m_host->setPrice(60));
    m_host->payTooLittle();
    open();
    amountBox()->setText(QStringLiteral("1995"));
    QTest::keyClick(amountBox(), Qt::Key_Return);
    // The rows still show 60 as 50 + 10, not 1995.
    QCOMPARE(pattern(), rowPattern(Rows{0, 0, 0, 1, 1, 0, 0}, ui::kHintRowSlots));
}

void HintWindowTest::limitMessageComesBeforeTheZero() {
    open();
    ModalWatcher watcher({QMessageBox::Ok});
    // The probe reads the box while the message is up. "3000" there proves the message comes
    // before the text is reset to "0".
    watcher.setProbe([this] { return amountBox()->text(); });
    amountBox()->setText(QStringLiteral("3000"));
    QTest::mouseClick(named("convertButton"), Qt::LeftButton);
    QCOMPARE(watcher.sightings().size(), std::size_t{1});
    QCOMPARE(watcher.sightings().front().note, QStringLiteral("3000"));
    QCOMPARE(amountBox()->text(), QStringLiteral("0"));
}

void HintWindowTest::limitMessageTakesTheWindowsScale_data() {
    QTest::addColumn<double>("factor");
    QTest::newRow("designed") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("full screen") << 1.875;
    QTest::newRow("2") << 2.0;
}

void HintWindowTest::limitMessageTakesTheWindowsScale() {
    QFETCH(double, factor);
    open();
    // The window is scaled after opening, so the message must follow the window's current scale
    // and not the designed one.
    design::FormBuilder::rescale(m_window, factor);
    ModalWatcher watcher({QMessageBox::Ok});
    amountBox()->setText(QStringLiteral("2001"));
    QTest::mouseClick(named("convertButton"), Qt::LeftButton);
    QCOMPARE(watcher.sightings().size(), std::size_t{1});
    // At factor 1 the message uses the application font. Otherwise it uses the scaled UI font,
    // which must be strictly larger.
    const int designed = QFontInfo(QApplication::font()).pixelSize();
    const int expected = factor == 1.0
                             ? designed
                             : QFontInfo(design::DesignScaler::scaledUiFont(factor)).pixelSize();
    QCOMPARE(watcher.sightings().front().textPixels, expected);
    QVERIFY(factor == 1.0 || expected > designed);
}

void HintWindowTest::borderToggles_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("note") << "yen1000";
    QTest::newRow("500") << "yen500(0)";
    QTest::newRow("100") << "yen100(4)";
    QTest::newRow("50") << "yen50(0)";
    QTest::newRow("10") << "yen10(0)";
    QTest::newRow("5") << "yen5(0)";
    QTest::newRow("1") << "yen1(3)";
}

void HintWindowTest::borderToggles() {
    QFETCH(QString, name);
    QVERIFY(m_host->setPrice(1899));  // 1000 500 100x3 50 10x4 5 1x4: every row shows something
    open();
    auto* image = m_window->findChild<ClickablePicture*>(name);
    QVERIFY(image);
    // Visibility is read before clicking, because at 1899 yen100(4) is hidden (only three 100-yen
    // coins). Toggling the frame must not change it either way.
    const bool shown = image->isVisible();
    QVERIFY(!image->isFramed());
    // The click lands at (5, 5), inside the image. A second click removes the frame again.
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(image->isFramed());
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!image->isFramed());
    QCOMPARE(image->isVisible(), shown);
}

void HintWindowTest::conversionLeavesBorders() {
    // 150 is 100 + 50, so yen100(0) is shown and can be framed.
    QVERIFY(m_host->setPrice(150));
    open();
    auto* hundred = m_window->findChild<ClickablePicture*>(QStringLiteral("yen100(0)"));
    QTest::mouseClick(hundred, Qt::LeftButton, {}, QPoint(5, 5));
    amountBox()->setText(QStringLiteral("5"));
    QTest::mouseClick(named("convertButton"), Qt::LeftButton);
    // Converting 5 hides the 100-yen image but keeps its frame.
    QVERIFY(hundred->isHidden());
    QVERIFY(hundred->isFramed());
}

void HintWindowTest::closeButtonCloses() {
    open();
    QTest::mouseClick(named("closeButton"), Qt::LeftButton);
    QCOMPARE(m_closed->count(), 1);
    // The window deletes itself with deleteLater, so deferred deletes must run before the QPointer
    // reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Gone: the next opening makes a new one.
    QVERIFY(m_window.isNull());
    // Closing changes nothing in the shop window: かいせつ stays hidden, the tray as it was.
    QCOMPARE(m_explainButtonNoLongerNeeded->count(), 1);
}

void HintWindowTest::closeBoxCloses() {
    open();
    // close() goes the same way as the window's close box and must emit the same closed signal.
    m_window->close();
    QCOMPARE(m_closed->count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

// QTEST_MAIN builds the QApplication the widgets need. The moc include is there because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(HintWindowTest)
#include "hintwindow_test.moc"
