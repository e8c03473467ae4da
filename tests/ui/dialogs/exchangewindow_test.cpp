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

#include "exchangemenu.h"
#include "exchangewindows.h"
#include "imagecontrol.h"
#include "linecontrol.h"
#include "pictureset.h"

using design::ImageControl;
using ui::ExchangeWindow;

namespace {

constexpr int kTwips = 15;

QRect FromTwips(int left, int top, int width, int height) {
    return {left / kTwips, top / kTwips, width / kTwips, height / kTwips};
}

QStringList Elements(const QString& array, std::initializer_list<int> indices) {
    QStringList names;
    for (int index : indices) {
        names << QStringLiteral("%1(%2)").arg(array).arg(index);
    }
    return names;
}

QStringList Range(const QString& array, int first, int last) {
    QStringList names;
    for (int index = first; index <= last; ++index) {
        names << QStringLiteral("%1(%2)").arg(array).arg(index);
    }
    return names;
}

// The money kind an image array shows: Img1000 the note, Img500 … Img1 the coins.
int KindOfArray(const QString& name) {
    static const QStringList arrays = {"Img1000", "Img500", "Img100", "Img50",
                                       "Img10",   "Img5",   "Img1"};
    return static_cast<int>(arrays.indexOf(name.section(QLatin1Char('('), 0, 0)));
}

void DeleteDiscarded() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList FramedNames(const ExchangeWindow& window) {
    QStringList names;
    for (ImageControl* picture : window.Pictures()) {
        if (picture->isFramed()) {
            names << picture->objectName();
        }
    }
    names.sort();
    return names;
}

// A real click at a point of the window, found by the window system's hit test.
void ClickAt(ExchangeWindow& window, QPoint point) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
}

void ClickOn(ExchangeWindow& window, const QString& control) {
    QWidget* widget = window.Controls().Widget(control);
    QVERIFY2(widget, qPrintable(control));
    ClickAt(window, widget->geometry().center());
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
    void imageGeometry_data();
    void imageGeometry();
    void lineGeometry_data();
    void lineGeometry();
    void layoutKeepsRowsApart_data();
    void layoutKeepsRowsApart();

    void frameToggle_data();
    void frameToggle();
    void closeButton_data();
    void closeButton();
    void closeBoxDiscards_data();
    void closeBoxDiscards();
    void openingAnOpenWindowKeepsIt_data();
    void openingAnOpenWindowKeepsIt();
    void closeAllDiscardsHiddenWindows();
    void unknownKindOpensNothing();

private:
    ExchangeWindow& Open(int kind);

    std::unique_ptr<QWidget> m_owner;
    std::unique_ptr<ui::ExchangeWindows> m_keeper;
};

void ExchangeWindowTest::init() {
    m_owner = std::make_unique<QWidget>();
    m_owner->setWindowTitle(QStringLiteral("owner"));
    m_owner->setGeometry(120, 80, 800, 600);
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    m_keeper = std::make_unique<ui::ExchangeWindows>(m_owner.get());
}

void ExchangeWindowTest::cleanup() {
    m_keeper.reset();
    m_owner.reset();
    DeleteDiscarded();
}

ExchangeWindow& ExchangeWindowTest::Open(int kind) {
    m_keeper->OpenWindow(kind);
    ExchangeWindow* window = m_keeper->Window(kind);
    Q_ASSERT(window);
    if (!QTest::qWaitForWindowExposed(window)) {
        qWarning("window of kind %d not exposed", kind);
    }
    return *window;
}

// ---- The windows as designed ------------------------------------------------------------------

void ExchangeWindowTest::window_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<Qt::WindowType>("type");
    QTest::addColumn<QRect>("command1");

    // All six are dialogs of the shop window, whatever their frame: they stay above it.
    QTest::newRow("1000 yen") << 0 << "Form3"
                              << "りょうがえ：１０００円" << QSize(416, 406) << Qt::Dialog
                              << FromTwips(5160, 120, 975, 615);
    QTest::newRow("500 yen") << 1 << "Form4"
                             << "りょうがえ：５００円" << QSize(303, 146) << Qt::Dialog
                             << FromTwips(3480, 120, 975, 615);
    QTest::newRow("100 yen") << 2 << "Form5"
                             << "りょうがえ：１００円" << QSize(327, 399) << Qt::Dialog
                             << FromTwips(3840, 120, 975, 615);
    QTest::newRow("50 yen") << 3 << "Form9"
                            << "りょうがえ：５０円" << QSize(330, 136) << Qt::Dialog
                            << FromTwips(3840, 120, 975, 615);
    QTest::newRow("10 yen") << 4 << "Form10"
                            << "りょうがえ：１０円" << QSize(289, 375) << Qt::Dialog
                            << FromTwips(3240, 240, 975, 615);
    QTest::newRow("5 yen") << 5 << "Form11"
                           << "りょうがえ：５円" << QSize(287, 129) << Qt::Dialog
                           << FromTwips(3120, 120, 975, 615);
}

void ExchangeWindowTest::window() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(Qt::WindowType, type);
    QFETCH(QRect, command1);

    ExchangeWindow& window = Open(kind);
    QCOMPARE(window.objectName(), name);
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.size(), client);
    QCOMPARE(window.minimumSize(), client);
    QCOMPARE(window.maximumSize(), client);
    QCOMPARE(window.windowType(), type);
    QCOMPARE(window.parentWidget(), m_owner.get());
    // Transient for the shop window: the window system keeps it above the shop, so a click on
    // the shop cannot hide it.
    QVERIFY(window.windowHandle());
    QCOMPARE(window.windowHandle()->transientParent(), m_owner->windowHandle());
    QCOMPARE(window.windowHandle()->title(), caption);
    QVERIFY(window.isVisible());
    QVERIFY(!m_owner->isHidden());

    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(window.autoFillBackground());
    QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 255, 255));

    // Centred over the shop window.
    const QPoint offset = window.geometry().center() - m_owner->geometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));

    auto* close = window.Controls().Get<QPushButton>(QStringLiteral("Command1"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("とじる"));
    QCOMPARE(close->geometry(), command1);
    QCOMPARE(close->font(), QApplication::font());
    QCOMPARE(window.focusWidget(), close);
    QTRY_COMPARE(QApplication::focusWidget(), close);
}

void ExchangeWindowTest::pictures_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("Form3") << 0
                           << QStringList{"Img1000"} + Range("Img500", 0, 2) +
                                  Range("Img100", 0, 14);
    QTest::newRow("Form4") << 1 << Elements("Img500", {1}) + Range("Img100", 10, 14);
    QTest::newRow("Form5") << 2
                           << Elements("Img100", {14}) + Range("Img50", 0, 2) +
                                  Range("Img10", 0, 9) + Range("Img10", 15, 19);
    QTest::newRow("Form9") << 3 << Elements("Img50", {0}) + Range("Img10", 0, 4);
    QTest::newRow("Form10") << 4
                            << Elements("Img10", {0}) + Range("Img5", 0, 2) + Range("Img1", 0, 14);
    QTest::newRow("Form11") << 5 << Elements("Img5", {2}) + Range("Img1", 0, 4);
}

// Each window holds exactly its breakdown's pictures, every one at its picture's size, unframed.
void ExchangeWindowTest::pictures() {
    QFETCH(int, kind);
    QFETCH(QStringList, names);

    ExchangeWindow& window = Open(kind);
    QStringList shown;
    for (ImageControl* picture : window.Pictures()) {
        const QString name = picture->objectName();
        shown << name;
        const design::PictureId money{design::Role::Money, KindOfArray(name), 0};
        QVERIFY2(picture->picture() == money, qPrintable(name));
        QCOMPARE(picture->size(), design::PictureSize(money));
        QVERIFY2(!picture->isFramed(), qPrintable(name));
        QVERIFY2(picture->isVisible(), qPrintable(name));
    }
    shown.sort();
    names.sort();
    QCOMPARE(shown, names);
}

void ExchangeWindowTest::imageGeometry_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");

    const auto row = [](int kind, const char* form, const char* name, int left, int top, int width,
                        int height) {
        QTest::addRow("%s %s", form, name)
            << kind << QString::fromLatin1(name) << FromTwips(left, top, width, height);
    };
    row(0, "Form3", "Img1000", 240, 120, 2250, 1155);
    row(0, "Form3", "Img500(1)", 240, 1560, 1050, 1065);
    row(0, "Form3", "Img500(0)", 1560, 1560, 1050, 1065);
    row(0, "Form3", "Img500(2)", 240, 2880, 1050, 1065);
    row(0, "Form3", "Img100(14)", 1680, 3240, 795, 735);
    row(0, "Form3", "Img100(10)", 5040, 3240, 795, 735);
    row(0, "Form3", "Img100(0)", 240, 4440, 795, 735);
    row(0, "Form3", "Img100(4)", 3600, 4440, 795, 735);
    row(0, "Form3", "Img100(9)", 240, 5280, 795, 735);
    row(0, "Form3", "Img100(5)", 3600, 5280, 795, 735);
    row(1, "Form4", "Img500(1)", 120, 0, 1050, 1065);
    row(1, "Form4", "Img100(14)", 240, 1320, 795, 735);
    row(1, "Form4", "Img100(10)", 3600, 1320, 795, 735);
    row(2, "Form5", "Img100(14)", 120, 120, 795, 735);
    row(2, "Form5", "Img50(1)", 120, 1080, 720, 735);
    row(2, "Form5", "Img50(2)", 1080, 1080, 720, 735);
    row(2, "Form5", "Img50(0)", 120, 2040, 720, 735);
    row(2, "Form5", "Img10(15)", 120, 3000, 825, 825);
    row(2, "Form5", "Img10(19)", 3960, 3000, 825, 825);
    row(2, "Form5", "Img10(0)", 120, 4080, 825, 825);
    row(2, "Form5", "Img10(4)", 3960, 4080, 825, 825);
    row(2, "Form5", "Img10(5)", 120, 5040, 825, 825);
    row(2, "Form5", "Img10(9)", 3960, 5040, 825, 825);
    row(3, "Form9", "Img50(0)", 120, 120, 720, 735);
    row(3, "Form9", "Img10(0)", 120, 1080, 825, 825);
    row(3, "Form9", "Img10(4)", 3960, 1080, 825, 825);
    row(4, "Form10", "Img10(0)", 120, 120, 825, 825);
    row(4, "Form10", "Img5(0)", 120, 1200, 705, 720);
    row(4, "Form10", "Img5(1)", 960, 1200, 705, 720);
    row(4, "Form10", "Img5(2)", 120, 2160, 705, 720);
    row(4, "Form10", "Img1(0)", 120, 3000, 675, 705);
    row(4, "Form10", "Img1(4)", 3480, 3000, 675, 705);
    row(4, "Form10", "Img1(6)", 120, 3960, 675, 705);
    row(4, "Form10", "Img1(5)", 1800, 3960, 675, 705);
    row(4, "Form10", "Img1(9)", 3480, 3960, 675, 705);
    row(4, "Form10", "Img1(11)", 120, 4800, 675, 705);
    row(4, "Form10", "Img1(10)", 1800, 4800, 675, 705);
    row(4, "Form10", "Img1(14)", 3480, 4800, 675, 705);
    row(5, "Form11", "Img5(2)", 120, 120, 705, 720);
    row(5, "Form11", "Img1(0)", 120, 1080, 675, 705);
    row(5, "Form11", "Img1(4)", 3480, 1080, 675, 705);
}

void ExchangeWindowTest::imageGeometry() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QRect, rect);

    ExchangeWindow& window = Open(kind);
    auto* picture = window.Controls().Get<ImageControl>(name);
    QVERIFY(picture);
    QCOMPARE(picture->parentWidget(), &window);
    QCOMPARE(picture->geometry(), rect);
}

void ExchangeWindowTest::lineGeometry_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QLine>("line");

    const auto row = [](int kind, const char* form, const char* name, int x1, int y1, int x2,
                        int y2) {
        QTest::addRow("%s %s", form, name)
            << kind << QString::fromLatin1(name)
            << QLine(x1 / kTwips, y1 / kTwips, x2 / kTwips, y2 / kTwips);
    };
    row(0, "Form3", "Line1", 120, 1440, 6120, 1440);
    row(0, "Form3", "Line2", 120, 2760, 6120, 2760);
    row(0, "Form3", "Line3", 120, 4200, 6120, 4200);
    row(1, "Form4", "Line2", 0, 1200, 4440, 1200);
    row(2, "Form5", "Line3", 120, 960, 4800, 960);
    row(2, "Form5", "Line1", 120, 1920, 4800, 1920);
    row(2, "Form5", "Line2", 120, 3960, 4800, 3960);
    row(3, "Form9", "Line3", 120, 960, 4800, 960);
    row(4, "Form10", "Line3", 120, 1080, 4200, 1080);
    row(4, "Form10", "Line1", 120, 2040, 4200, 2040);
    row(4, "Form10", "Line2", 120, 3840, 4200, 3840);
    row(5, "Form11", "Line1", 120, 960, 4200, 960);
}

void ExchangeWindowTest::lineGeometry() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QLine, line);

    ExchangeWindow& window = Open(kind);
    auto* control = window.Controls().Get<design::LineControl>(name);
    QVERIFY(control);
    QCOMPARE(control->line(), line);
    QVERIFY(control->isVisible());
}

void ExchangeWindowTest::layoutKeepsRowsApart_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("lines");
    for (const auto& [kind, form, lines] : {std::tuple{0, "Form3", 3},
                                            {1, "Form4", 1},
                                            {2, "Form5", 3},
                                            {3, "Form9", 1},
                                            {4, "Form10", 3},
                                            {5, "Form11", 1}}) {
        QTest::newRow(form) << kind << lines;
    }
}

// Pictures lie inside the window, overlap neither each other nor とじる, and no line crosses a
// picture: a line lies between the rows.
void ExchangeWindowTest::layoutKeepsRowsApart() {
    QFETCH(int, kind);
    QFETCH(int, lines);

    ExchangeWindow& window = Open(kind);
    const QRect client = window.rect();
    const QRect close = window.Controls().Widget(QStringLiteral("Command1"))->geometry();
    const std::vector<ImageControl*> pictures = window.Pictures();
    QList<design::LineControl*> lineControls;
    for (QWidget* control : window.Controls().All()) {
        if (auto* line = qobject_cast<design::LineControl*>(control)) {
            lineControls << line;
        }
    }
    QCOMPARE(lineControls.size(), lines);

    for (ImageControl* picture : pictures) {
        const QRect rect = picture->geometry();
        const QString name = picture->objectName();
        QVERIFY2(client.contains(rect), qPrintable(name));
        QVERIFY2(!rect.intersects(close), qPrintable(name));
        for (ImageControl* other : pictures) {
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
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("Form3") << 0 << "Img1000"
                           << "Img100(7)";
    QTest::newRow("Form4") << 1 << "Img100(12)"
                           << "Img500(1)";
    QTest::newRow("Form5") << 2 << "Img50(0)"
                           << "Img10(17)";
    QTest::newRow("Form9") << 3 << "Img10(3)"
                           << "Img10(4)";
    QTest::newRow("Form10") << 4 << "Img1(5)"
                            << "Img5(2)";
    QTest::newRow("Form11") << 5 << "Img1(0)"
                            << "Img5(2)";
}

// Each click on a picture switches its own frame; the white space and the lines take no part.
void ExchangeWindowTest::frameToggle() {
    QFETCH(int, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);

    ExchangeWindow& window = Open(kind);
    QVERIFY(FramedNames(window).isEmpty());

    ClickOn(window, first);
    QCOMPARE(FramedNames(window), QStringList{first});
    ClickOn(window, second);
    QStringList both{first, second};
    both.sort();
    QCOMPARE(FramedNames(window), both);
    ClickOn(window, first);
    QCOMPARE(FramedNames(window), QStringList{second});

    // The white space between the pictures and the lines themselves.
    QList<QPoint> emptySpots{{2, 2}, {window.width() - 3, window.height() - 3}};
    for (QWidget* control : window.Controls().All()) {
        if (auto* line = qobject_cast<design::LineControl*>(control)) {
            emptySpots << line->line().center();
        }
    }
    for (const QPoint& spot : emptySpots) {
        QVERIFY2(!qobject_cast<ImageControl*>(window.childAt(spot)),
                 qPrintable(QStringLiteral("%1,%2").arg(spot.x()).arg(spot.y())));
        ClickAt(window, spot);
    }
    QCOMPARE(FramedNames(window), QStringList{second});

    // A picture framed and unframed again is as it was; the keyboard cannot reach the pictures.
    ClickOn(window, second);
    QVERIFY(FramedNames(window).isEmpty());
    for (ImageControl* picture : window.Pictures()) {
        QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
    }
    QVERIFY(window.isVisible());
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void ExchangeWindowTest::closeButton_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("picture");

    QTest::newRow("Form3 discarded") << 0 << false << "Img500(2)";
    QTest::newRow("Form4 discarded") << 1 << false << "Img100(11)";
    QTest::newRow("Form5 discarded") << 2 << false << "Img10(15)";
    QTest::newRow("Form9 hidden") << 3 << true << "Img10(2)";
    QTest::newRow("Form10 hidden") << 4 << true << "Img1(13)";
    QTest::newRow("Form11 hidden") << 5 << true << "Img1(3)";
}

// とじる discards the 1000-, 500- and 100-yen windows; the others are only hidden and come back
// with their frames. Clicking とじる itself frames nothing.
void ExchangeWindowTest::closeButton() {
    QFETCH(int, kind);
    QFETCH(bool, kept);
    QFETCH(QString, picture);

    QPointer<ExchangeWindow> first = &Open(kind);
    ClickOn(*first, picture);
    QCOMPARE(FramedNames(*first), QStringList{picture});

    ClickOn(*first, QStringLiteral("Command1"));
    // A discarded window may already be gone: the click's event processing deletes it.
    QVERIFY(!first || first->isHidden());
    QCOMPARE(m_keeper->Window(kind) != nullptr, kept);
    DeleteDiscarded();
    QCOMPARE(first.isNull(), !kept);
    QVERIFY(m_owner->isVisible());

    ExchangeWindow& second = Open(kind);
    QVERIFY(second.isVisible());
    QCOMPARE(&second == first.data(), kept);
    QCOMPARE(FramedNames(second), kept ? QStringList{picture} : QStringList{});

    // By keyboard: とじる has the focus and Space presses it.
    QTest::keyClick(second.focusWidget(), Qt::Key_Space);
    QVERIFY(second.isHidden());
    QCOMPARE(m_keeper->Window(kind) != nullptr, kept);
}

void ExchangeWindowTest::closeBoxDiscards_data() {
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < 6; ++kind) {
        QTest::addRow("kind %d", kind) << kind;
    }
}

// The close box discards every one of the six, the kept ones included: the next opening starts
// afresh with no frame.
void ExchangeWindowTest::closeBoxDiscards() {
    QFETCH(int, kind);

    QPointer<ExchangeWindow> first = &Open(kind);
    for (ImageControl* picture : first->Pictures()) {
        ClickOn(*first, picture->objectName());
    }
    QCOMPARE(FramedNames(*first).size(), static_cast<qsizetype>(first->Pictures().size()));

    QVERIFY(first->windowHandle()->close());
    QVERIFY(m_keeper->Window(kind) == nullptr);
    DeleteDiscarded();
    QVERIFY(first.isNull());

    ExchangeWindow& second = Open(kind);
    QVERIFY(FramedNames(second).isEmpty());
    QCOMPARE(second.focusWidget(), second.Controls().Widget(QStringLiteral("Command1")));
}

void ExchangeWindowTest::openingAnOpenWindowKeepsIt_data() {
    closeBoxDiscards_data();
}

// Opening a window that is open shows the same window, frames and all; there is never a second.
void ExchangeWindowTest::openingAnOpenWindowKeepsIt() {
    QFETCH(int, kind);

    ExchangeWindow& first = Open(kind);
    const QString picture = first.Pictures().front()->objectName();
    ClickOn(first, picture);
    const QPoint moved = first.pos() + QPoint(30, 20);
    first.move(moved);

    ExchangeWindow& again = Open(kind);
    QCOMPARE(&again, &first);
    QCOMPARE(again.pos(), moved);
    QCOMPARE(FramedNames(again), QStringList{picture});
    QTRY_COMPARE(QApplication::activeWindow(), &again);
    QCOMPARE(m_owner->findChildren<ExchangeWindow*>(Qt::FindDirectChildrenOnly).size(), 1);
}

void ExchangeWindowTest::closeAllDiscardsHiddenWindows() {
    std::array<QPointer<ExchangeWindow>, 6> windows;
    for (int kind = 0; kind < 6; ++kind) {
        windows[static_cast<std::size_t>(kind)] = &Open(kind);
    }
    ClickOn(*windows[3], QStringLiteral("Command1"));  // Form9 is kept, hidden
    QVERIFY(windows[3]->isHidden());
    m_keeper->OpenMenu();
    QPointer<ui::ExchangeMenu> menu = m_keeper->Menu();
    QVERIFY(menu);

    m_keeper->CloseAll();
    for (int kind = 0; kind < 6; ++kind) {
        QVERIFY(m_keeper->Window(kind) == nullptr);
    }
    QVERIFY(m_keeper->Menu() == nullptr);
    DeleteDiscarded();
    for (const auto& window : windows) {
        QVERIFY(window.isNull());
    }
    QVERIFY(menu.isNull());
    QVERIFY(m_owner->isVisible());
}

void ExchangeWindowTest::unknownKindOpensNothing() {
    for (int kind : {-1, 6, 7}) {
        m_keeper->OpenWindow(kind);
        QVERIFY(m_keeper->Window(kind) == nullptr);
    }
    QVERIFY(m_owner->findChildren<ExchangeWindow*>().isEmpty());
}

QTEST_MAIN(ExchangeWindowTest)
#include "exchangewindow_test.moc"
