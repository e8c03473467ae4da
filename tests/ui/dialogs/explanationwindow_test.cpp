// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation window: its design, loading from the shop, the coin rows of a price, the border
// clicks, and the tray that comes back however the window closes.

#include "explanationwindow.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <memory>

#include "dialogfixture.h"
#include "dialogkeeper.h"
#include "modalwatcher.h"
#include "shop/coinbreakdown.h"
#include "ui/controls/clickablepicture.h"
#include "ui/pictures/pictureset.h"

using design::ClickablePicture;
using design::PictureId;
using design::Role;
using Rows = shop::ShownRows;

// Registering ShownRows as a metatype lets it serve as a QTest data column and be read back with
// QFETCH in load().
Q_DECLARE_METATYPE(Rows)

namespace {

// The design's rectangles in controls_data are given in twips, fifteen to a pixel.
constexpr int kTwips = 15;

// Each field is divided by fifteen with integer division, which truncates. For example, QRect(240,
// 2880, 795, 735) becomes (16, 192, 53, 49), and 4080 becomes 272.
QRect pixels(const QRect& twips) {
    return {twips.x() / kTwips, twips.y() / kTwips, twips.width() / kTwips,
            twips.height() / kTwips};
}

}  // namespace

// The fixture supplies open(), named(), m_window, m_host and the signal spies that the tests below
// read.
class ExplanationWindowTest final : public DialogFixture<ui::ExplanationWindow> {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void stacking();
    void load_data();
    void load();
    void loadTakesTheShopPictures();
    void borderToggles_data();
    void borderToggles();
    void closeButtonBringsTheTrayBack();
    void closeBoxBringsTheTrayBack();
    void questionSetUpCloses();
    void helpKeyOnCloseButton();

private:
    // Returns the text of the named line edit in the open window, so it is called only after
    // open().
    QString text(const char* name) const {
        return m_window->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }
};

// Runs before every test function and every data row, so each row starts from a freshly set up
// host.
void ExplanationWindowTest::init() {
    setUp();
}

void ExplanationWindowTest::cleanup() {
    tearDown();
}

// Caption, size and frame are the design's (checked with every design); the window is a dialog
// of the shop window that leaves the shop usable.
void ExplanationWindowTest::window() {
    // Non-modal, so the shop window stays usable while the explanation is shown.
    ui::ExplanationWindow& explanation = open();
    QCOMPARE(explanation.objectName(), QStringLiteral("explanationWindow"));
    QCOMPARE(explanation.parentWidget(), m_host->owner());
    QCOMPARE(explanation.windowType(), Qt::Dialog);
    QVERIFY(!explanation.isModal());
}

void ExplanationWindowTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");  // after loading
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fontPixels");  // 0: the default font
    QTest::addColumn<bool>("bold");

    // Both slots share size and top and lie 3840 twips (256 pixels) apart; the rectangles hold
    // only after loading, which open() does.
    QTest::newRow("100 first") << "yen100(0)"
                               << "coinFrame" << QRect(240, 2880, 795, 735) << "" << 0 << false;
    QTest::newRow("100 last") << "yen100(4)"
                              << "coinFrame" << QRect(4080, 2880, 795, 735) << "" << 0 << false;
}

void ExplanationWindowTest::controls() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);
    open();
    QWidget* control = named(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->parentWidget()->objectName(), container);
    // The geometry is relative to the container, coinFrame, and not to the window.
    QCOMPARE(control->geometry(), pixels(twips));
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), caption);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), caption);
    }
    if (fontPixels > 0) {
        QCOMPARE(control->font().pixelSize(), fontPixels);
        QCOMPARE(control->font().bold(), bold);
    }
    // The amount boxes show figures only: read-only, frameless and aligned right.
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QVERIFY(box->isReadOnly());
        QVERIFY(!box->hasFrame());
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    if (auto* image = qobject_cast<ClickablePicture*>(control)) {
        QVERIFY(!image->isFramed());
    }
}

void ExplanationWindowTest::stacking() {
    open();
    auto* advice = m_window->findChild<QLabel*>(QStringLiteral("adviceLabel"));
    // The advice text is drawn in pure red.
    QCOMPARE(advice->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    const QObjectList& top = m_window->children();
    // A later index in a parent's children list is stacked above the earlier ones, so this checks
    // the drawing order coinFrame > closeButton > adviceLabel.
    QVERIFY(top.indexOf(named("coinFrame")) > top.indexOf(named("closeButton")));
    QVERIFY(top.indexOf(named("closeButton")) > top.indexOf(advice));
    const QObjectList& inner = named("coinFrame")->children();
    // The box with the amounts lies above every coin picture.
    QVERIFY(inner.indexOf(named("amountsFrame")) > inner.indexOf(named("yen1(4)")));
    QVERIFY(inner.indexOf(named("yen1(4)")) > inner.indexOf(named("yen500(0)")));
}

void ExplanationWindowTest::load_data() {
    QTest::addColumn<int>("chosenPrice");  // -1: no goods chosen yet
    QTest::addColumn<bool>("paidTooLittle");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("held");
    QTest::addColumn<Rows>("shown");

    // The wallet of every row: one 500, four 100, one 50, four 10, one 5 and four 1-yen coins.
    // A question just started holds the third goods' price before tax (socks at 900 here).
    QTest::newRow("nothing chosen") << -1 << false << "900"
                                    << "999" << Rows{0, 1, 4, 0, 0, 0, 0};
    // 60 is one 50-yen coin plus one 10-yen coin.
    QTest::newRow("60") << 60 << true << "60"
                        << "999" << Rows{0, 0, 0, 1, 1, 0, 0};
    QTest::newRow("63") << 63 << true << "63"
                        << "999" << Rows{0, 0, 0, 1, 1, 0, 3};
    // 999 is the largest breakdown without the note: 500 + 4×100 + 50 + 4×10 + 5 + 4.
    QTest::newRow("999") << 999 << true << "999"
                         << "999" << Rows{0, 1, 4, 1, 4, 1, 4};
    // 1000 shows the note alone, even though the wallet holds only 999.
    QTest::newRow("1000") << 1000 << true << "1000"
                          << "999" << Rows{1, 0, 0, 0, 0, 0, 0};
    // 1993 = 1000 + 500 + 400 + 50 + 40 + 3, so the 5-yen row is empty.
    QTest::newRow("1993 with tax") << 1993 << true << "1993"
                                   << "999" << Rows{1, 1, 4, 1, 4, 0, 3};
    // Without paying too little, the price caption stays hidden, while the coin rows of 100 + 50
    // are still shown.
    QTest::newRow("price row without caption") << 150 << false << "150"
                                               << "999" << Rows{0, 0, 1, 1, 0, 0, 0};
}

void ExplanationWindowTest::load() {
    QFETCH(int, chosenPrice);
    QFETCH(bool, paidTooLittle);
    QFETCH(QString, price);
    QFETCH(QString, held);
    QFETCH(Rows, shown);
    // Six counts for the 500- to 1-yen coins give the 999 that every row expects in
    // walletTotalBox.
    m_host->dealWallet({1, 4, 1, 4, 1, 4});
    if (chosenPrice >= 0) {
        QVERIFY(m_host->setPrice(chosenPrice));
    }
    if (paidTooLittle) {
        m_host->payTooLittle();
    }
    open();
    QCOMPARE(text("priceBox"), price);
    QCOMPARE(text("walletTotalBox"), held);
    QCOMPARE(named("priceCaption")->isVisible(), paidTooLittle);
    // Both sides go through rowPattern over the same slots, so the window's visible pictures are
    // compared with the expected counts slot by slot.
    QCOMPARE(rowPattern(*m_window, ui::kExplanationRowSlots),
             rowPattern(shown, ui::kExplanationRowSlots));
    // Loading reports once that the explain button is no longer needed, and nothing has closed
    // yet.
    QCOMPARE(m_explainButtonNoLongerNeeded->count(), 1);
    QCOMPARE(m_closed->count(), 0);
}

void ExplanationWindowTest::loadTakesTheShopPictures() {
    open();
    const auto picture = [&](const QString& name) {
        return m_window->findChild<ClickablePicture*>(name)->picture();
    };
    // In the five slots of arrays 2, 4 and 6, the money picture index equals the array index. The
    // single 500-yen and 50-yen pictures below use 1 and 3 the same way.
    for (int i = 0; i < 5; ++i) {
        QVERIFY(picture(slotName(2, i)) == (PictureId{Role::Money, 2}));
        QVERIFY(picture(slotName(4, i)) == (PictureId{Role::Money, 4}));
        QVERIFY(picture(slotName(6, i)) == (PictureId{Role::Money, 6}));
    }
    QVERIFY(picture(QStringLiteral("yen500(0)")) == (PictureId{Role::Money, 1}));
    QVERIFY(picture(QStringLiteral("yen50(0)")) == (PictureId{Role::Money, 3}));
}

void ExplanationWindowTest::borderToggles_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("note") << "yen1000";
    QTest::newRow("500") << "yen500(0)";
    QTest::newRow("100") << "yen100(1)";
    QTest::newRow("50") << "yen50(0)";
    QTest::newRow("10") << "yen10(3)";
    QTest::newRow("5") << "yen5(0)";
    QTest::newRow("1") << "yen1(2)";
}

void ExplanationWindowTest::borderToggles() {
    QFETCH(QString, name);
    // 1899 = 1000 + 500 + 3×100 + 50 + 4×10 + 5 + 4, so every picture named in borderToggles_data
    // is visible.
    QVERIFY(m_host->setPrice(1899));
    open();
    auto* image = m_window->findChild<ClickablePicture*>(name);
    QVERIFY(image && image->isVisible());
    auto* other = m_window->findChild<ClickablePicture*>(QStringLiteral("yen100(0)"));
    // The point is local to the picture, so the click lands inside it.
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(image->isFramed());
    // No row names yen100(0), so it stays unframed: a click frames only the picture clicked.
    QCOMPARE(other->isFramed(), other == image);
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!image->isFramed());
    QVERIFY(image->isVisible());
}

void ExplanationWindowTest::closeButtonBringsTheTrayBack() {
    open();
    // とじる reports the close once. Flushing deferred deletes then shows the window was discarded,
    // because the QPointer becomes null.
    QTest::mouseClick(named("closeButton"), Qt::LeftButton);
    QCOMPARE(m_closed->count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

void ExplanationWindowTest::closeBoxBringsTheTrayBack() {
    open();
    // Closing through the window itself takes the same path as とじる: one close report, then
    // deletion.
    m_window->close();
    QCOMPARE(m_closed->count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

void ExplanationWindowTest::questionSetUpCloses() {
    // A separate keeper over the host's shop and owner, so its explanationClosed signal can be
    // watched on its own.
    ui::DialogKeeper dialogs(m_host->shop(), m_host->owner());
    QSignalSpy explanationClosed(&dialogs, &ui::DialogKeeper::explanationClosed);
    dialogs.openExplanation();
    QPointer<ui::ExplanationWindow> window = dialogs.explanation();
    QVERIFY(window && window->isVisible());
    dialogs.closeExplanation();
    QCOMPARE(explanationClosed.count(), 1);
    QCOMPARE(dialogs.explanation(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    // Nothing is left open to close.
    dialogs.closeExplanation();
    QCOMPARE(explanationClosed.count(), 1);
}

void ExplanationWindowTest::helpKeyOnCloseButton() {
    open();
    QWidget* closeButton = named("closeButton");
    // The window must be active and the button focused before F1 reaches the button; QTRY waits
    // for the focus to arrive.
    m_window->activateWindow();
    closeButton->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), closeButton);
    QTest::keyClick(closeButton, Qt::Key_F1);
    QCOMPARE(m_helpRequested->count(), 1);
    // The first argument of the single help request must be 50.
    QCOMPARE(m_helpRequested->at(0).at(0).toInt(), 50);
}

// Builds the application and runs every private slot, once per data row where a _data slot exists.
QTEST_MAIN(ExplanationWindowTest)
#include "explanationwindow_test.moc"
