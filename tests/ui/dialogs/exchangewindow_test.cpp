// SPDX-License-Identifier: GPL-3.0-or-later
// The six exchange windows: their controls against the design, the frame toggle, and what とじる
// and the close box do to each of them.

#include "exchangewindow.h"

#include <QApplication>
#include <QLine>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QWindow>
#include <memory>

#include "dialogkeeper.h"
#include "exchangemenu.h"
#include "shop/shop.h"
#include "shop/systemrandom.h"
#include "ui/controls/clickablepicture.h"
#include "ui/controls/linecontrol.h"
#include "ui/pictures/pictureset.h"

using design::ClickablePicture;
using shop::MoneyKind;
using ui::ExchangeWindow;

namespace {

QStringList elements(const QString& array, std::initializer_list<int> indices) {
    QStringList names;
    for (int index : indices) {
        names << QStringLiteral("%1(%2)").arg(array).arg(index);
    }
    return names;
}

QStringList range(const QString& array, int first, int last) {
    QStringList names;
    for (int index = first; index <= last; ++index) {
        names << QStringLiteral("%1(%2)").arg(array).arg(index);
    }
    return names;
}

// The money kind an image array shows: Img1000 the note, Img500 … Img1 the coins.
int kindOfArray(const QString& name) {
    static const QStringList arrays = {"yen1000", "yen500", "yen100", "yen50",
                                       "yen10",   "yen5",   "yen1"};
    return static_cast<int>(arrays.indexOf(name.section(QLatin1Char('('), 0, 0)));
}

void deleteDiscarded() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList framedNames(const ExchangeWindow& window) {
    QStringList names;
    for (ClickablePicture* picture : window.ui().pictures) {
        if (picture->isFramed()) {
            names << picture->objectName();
        }
    }
    names.sort();
    return names;
}

// A real click at a point of the window, found by the window system's hit test.
void clickAt(ExchangeWindow& window, QPoint point) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
}

void clickOn(ExchangeWindow& window, const QString& control) {
    QWidget* widget = window.findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));
    clickAt(window, widget->geometry().center());
}

}  // namespace

class ExchangeWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window_data();
    void window();
    void pictures_data();
    void pictures();
    void layoutKeepsRowsApart_data();
    void layoutKeepsRowsApart();

    void frameToggle_data();
    void frameToggle();
    void closeButton_data();
    void closeButton();
    void closeBoxStartsAfresh_data();
    void closeBoxStartsAfresh();
    void openingAnOpenWindowKeepsIt_data();
    void openingAnOpenWindowKeepsIt();
    void closeAllClosesHiddenWindows();
    void unknownKindOpensNothing();

private:
    ExchangeWindow& open(MoneyKind kind);

    std::unique_ptr<QWidget> m_owner;
    // The exchange windows read nothing of the shop; their keeper keeps the others too.
    shop::SystemRandom m_random;
    shop::Shop m_shop{m_random};
    std::unique_ptr<ui::DialogKeeper> m_keeper;
};

void ExchangeWindowTest::init() {
    m_owner = std::make_unique<QWidget>();
    m_owner->setWindowTitle(QStringLiteral("owner"));
    m_owner->setGeometry(120, 80, 800, 600);
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    m_keeper = std::make_unique<ui::DialogKeeper>(m_shop, m_owner.get());
}

void ExchangeWindowTest::cleanup() {
    m_keeper.reset();
    m_owner.reset();
    deleteDiscarded();
}

ExchangeWindow& ExchangeWindowTest::open(MoneyKind kind) {
    m_keeper->openExchangeWindow(kind);
    ExchangeWindow* window = m_keeper->exchangeWindow(kind);
    Q_ASSERT(window);
    if (!QTest::qWaitForWindowExposed(window)) {
        qWarning("window of kind %d not exposed", static_cast<int>(kind));
    }
    return *window;
}

// ---- The windows as designed ------------------------------------------------------------------

void ExchangeWindowTest::window_data() {
    QTest::addColumn<MoneyKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    // Size and frame are the design's (checked with every design).
    QTest::newRow("1000 yen") << MoneyKind::note1000 << "exchange1000Window"
                              << "りょうがえ：１０００円";
    QTest::newRow("500 yen") << MoneyKind::coin500 << "exchange500Window"
                             << "りょうがえ：５００円";
    QTest::newRow("100 yen") << MoneyKind::coin100 << "exchange100Window"
                             << "りょうがえ：１００円";
    QTest::newRow("50 yen") << MoneyKind::coin50 << "exchange50Window"
                            << "りょうがえ：５０円";
    QTest::newRow("10 yen") << MoneyKind::coin10 << "exchange10Window"
                            << "りょうがえ：１０円";
    QTest::newRow("5 yen") << MoneyKind::coin5 << "exchange5Window"
                           << "りょうがえ：５円";
}

// Each kind opens its own window. All six are dialogs of the shop window, whatever their frame:
// they stay above it.
void ExchangeWindowTest::window() {
    QFETCH(MoneyKind, kind);
    QFETCH(QString, name);
    QFETCH(QString, caption);

    ExchangeWindow& window = open(kind);
    QCOMPARE(window.objectName(), name);
    QCOMPARE(window.windowType(), Qt::Dialog);
    QCOMPARE(window.parentWidget(), m_owner.get());
    // Transient for the shop window: the window system keeps it above the shop, so a click on
    // the shop cannot hide it.
    QVERIFY(window.windowHandle());
    QCOMPARE(window.windowHandle()->transientParent(), m_owner->windowHandle());
    QCOMPARE(window.windowHandle()->title(), caption);
    QVERIFY(window.isVisible());
    QVERIFY(!m_owner->isHidden());

    // Centred over the shop window.
    const QPoint offset = window.geometry().center() - m_owner->geometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));

    auto* close = window.findChild<QPushButton*>(QStringLiteral("closeButton"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("とじる"));
    QCOMPARE(close->font(), QApplication::font());
    QCOMPARE(window.focusWidget(), close);
    QTRY_COMPARE(QApplication::focusWidget(), close);
}

void ExchangeWindowTest::pictures_data() {
    QTest::addColumn<MoneyKind>("kind");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("exchange1000Window")
        << MoneyKind::note1000
        << QStringList{"yen1000"} + range("yen500", 0, 2) + range("yen100", 0, 14);
    QTest::newRow("exchange500Window")
        << MoneyKind::coin500 << elements("yen500", {1}) + range("yen100", 10, 14);
    QTest::newRow("exchange100Window") << MoneyKind::coin100
                                       << elements("yen100", {14}) + range("yen50", 0, 2) +
                                              range("yen10", 0, 9) + range("yen10", 15, 19);
    QTest::newRow("exchange50Window")
        << MoneyKind::coin50 << elements("yen50", {0}) + range("yen10", 0, 4);
    QTest::newRow("exchange10Window")
        << MoneyKind::coin10 << elements("yen10", {0}) + range("yen5", 0, 2) + range("yen1", 0, 14);
    QTest::newRow("exchange5Window")
        << MoneyKind::coin5 << elements("yen5", {2}) + range("yen1", 0, 4);
}

// Each window holds exactly its breakdown's pictures, every one at its picture's size, unframed.
void ExchangeWindowTest::pictures() {
    QFETCH(MoneyKind, kind);
    QFETCH(QStringList, names);

    ExchangeWindow& window = open(kind);
    QStringList shown;
    for (ClickablePicture* picture : window.ui().pictures) {
        const QString name = picture->objectName();
        shown << name;
        const design::PictureId money{design::Role::Money, kindOfArray(name), 0};
        QVERIFY2(picture->picture() == money, qPrintable(name));
        QCOMPARE(picture->size(), design::pictureSize(money));
        QVERIFY2(!picture->isFramed(), qPrintable(name));
        QVERIFY2(picture->isVisible(), qPrintable(name));
    }
    shown.sort();
    names.sort();
    QCOMPARE(shown, names);
}

void ExchangeWindowTest::layoutKeepsRowsApart_data() {
    QTest::addColumn<MoneyKind>("kind");
    QTest::addColumn<int>("lines");
    for (const auto& [kind, form, lines] :
         {std::tuple{MoneyKind::note1000, "exchange1000Window", 3},
          {MoneyKind::coin500, "exchange500Window", 1},
          {MoneyKind::coin100, "exchange100Window", 3},
          {MoneyKind::coin50, "exchange50Window", 1},
          {MoneyKind::coin10, "exchange10Window", 3},
          {MoneyKind::coin5, "exchange5Window", 1}}) {
        QTest::newRow(form) << kind << lines;
    }
}

// Pictures lie inside the window, overlap neither each other nor とじる, and no line crosses a
// picture: a line lies between the rows.
void ExchangeWindowTest::layoutKeepsRowsApart() {
    QFETCH(MoneyKind, kind);
    QFETCH(int, lines);

    ExchangeWindow& window = open(kind);
    const QRect client = window.rect();
    const QRect close = window.findChild<QWidget*>(QStringLiteral("closeButton"))->geometry();
    const std::vector<ClickablePicture*> pictures = window.ui().pictures;
    QList<design::LineControl*> lineControls;
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* line = qobject_cast<design::LineControl*>(control)) {
            lineControls << line;
        }
    }
    QCOMPARE(lineControls.size(), lines);

    for (ClickablePicture* picture : pictures) {
        const QRect rect = picture->geometry();
        const QString name = picture->objectName();
        QVERIFY2(client.contains(rect), qPrintable(name));
        QVERIFY2(!rect.intersects(close), qPrintable(name));
        for (ClickablePicture* other : pictures) {
            QVERIFY2(other == picture || !rect.intersects(other->geometry()),
                     qPrintable(name + QLatin1Char('/') + other->objectName()));
        }
        for (design::LineControl* line : lineControls) {
            QVERIFY2(!rect.intersects(line->geometry()),
                     qPrintable(name + QLatin1Char('/') + line->objectName()));
        }
    }
    for (design::LineControl* line : lineControls) {
        QCOMPARE(line->line().y1(), line->line().y2());
        QVERIFY2(client.contains(line->geometry()), qPrintable(line->objectName()));
    }
}

// ---- Frames -------------------------------------------------------------------------------------

void ExchangeWindowTest::frameToggle_data() {
    QTest::addColumn<MoneyKind>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("exchange1000Window") << MoneyKind::note1000 << "yen1000"
                                        << "yen100(7)";
    QTest::newRow("exchange500Window") << MoneyKind::coin500 << "yen100(12)"
                                       << "yen500(1)";
    QTest::newRow("exchange100Window") << MoneyKind::coin100 << "yen50(0)"
                                       << "yen10(17)";
    QTest::newRow("exchange50Window") << MoneyKind::coin50 << "yen10(3)"
                                      << "yen10(4)";
    QTest::newRow("exchange10Window") << MoneyKind::coin10 << "yen1(5)"
                                      << "yen5(2)";
    QTest::newRow("exchange5Window") << MoneyKind::coin5 << "yen1(0)"
                                     << "yen5(2)";
}

// Each click on a picture switches its own frame; the white space and the lines take no part.
void ExchangeWindowTest::frameToggle() {
    QFETCH(MoneyKind, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);

    ExchangeWindow& window = open(kind);
    QVERIFY(framedNames(window).isEmpty());

    clickOn(window, first);
    QCOMPARE(framedNames(window), QStringList{first});
    clickOn(window, second);
    QStringList both{first, second};
    both.sort();
    QCOMPARE(framedNames(window), both);
    clickOn(window, first);
    QCOMPARE(framedNames(window), QStringList{second});

    // The white space between the pictures and the lines themselves.
    QList<QPoint> emptySpots{{2, 2}, {window.width() - 3, window.height() - 3}};
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* line = qobject_cast<design::LineControl*>(control)) {
            emptySpots << line->line().center();
        }
    }
    for (const QPoint& spot : emptySpots) {
        QVERIFY2(!qobject_cast<ClickablePicture*>(window.childAt(spot)),
                 qPrintable(QStringLiteral("%1,%2").arg(spot.x()).arg(spot.y())));
        clickAt(window, spot);
    }
    QCOMPARE(framedNames(window), QStringList{second});

    // A picture framed and unframed again is as it was; the keyboard cannot reach the pictures.
    clickOn(window, second);
    QVERIFY(framedNames(window).isEmpty());
    for (ClickablePicture* picture : window.ui().pictures) {
        QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
    }
    QVERIFY(window.isVisible());
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void ExchangeWindowTest::closeButton_data() {
    QTest::addColumn<MoneyKind>("kind");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("picture");

    QTest::newRow("1000 yen discarded") << MoneyKind::note1000 << false << "yen500(2)";
    QTest::newRow("500 yen discarded") << MoneyKind::coin500 << false << "yen100(11)";
    QTest::newRow("100 yen discarded") << MoneyKind::coin100 << false << "yen10(15)";
    QTest::newRow("50 yen hidden") << MoneyKind::coin50 << true << "yen10(2)";
    QTest::newRow("10 yen hidden") << MoneyKind::coin10 << true << "yen1(13)";
    QTest::newRow("5 yen hidden") << MoneyKind::coin5 << true << "yen1(3)";
}

// とじる closes the 1000-, 500- and 100-yen windows, which are deleted, so that the next opening
// makes a new one with no frame; the others are only hidden and come back with their frames.
// Clicking とじる itself frames nothing.
void ExchangeWindowTest::closeButton() {
    QFETCH(MoneyKind, kind);
    QFETCH(bool, kept);
    QFETCH(QString, picture);

    QPointer<ExchangeWindow> first = &open(kind);
    clickOn(*first, picture);
    QCOMPARE(framedNames(*first), QStringList{picture});

    clickOn(*first, QStringLiteral("closeButton"));
    QVERIFY(!first || first->isHidden());
    QCOMPARE(m_keeper->exchangeWindow(kind) != nullptr, kept);
    deleteDiscarded();
    QCOMPARE(first.isNull(), !kept);
    QVERIFY(m_owner->isVisible());

    ExchangeWindow& second = open(kind);
    QVERIFY(second.isVisible());
    QCOMPARE(&second == first.data(), kept);
    QCOMPARE(framedNames(second), kept ? QStringList{picture} : QStringList{});

    // By keyboard: とじる has the focus and Space presses it.
    QTest::keyClick(second.focusWidget(), Qt::Key_Space);
    QVERIFY(second.isHidden());
    QCOMPARE(m_keeper->exchangeWindow(kind) != nullptr, kept);
}

void ExchangeWindowTest::closeBoxStartsAfresh_data() {
    QTest::addColumn<MoneyKind>("kind");
    for (const MoneyKind kind : ui::kExchangeKinds) {
        QTest::addRow("kind %d", static_cast<int>(kind)) << kind;
    }
}

// The close box closes and deletes every one of the six, those that とじる only hides included:
// the next opening makes a new one with no frame.
void ExchangeWindowTest::closeBoxStartsAfresh() {
    QFETCH(MoneyKind, kind);

    QPointer<ExchangeWindow> first = &open(kind);
    for (ClickablePicture* picture : first->ui().pictures) {
        clickOn(*first, picture->objectName());
    }
    QCOMPARE(framedNames(*first).size(), static_cast<qsizetype>(first->ui().pictures.size()));

    first->windowHandle()->close();
    QVERIFY(m_keeper->exchangeWindow(kind) == nullptr);
    deleteDiscarded();
    QVERIFY(first.isNull());

    ExchangeWindow& second = open(kind);
    QVERIFY(framedNames(second).isEmpty());
    QCOMPARE(second.focusWidget(), second.findChild<QWidget*>(QStringLiteral("closeButton")));
}

void ExchangeWindowTest::openingAnOpenWindowKeepsIt_data() {
    closeBoxStartsAfresh_data();
}

// Opening a window that is open shows the same window, frames and all; there is never a second.
void ExchangeWindowTest::openingAnOpenWindowKeepsIt() {
    QFETCH(MoneyKind, kind);

    ExchangeWindow& first = open(kind);
    const QString picture = first.ui().pictures.front()->objectName();
    clickOn(first, picture);
    const QPoint moved = first.pos() + QPoint(30, 20);
    first.move(moved);

    ExchangeWindow& again = open(kind);
    QCOMPARE(&again, &first);
    QCOMPARE(again.pos(), moved);
    QCOMPARE(framedNames(again), QStringList{picture});
    QTRY_COMPARE(QApplication::activeWindow(), &again);
    QCOMPARE(m_owner->findChildren<ExchangeWindow*>(Qt::FindDirectChildrenOnly).size(), 1);
}

void ExchangeWindowTest::closeAllClosesHiddenWindows() {
    std::array<QPointer<ExchangeWindow>, ui::kExchangeKinds.size()> windows;
    for (const MoneyKind kind : ui::kExchangeKinds) {
        windows[ui::exchangeIndexOf(kind)] = &open(kind);
    }
    const QString framed = windows[3]->ui().pictures.front()->objectName();
    clickOn(*windows[3], framed);
    clickOn(*windows[3], QStringLiteral("closeButton"));  // the 50 yen window is kept, hidden
    QVERIFY(windows[3]->isHidden());
    m_keeper->openExchangeMenu();
    QPointer<ui::ExchangeMenu> menu = m_keeper->exchangeMenu();
    QVERIFY(menu);

    m_keeper->closeAll();
    for (const MoneyKind kind : ui::kExchangeKinds) {
        QVERIFY(m_keeper->exchangeWindow(kind) == nullptr);
    }
    QVERIFY(m_keeper->exchangeMenu() == nullptr);
    deleteDiscarded();
    for (const auto& window : windows) {
        QVERIFY(window.isNull());
    }
    QVERIFY(menu.isNull());
    QVERIFY(m_owner->isVisible());
    // The 50 yen window kept by とじる is made anew too.
    ExchangeWindow& again = open(MoneyKind::coin50);
    QVERIFY(framedNames(again).isEmpty());
}

void ExchangeWindowTest::unknownKindOpensNothing() {
    // The 1-yen coin breaks into nothing; the others are no money at all.
    for (const MoneyKind kind :
         {MoneyKind::coin1, static_cast<MoneyKind>(7), static_cast<MoneyKind>(255)}) {
        m_keeper->openExchangeWindow(kind);
        QVERIFY(m_keeper->exchangeWindow(kind) == nullptr);
    }
    QVERIFY(m_owner->findChildren<ExchangeWindow*>().isEmpty());
}

QTEST_MAIN(ExchangeWindowTest)
#include "exchangewindow_test.moc"
