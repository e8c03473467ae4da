// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange menu: its buttons as designed, and where each choice and the close box lead.

#include "exchangemenu.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include "dialogkeeper.h"
#include "exchangewindow.h"
#include "shop/shop.h"
#include "shop/systemrandom.h"
#include "ui/controls/clickablepicture.h"
#include "ui/controls/graphicalbutton.h"

using shop::MoneyKind;
using ui::ExchangeMenu;
using ui::ExchangeWindow;

namespace {

// formOf indexes this list with exchangeIndexOf, so the names must stand in the order that index
// gives, which is the order of the menu's buttons.
const QStringList kForms = {"exchange1000Window", "exchange500Window", "exchange100Window",
                            "exchange50Window",   "exchange10Window",  "exchange5Window"};

void deleteDiscarded() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPushButton* kindButton(const ExchangeMenu& menu, MoneyKind kind) {
    return menu.ui().kindButton(kind);
}

// The window's name, in the order of the menu's buttons.
const QString& formOf(MoneyKind kind) {
    return kForms[static_cast<qsizetype>(ui::exchangeIndexOf(kind))];
}

// Covers the three ways a button can be pressed. The Q_DECLARE_METATYPE below lets QFETCH carry it
// in a data column.
enum class Activation { Click, Space, Enter };

}  // namespace

Q_DECLARE_METATYPE(Activation)

class ExchangeMenuTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuWindow();
    void button_data();
    void button();
    void choose_data();
    void choose();
    void chooseAnOpenKind_data();
    void chooseAnOpenKind();
    void openMenuTwiceKeepsOneMenu();
    void closeBoxOpensNothing();
    void severalWindowsFromSeveralVisits();

private:
    ExchangeMenu& openMenu();
    // Only direct children of the owner are counted, so each window found is one the keeper made
    // over the owner.
    QList<ExchangeWindow*> exchangeWindows() const {
        return m_owner->findChildren<ExchangeWindow*>(Qt::FindDirectChildrenOnly);
    }

    std::unique_ptr<QWidget> m_owner;
    // The exchange windows read nothing of the shop; their keeper keeps the others too.
    shop::SystemRandom m_random;
    // The shop is built from m_random, which is declared above it and so already exists when the
    // shop is constructed.
    shop::Shop m_shop{m_random};
    // Declared last. cleanup resets the keeper before the owner, so the keeper never refers to a
    // deleted owner.
    std::unique_ptr<ui::DialogKeeper> m_keeper;
};

void ExchangeMenuTest::init() {
    m_owner = std::make_unique<QWidget>();
    m_owner->setWindowTitle(QStringLiteral("owner"));
    // A fixed owner geometry gives the menu a known centre to be placed on.
    m_owner->setGeometry(200, 100, 800, 600);
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    m_keeper = std::make_unique<ui::DialogKeeper>(m_shop, m_owner.get());
}

void ExchangeMenuTest::cleanup() {
    m_keeper.reset();
    m_owner.reset();
    deleteDiscarded();
}

// A failed exposure only warns, because QVERIFY returns from the function and cannot be used in
// one that returns a reference. Q_ASSERT is checked only in debug builds.
ExchangeMenu& ExchangeMenuTest::openMenu() {
    m_keeper->openExchangeMenu();
    ExchangeMenu* menu = m_keeper->exchangeMenu();
    Q_ASSERT(menu);
    if (!QTest::qWaitForWindowExposed(menu)) {
        qWarning("menu not exposed");
    }
    return *menu;
}

void ExchangeMenuTest::menuWindow() {
    ExchangeMenu& menu = openMenu();
    // Caption, size and frame are the design's (checked with every design).
    QCOMPARE(menu.objectName(), QStringLiteral("exchangeMenu"));
    QCOMPARE(menu.windowType(), Qt::Dialog);
    QCOMPARE(menu.parentWidget(), m_owner.get());
    // The owner stays enabled and the menu is non-modal, so the shop window remains usable behind
    // the menu.
    QVERIFY(m_owner->isEnabled());
    QCOMPARE(menu.windowModality(), Qt::NonModal);

    const QPoint offset = menu.geometry().center() - m_owner->geometry().center();
    QVERIFY(offset.manhattanLength() <= 2);

    // Focus on the note, and the tab order runs through the buttons as numbered.
    QCOMPARE(menu.focusWidget(), kindButton(menu, MoneyKind::note1000));
    // QTRY_COMPARE waits until the window system has handed focus to the menu before keys are
    // sent.
    QTRY_COMPARE(QApplication::focusWidget(), kindButton(menu, MoneyKind::note1000));
    // subspan(1) skips the note button, which already has focus. Each Tab must then land on the
    // next kind in kExchangeKinds order.
    for (const MoneyKind kind : std::span(ui::kExchangeKinds).subspan(1)) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), kindButton(menu, kind));
    }
    // Six direct child widgets, as many as kForms names, so the menu holds nothing beside its
    // buttons.
    QCOMPARE(menu.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 6);
}

void ExchangeMenuTest::button_data() {
    QTest::addColumn<MoneyKind>("kind");
    for (const MoneyKind kind : ui::kExchangeKinds) {
        // exchangeIndexOf yields a std::size_t, hence %zu in the row name.
        QTest::addRow("kindButton(%zu)", ui::exchangeIndexOf(kind)) << kind;
    }
}

// No caption, a white face, and the picture of the button's money kind.
void ExchangeMenuTest::button() {
    QFETCH(MoneyKind, kind);

    ExchangeMenu& menu = openMenu();
    auto* button = qobject_cast<design::GraphicalButton*>(kindButton(menu, kind));
    QVERIFY(button);
    QVERIFY(button->text().isEmpty());
    QCOMPARE(button->palette().color(QPalette::Button), QColor(255, 255, 255));
    // The picture is looked up with shop::indexOf, not exchangeIndexOf, in the Money role with
    // variant 0.
    QVERIFY(button->picture() ==
            (design::PictureId{design::Role::Money, static_cast<int>(shop::indexOf(kind)), 0}));
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());

    // The picture is painted in the middle of the face.
    const QImage face = button->grab().toImage();
    // A face left all white at its centre would mean the picture was not painted.
    QVERIFY(face.pixelColor(button->rect().center()) != QColor(255, 255, 255));
}

void ExchangeMenuTest::choose_data() {
    QTest::addColumn<MoneyKind>("kind");
    QTest::addColumn<Activation>("activation");

    for (const MoneyKind kind : ui::kExchangeKinds) {
        QTest::addRow("%s by click", qPrintable(formOf(kind))) << kind << Activation::Click;
        QTest::addRow("%s by Space", qPrintable(formOf(kind))) << kind << Activation::Space;
    }
    // Enter is tried on one kind only, the 100 yen coin. Click and Space are tried on every kind.
    QTest::addRow("100 yen by Enter") << MoneyKind::coin100 << Activation::Enter;
}

// A choice discards the menu and opens that kind's window, and only that one.
void ExchangeMenuTest::choose() {
    QFETCH(MoneyKind, kind);
    QFETCH(Activation, activation);

    QPointer<ExchangeMenu> menu = &openMenu();
    QPushButton* button = kindButton(*menu, kind);
    switch (activation) {
        case Activation::Click:
            // The buttons are direct children of the menu, so a button's geometry is in menu
            // coordinates, the same coordinates the window handle takes for the click.
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                              button->geometry().center());
            break;
        case Activation::Space:
        case Activation::Enter:
            // Tab from the first button, as a child at the keyboard would.
            QTRY_COMPARE(QApplication::focusWidget(), kindButton(*menu, MoneyKind::note1000));
            // The number of Tabs equals the button's index. For index 2, for example, two Tabs
            // move focus from the note button to the third button.
            for (std::size_t step = 0; step < ui::exchangeIndexOf(kind); ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(QApplication::focusWidget(), button);
            QTest::keyClick(button,
                            activation == Activation::Space ? Qt::Key_Space : Qt::Key_Return);
            break;
    }

    // Enter presses the button with a short animation, so the choice may come a moment later.
    QTRY_VERIFY(m_keeper->exchangeMenu() == nullptr);
    deleteDiscarded();
    // The menu is closed and gone: the next visit makes a new one.
    QVERIFY(menu.isNull());

    ExchangeWindow* window = m_keeper->exchangeWindow(kind);
    QVERIFY(window);
    QCOMPARE(window->objectName(), formOf(kind));
    QVERIFY(window->isVisible());
    QCOMPARE(window->parentWidget(), m_owner.get());
    // Exactly one exchange window exists under the owner: the chosen one.
    QCOMPARE(exchangeWindows().size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QVERIFY(m_owner->isVisible());
}

void ExchangeMenuTest::chooseAnOpenKind_data() {
    QTest::addColumn<MoneyKind>("kind");
    QTest::addColumn<bool>("hideFirst");
    for (const MoneyKind kind : ui::kExchangeKinds) {
        QTest::addRow("%s open", qPrintable(formOf(kind))) << kind << false;
    }
    // The hidden case is tried for three coin kinds only.
    for (const MoneyKind kind : {MoneyKind::coin50, MoneyKind::coin10, MoneyKind::coin5}) {
        QTest::addRow("%s hidden by とじる", qPrintable(formOf(kind))) << kind << true;
    }
}

// Choosing a kind whose window exists brings that same window back with its frames.
void ExchangeMenuTest::chooseAnOpenKind() {
    QFETCH(MoneyKind, kind);
    QFETCH(bool, hideFirst);

    // onKindClicked is called directly here; only the reopening below goes through a real click.
    openMenu().onKindClicked(kind);
    QPointer<ExchangeWindow> window = m_keeper->exchangeWindow(kind);
    QVERIFY(window);
    // Framing the last picture marks this window, so the check below can tell it apart from a
    // newly loaded one.
    design::ClickablePicture* picture = window->ui().pictures.back();
    window->onPictureClicked(*picture);
    if (hideFirst) {
        // onCloseClicked hides the window without deleting it. The QPointer is still set after the
        // deferred deletes, as checked below.
        window->onCloseClicked();
        QVERIFY(window->isHidden());
    }
    deleteDiscarded();

    QPointer<ExchangeMenu> menu = &openMenu();
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                      kindButton(*menu, kind)->geometry().center());
    deleteDiscarded();

    QVERIFY(menu.isNull());
    QCOMPARE(m_keeper->exchangeMenu(), nullptr);
    QVERIFY(window);
    QCOMPARE(m_keeper->exchangeWindow(kind), window.data());
    QVERIFY(window->isVisible());
    QVERIFY(picture->isFramed());
    QCOMPARE(exchangeWindows().size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), window.data());
}

void ExchangeMenuTest::openMenuTwiceKeepsOneMenu() {
    ExchangeMenu& menu = openMenu();
    // Moving focus to the second button and activating the owner sets up the check that reopening
    // returns the same menu with that focus kept.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focused = menu.focusWidget();
    m_owner->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_owner.get());

    QCOMPARE(&openMenu(), &menu);
    QTRY_COMPARE(QApplication::activeWindow(), &menu);
    QCOMPARE(menu.focusWidget(), focused);
    QCOMPARE(m_owner->findChildren<ExchangeMenu*>().size(), 1);
}

void ExchangeMenuTest::closeBoxOpensNothing() {
    QPointer<ExchangeMenu> menu = &openMenu();
    QTRY_COMPARE(QApplication::focusWidget(), kindButton(*menu, MoneyKind::note1000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(menu->focusWidget(), kindButton(*menu, MoneyKind::coin500));
    // Closing the window handle acts as the close box does. The keeper forgets the menu at once
    // and opens no exchange window.
    menu->windowHandle()->close();
    QVERIFY(m_keeper->exchangeMenu() == nullptr);
    deleteDiscarded();
    QVERIFY(menu.isNull());
    QVERIFY(exchangeWindows().isEmpty());
    QVERIFY(m_owner->isVisible());

    // The next visit makes a new menu, focused on its first button again.
    ExchangeMenu& again = openMenu();
    QCOMPARE(again.focusWidget(), kindButton(again, MoneyKind::note1000));
}

// Each visit to the menu opens one more window; the earlier ones stay as they are.
void ExchangeMenuTest::severalWindowsFromSeveralVisits() {
    // The kinds are visited out of button order, to show that each visit opens one more window
    // whatever was opened before.
    const std::array opened{MoneyKind::coin5, MoneyKind::note1000, MoneyKind::coin50};
    for (const MoneyKind kind : opened) {
        QPointer<ExchangeMenu> menu = &openMenu();
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                          kindButton(*menu, kind)->geometry().center());
        deleteDiscarded();
        QVERIFY(menu.isNull());
    }
    QCOMPARE(exchangeWindows().size(), 3);
    for (const MoneyKind kind : ui::kExchangeKinds) {
        // Every kind in kExchangeKinds is checked: a window must exist exactly for the three kinds
        // that were opened.
        const bool open = std::ranges::find(opened, kind) != opened.end();
        QCOMPARE(m_keeper->exchangeWindow(kind) != nullptr, open);
        if (open) {
            QVERIFY(m_keeper->exchangeWindow(kind)->isVisible());
        }
    }
}

QTEST_MAIN(ExchangeMenuTest)
#include "exchangemenu_test.moc"
