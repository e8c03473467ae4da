// SPDX-License-Identifier: GPL-3.0-or-later
// A child let loose on the shop: random clicks on every button and picture of every window that
// is open, menus worked by keyboard, amounts typed (sensible, nonsense and very long), close boxes,
// keys, and every message box answered one way or another. After every action the money is
// checked: no count beyond its limit, no money appearing or disappearing between the wallet and
// the tray, every wallet and tray picture showing its count, and no pile-up of widgets.
//
// Controls are found by what they are (visible, enabled, clickable), not by name, so the monkey
// keeps working when the windows change. A run is repeatable from its seed:
//   RUSKAPO_MONKEY_ACTIONS   actions per seed (default 1000)
//   RUSKAPO_MONKEY_SEED      one seed to run (default: two fixed seeds)
// The README tells how to run a million.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <random>
#include <utility>

#include "recordingspeaker.h"
#include "seededrandom.h"
#include "shop/money.h"
#include "shopscreen.h"
#include "ui/controls/clickablepicture.h"
#include "ui/controls/shopstyle.h"

namespace {

quint64 envNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

std::optional<design::PictureId> stackFor(int kind, int count) {
    if (count == 0) {
        return std::nullopt;
    }
    return design::PictureId{design::Role::Stack, kind, count};
}

// A stable name for a window or control in the log of actions.
QString describe(const QWidget* widget) {
    if (!widget) {
        return QStringLiteral("(none)");
    }
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty()) {
        text += QLatin1Char(' ') + widget->objectName();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text += QStringLiteral(" \"%1\"").arg(button->text());
    }
    return text;
}

// Whatever a child can click: buttons, and pictures that answer a click.
bool clickable(const QWidget* widget) {
    return widget->metaObject()->indexOfSignal("clicked()") >= 0;
}

// The money a test sees at one moment, kinds 0 to 6.
struct Money {
    std::array<int, shop::kKindCount> wallet{};
    std::array<int, shop::kKindCount> tray{};
    std::array<int, shop::kKindCount> start{};
    bool dealt = false;  // a wallet has been dealt or set at least once

    static Money of(const shop::Shop& model) {
        Money m;
        for (int k = 0; k < shop::kKindCount; ++k) {
            m.tray[k] = model.tray().count(shop::kAllKinds[k]);
            if (shop::isWalletKind(shop::kAllKinds[k])) {
                m.wallet[k] = model.wallet().count(shop::kAllKinds[k]);
                m.start[k] = model.money().startCount(shop::kAllKinds[k]);
            }
        }
        m.dealt = model.money().hasStart();
        return m;
    }
    bool trayEmpty() const {
        return std::all_of(tray.begin(), tray.end(), [](int c) { return c == 0; });
    }
};

}  // namespace

class MonkeyTest final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowKeepsTheMoney_data();
    void everyWindowKeepsTheMoney();

private:
    // One random action on whatever is open; returns what it did, for the log.
    QString act(ui::ShopScreen& screen);
    QString clickSomething(const QList<QWidget*>& windows, bool picturesOnly);
    QString typeAmount(const QList<QWidget*>& windows);
    QString workMenu(ui::ShopScreen& screen);
    QString pressKey(const QList<QWidget*>& windows);
    QString closeWindow(const QList<QWidget*>& windows, const QWidget* shop);
    void answerBox();
    // What is wrong with the money after an action, empty when all is well.
    QString checkMoney(const ui::ShopScreen& screen, const Money& before, const Money& after);

    std::mt19937_64 m_child;
    std::deque<QString> m_log;
    int m_boxes = 0;
    QString m_fault;  // what went wrong inside an action
};

QtMessageHandler g_testLog = nullptr;

// The offscreen platform cannot raise windows nor grab the keyboard for menus, and says so on
// every menu and window brought to the front or resized; that drowns whatever else is said.
void quietAboutThePlatform(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtWarningMsg &&
        (message == QLatin1String("This plugin does not support raise()") ||
         message == QLatin1String("This plugin does not support grabbing the keyboard") ||
         message == QLatin1String("This plugin does not support propagateSizeHints()"))) {
        return;
    }
    g_testLog(type, context, message);
}

void MonkeyTest::initTestCase() {
    g_testLog = qInstallMessageHandler(quietAboutThePlatform);
    // The same look as the shop, so the same style code runs.
    QApplication::setStyle(new design::ShopStyle());
}

void MonkeyTest::everyWindowKeepsTheMoney_data() {
    QTest::addColumn<quint64>("seed");
    const quint64 asked = envNumber("RUSKAPO_MONKEY_SEED", 0);
    if (asked != 0) {
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(asked))) << asked;
        return;
    }
    QTest::newRow("seed 7") << quint64{7};
    QTest::newRow("seed 20261213") << quint64{20261213};
}

QList<QWidget*> openWindows() {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !qobject_cast<QMenu*>(window)) {
            windows << window;
        }
    }
    // The toolkit keeps its windows in no particular order; a seed must replay the same run.
    std::sort(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) {
        return std::tuple(describe(a), a->windowTitle(), a->geometry().x()) <
               std::tuple(describe(b), b->windowTitle(), b->geometry().x());
    });
    return windows;
}

QString MonkeyTest::clickSomething(const QList<QWidget*>& windows, bool picturesOnly) {
    QList<QWidget*> targets;
    for (QWidget* window : windows) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->window() != window || !control->isVisible() || !control->isEnabled() ||
                !clickable(control)) {
                continue;
            }
            if (picturesOnly && qobject_cast<QAbstractButton*>(control)) {
                continue;
            }
            targets << control;
        }
    }
    if (targets.isEmpty()) {
        return QStringLiteral("nothing to click");
    }
    QWidget* target = targets[static_cast<qsizetype>(m_child() % targets.size())];
    const QString what =
        QStringLiteral("click %1 in %2").arg(describe(target), describe(target->window()));
    m_log.push_back(what);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    return what;
}

QString MonkeyTest::typeAmount(const QList<QWidget*>& windows) {
    QList<QLineEdit*> fields;
    for (QWidget* window : windows) {
        for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
            if (field->isVisible() && field->isEnabled() && !field->isReadOnly()) {
                fields << field;
            }
        }
    }
    if (fields.isEmpty()) {
        return QStringLiteral("nowhere to type");
    }
    QLineEdit* field = fields[static_cast<qsizetype>(m_child() % fields.size())];
    static const QStringList kAmounts{
        QStringLiteral("0"),      QStringLiteral("5"),       QStringLiteral("120"),
        QStringLiteral("999"),    QStringLiteral("2000"),    QStringLiteral("2001"),
        QStringLiteral("65536"),  QStringLiteral("-1"),      QStringLiteral("abc"),
        QStringLiteral("１２３"), QStringLiteral("1.5"),     QStringLiteral(" 7 "),
        QStringLiteral("1e3"),    QStringLiteral("0x10"),    QStringLiteral("ひゃく"),
        QStringLiteral("+10"),    QStringLiteral("00000050")};
    QString amount;
    switch (m_child() % 4) {
        case 0:
        case 1:
            amount = kAmounts[static_cast<qsizetype>(m_child() % kAmounts.size())];
            break;
        case 2:
            amount = QString::number(m_child() % 3000);
            break;
        default:
            // Long: a finger left on a key.
            amount = QString(static_cast<qsizetype>(20 + m_child() % 200),
                             QLatin1Char(static_cast<char>('0' + m_child() % 10)));
            break;
    }
    const QString what = QStringLiteral("type \"%1\" into %2 of %3")
                             .arg(amount.left(40), describe(field), describe(field->window()));
    m_log.push_back(what);
    field->setFocus();
    field->selectAll();
    bool ascii = true;
    for (const QChar c : amount) {
        ascii = ascii && c.unicode() < 0x80;
    }
    if (ascii) {
        QTest::keyClicks(field, amount);
    } else {
        // Kana and full-width digits come from the input method, committed in one piece.
        QInputMethodEvent typed;
        typed.setCommitString(amount);
        QCoreApplication::sendEvent(field, &typed);
    }
    if (m_child() % 2) {
        QTest::keyClick(field, Qt::Key_Return);
    }
    return what;
}

QString MonkeyTest::workMenu(ui::ShopScreen& screen) {
    QList<QAction*> headings;
    for (QAction* heading : screen.menuBar()->actions()) {
        if (heading->isVisible() && heading->isEnabled() && heading->menu()) {
            headings << heading;
        }
    }
    if (headings.isEmpty()) {
        return QStringLiteral("no menu");
    }
    QAction* heading = headings[static_cast<qsizetype>(m_child() % headings.size())];
    const int downs = static_cast<int>(m_child() % 6);
    const bool choose = m_child() % 4 != 0;
    const QString what = QStringLiteral("menu %1, %2 x down, %3")
                             .arg(heading->text())
                             .arg(downs)
                             .arg(choose ? "enter" : "escape");
    m_log.push_back(what);
    // The keys go to the shop window, so it comes to the front first.
    screen.activateWindow();
    screen.menuBar()->setActiveAction(heading);
    QWidget* popup = QApplication::activePopupWidget();
    if (popup) {
        for (int i = 0; i < downs; ++i) {
            QTest::keyClick(popup, Qt::Key_Down);
        }
        QTest::keyClick(popup, choose ? Qt::Key_Return : Qt::Key_Escape);
    }
    // Escape leaves the menu bar active; a click elsewhere would close what is left.
    while (QWidget* left = QApplication::activePopupWidget()) {
        left->close();
    }
    return what;
}

QString MonkeyTest::pressKey(const QList<QWidget*>& windows) {
    static const Qt::Key kKeys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Left,
                                    Qt::Key_Up,  Qt::Key_Escape,  Qt::Key_F1,    Qt::Key_Return};
    QWidget* window = windows[static_cast<qsizetype>(m_child() % windows.size())];
    // Enter on a button clicks it a moment later, and the monkey waits for that moment, which
    // makes a run slow; it comes up less often than the other keys.
    const Qt::Key key = m_child() % 4 == 0 ? kKeys[m_child() % std::size(kKeys)]
                                           : kKeys[m_child() % (std::size(kKeys) - 1)];
    QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
    const QString what = QStringLiteral("key %1 on %2 in %3")
                             .arg(QKeySequence(key).toString(), describe(focus), describe(window));
    m_log.push_back(what);
    const QPointer<QWidget> target(focus);
    QTest::keyClick(focus, key);
    // The click comes within the action, so that the checks see its outcome and a seed replays
    // the same run.
    if (auto* button = qobject_cast<QAbstractButton*>(target.data())) {
        const QPointer<QAbstractButton> pressed(button);
        if (!QTest::qWaitFor([&] { return !pressed || !pressed->isDown(); }, 1000)) {
            m_fault = QStringLiteral("a button stays pressed after a key");
        }
    }
    return what;
}

QString MonkeyTest::closeWindow(const QList<QWidget*>& windows, const QWidget* shop) {
    QList<QWidget*> dialogs;
    for (QWidget* window : windows) {
        if (window != shop) {
            dialogs << window;
        }
    }
    if (dialogs.isEmpty()) {
        return QStringLiteral("nothing to close");
    }
    QWidget* window = dialogs[static_cast<qsizetype>(m_child() % dialogs.size())];
    const QString what = QStringLiteral("close box of %1").arg(describe(window));
    m_log.push_back(what);
    window->close();
    return what;
}

QString MonkeyTest::act(ui::ShopScreen& screen) {
    const QList<QWidget*> windows = openWindows();
    if (windows.isEmpty()) {
        return QStringLiteral("no window");
    }
    const auto roll = m_child() % 100;
    if (roll < 50) {
        return clickSomething(windows, false);
    }
    if (roll < 70) {
        return clickSomething(windows, true);
    }
    if (roll < 78) {
        return typeAmount(windows);
    }
    if (roll < 85) {
        return workMenu(screen);
    }
    if (roll < 93) {
        return pressKey(windows);
    }
    return closeWindow(windows, &screen);
}

void MonkeyTest::answerBox() {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) {
        return;
    }
    ++m_boxes;
    // The adult's record can be saved from a file dialog; the monkey opens it but never writes a
    // file on the computer that runs the tests.
    if (auto* files = qobject_cast<QFileDialog*>(box)) {
        m_log.push_back(QStringLiteral("  answer Cancel in the file dialog"));
        files->reject();
        return;
    }
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled()) {
            buttons << button;
        }
    }
    const auto roll = m_child() % 10;
    if (roll < 7 && !buttons.isEmpty()) {
        QAbstractButton* button = buttons[static_cast<qsizetype>(m_child() % buttons.size())];
        m_log.push_back(QStringLiteral("  answer %1").arg(describe(button)));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    } else if (roll < 9) {
        m_log.push_back(QStringLiteral("  answer Escape"));
        QTest::keyClick(box, Qt::Key_Escape);
    } else {
        m_log.push_back(QStringLiteral("  answer close box"));
        box->close();
    }
}

QString MonkeyTest::checkMoney(const ui::ShopScreen& screen, const Money& before,
                               const Money& after) {
    const ui::ShopScreenControls& controls = screen.ui();
    for (int k = 0; k < shop::kKindCount; ++k) {
        const int limit = shop::facts(shop::kAllKinds[k]).mostPieces;
        if (after.tray[k] < 0 || after.tray[k] > limit) {
            return QStringLiteral("tray kind %1 holds %2").arg(k).arg(after.tray[k]);
        }
        design::ClickablePicture* trayPicture = controls.trayCoins[k];
        if (trayPicture && trayPicture->picture() != stackFor(k, after.tray[k])) {
            return QStringLiteral("tray picture of kind %1 does not show %2")
                .arg(k)
                .arg(after.tray[k]);
        }
        if (!shop::isWalletKind(shop::kAllKinds[k])) {
            if (after.tray[k] != 0) {
                return QStringLiteral("a note lies in the tray");
            }
            continue;
        }
        if (after.wallet[k] < 0 || after.wallet[k] > limit) {
            return QStringLiteral("wallet kind %1 holds %2").arg(k).arg(after.wallet[k]);
        }
        design::ClickablePicture* walletPicture = controls.walletCoins[k];
        if (after.dealt && walletPicture &&
            walletPicture->picture() != stackFor(k, after.wallet[k])) {
            return QStringLiteral("wallet picture of kind %1 does not show %2")
                .arg(k)
                .arg(after.wallet[k]);
        }
        // Money only moves between wallet and tray; the wallet may be written afresh with the
        // question-start counts (a new question, the wallet setting, クリア).
        const bool sumHolds = after.wallet[k] + after.tray[k] == after.start[k];
        const bool walletWrittenAfresh =
            after.wallet[k] == after.start[k] && after.tray[k] == before.tray[k];
        const bool moved = after.start[k] == before.start[k] &&
                           after.wallet[k] + after.tray[k] == before.wallet[k] + before.tray[k];
        if (!sumHolds && !walletWrittenAfresh && !moved) {
            return QStringLiteral("kind %1: wallet %2 + tray %3, start %4 (before: %5 + %6, %7)")
                .arg(k)
                .arg(after.wallet[k])
                .arg(after.tray[k])
                .arg(after.start[k])
                .arg(before.wallet[k])
                .arg(before.tray[k])
                .arg(before.start[k]);
        }
    }
    if (screen.model().walletTotal() != screen.model().wallet().total()) {
        return QStringLiteral("the wallet total is not the sum of the wallet");
    }
    return {};
}

void MonkeyTest::everyWindowKeepsTheMoney() {
    QFETCH(quint64, seed);
    const quint64 actions = envNumber("RUSKAPO_MONKEY_ACTIONS", 1000);
    m_child.seed(seed);
    m_log.clear();
    m_boxes = 0;
    shop::SeededRandom random(seed);
    speech::RecordingSpeaker speaker;
    auto screen = std::make_unique<ui::ShopScreen>(random, speaker, QStringLiteral("/nonexistent"));
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));

    // Message boxes wait in a loop of their own; this answers them from inside it.
    QTimer answerer;
    answerer.setInterval(0);
    connect(&answerer, &QTimer::timeout, this, &MonkeyTest::answerBox);
    answerer.start();

    // The shop window with every dialog, a box and a menu open stays well under five times the
    // shop window's own widgets; more than that is piling up.
    const qsizetype widgetsAtStart = QApplication::allWidgets().size();
    qsizetype mostWidgets = widgetsAtStart;
    const qsizetype widgetBound = widgetsAtStart * 5;

    QElapsedTimer clock;
    clock.start();
    int dialogsSeen = 0;
    QSet<QString> windowKinds;
    for (quint64 action = 1; action <= actions; ++action) {
        const Money before = Money::of(screen->model());
        const QString what = act(*screen);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const Money after = Money::of(screen->model());
        const QString fault =
            m_fault.isEmpty() ? checkMoney(*screen, before, after) : std::exchange(m_fault, {});
        const qsizetype widgets = QApplication::allWidgets().size();
        mostWidgets = std::max(mostWidgets, widgets);
        if (!fault.isEmpty() || widgets > widgetBound) {
            for (const QString& line : m_log) {
                qInfo("  %s", qPrintable(line));
            }
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4")
                                 .arg(seed)
                                 .arg(action)
                                 .arg(what, fault.isEmpty()
                                                ? QStringLiteral("%1 widgets alive").arg(widgets)
                                                : fault)));
        }
        for (QWidget* window : openWindows()) {
            windowKinds.insert(QString::fromLatin1(window->metaObject()->className()));
        }
        while (m_log.size() > 30) {
            m_log.pop_front();
        }
        speaker.clear();
        if (action % 25000 == 0) {
            qInfo("%llu actions, %.0f s", static_cast<unsigned long long>(action),
                  static_cast<double>(clock.elapsed()) / 1000.0);
        }
    }
    answerer.stop();
    dialogsSeen = static_cast<int>(windowKinds.size());
    qInfo(
        "seed %llu: %llu actions in %.1f s, %d boxes answered, %d kinds of window, at most %lld "
        "widgets (%lld at start)",
        static_cast<unsigned long long>(seed), static_cast<unsigned long long>(actions),
        static_cast<double>(clock.elapsed()) / 1000.0, m_boxes, dialogsSeen,
        static_cast<long long>(mostWidgets), static_cast<long long>(widgetsAtStart));
    // A run that never left the shop window has tested little.
    if (actions >= 1000) {
        QVERIFY2(windowKinds.size() >= 4, qPrintable(QStringList(windowKinds.values()).join(", ")));
    }
    screen.reset();
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
