// SPDX-License-Identifier: GPL-3.0-or-later
// The wallet setting window: its design, the counts that clicks and buttons write, 設定 with its
// effect on the shop and its warning, and the hiding that keeps the counts for the run.

#include "walletsettingwindow.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <array>
#include <memory>

#include "dialogkeeper.h"
#include "modalwatcher.h"
#include "shop/phrases.h"
#include "testshop.h"
#include "ui/controls/clickablepicture.h"
#include "ui/layout/designscaler.h"
#include "ui/layout/formbuilder.h"
#include "ui/pictures/pictureset.h"

using Counts = std::array<int, 6>;  // kinds 1 to 6: 500, 100, 50, 10, 5, 1 yen

// Registers Counts and StandardButton with the meta-type system, which QTest::addColumn and QFETCH
// need to carry them as data columns in warning_data and totalAtTheCheapestPassesSilently_data.
Q_DECLARE_METATYPE(Counts)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// The exact text the warning box must show. warning and helpKeepsTheQuestion compare a sighting's
// text with it, so any change to the window's wording must be made here too.
const QString kWarning = QStringLiteral(
    "品物の最安値は63円になっています。設定した金額では購入できず問題が進まないおそれがあります。");

}  // namespace

// The invisible character that keeps the characters of a phrase together on one line.
constexpr QChar kWordJoiner(0x2060);

// Each test gets a fresh TestShop from init. Most tests then call open(), which makes a parentless
// window that cleanup deletes. The spies exist only after open(), so
// closeBoxHidesAndDropsChangesNotSet, which gets its window from a DialogKeeper, must not touch
// them.
class WalletSettingWindowTest final : public QObject {
    Q_OBJECT

private slots:
    // A new shop per test function, so wallet counts, the tax setting and the scripted draws never
    // carry over from one test to the next.
    void init();
    // Tears down in reverse dependency order: the spies, then the window they watch, then the shop
    // the window refers to.
    void cleanup();

    void window();
    void instructionBreaksBetweenPhrases();
    void countBoxes_data();
    void countBoxes();
    void pictureBoxes_data();
    void pictureBoxes();
    void buttons();
    void clicksCycle_data();
    void clicksCycle();
    void countsStayInTheWindowUntilSet();
    void allKindsThenSet();
    void clearThenSet();
    void warning_data();
    void warning();
    void warningTakesTheWindowsScale();
    void totalAtTheCheapestPassesSilently_data();
    void totalAtTheCheapestPassesSilently();
    void helpKeepsTheQuestion();
    void closeBoxHidesAndDropsChangesNotSet();
    void warningDismissedMeansCancel_data();
    void warningDismissedMeansCancel();

private:
    ui::WalletSettingWindow& open();
    // Finds any descendant by object name; an unknown name gives null, which click passes on
    // unchecked.
    QWidget* control(const QString& name) const { return m_window->findChild<QWidget*>(name); }
    void click(const QString& name) {
        // The click lands at (5, 5) in the control's own coordinates, not at its centre.
        QTest::mouseClick(control(name), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Each click advances that kind's count by one step. For example, clickCoin(6, 3) takes the
    // 1-yen box from 0 to 3.
    void clickCoin(int k, int times = 1) {
        for (int i = 0; i < times; ++i) {
            click(QStringLiteral("coinPicture(%1)").arg(k));
        }
    }
    // Reads the count box of kind k (1 = 500 yen … 6 = 1 yen) as text, so the tests compare exact
    // strings such as "10" or "0".
    QString count(int k) const {
        return m_window->findChild<QLineEdit*>(QStringLiteral("countBox(%1)").arg(k))->text();
    }
    // What the shop's wallet holds now, in kWalletKinds order, which gives the same index-per-kind
    // layout as Counts.
    Counts walletCounts() const;
    // The counts the current question started with, taken from money() and not from the wallet;
    // allKindsThenSet expects both to match after 設定.
    Counts startCounts() const;

    // Owns the shop and the owner widget the windows refer to; reset last in cleanup.
    std::unique_ptr<TestShop> m_host;
    // Guarded pointer: it becomes null if the window is deleted elsewhere, which lets
    // closeBoxHidesAndDropsChangesNotSet prove that closing does not delete.
    QPointer<ui::WalletSettingWindow> m_window;
    std::unique_ptr<QSignalSpy> m_walletCannotBuy;  // the shop window shows かえない
    // Records helpRequested emissions; helpKeepsTheQuestion reads the first argument of the first
    // emission as an int.
    std::unique_ptr<QSignalSpy> m_helpRequested;
};

void WalletSettingWindowTest::init() {
    m_host = std::make_unique<TestShop>();
}

// Spies go first, while the window they watch still exists. Deleting through data() is a no-op
// when the pointer is null, as it is after a test hands the window to the keeper.
void WalletSettingWindowTest::cleanup() {
    m_walletCannotBuy.reset();
    m_helpRequested.reset();
    delete m_window.data();  // it has no owner
    m_host.reset();
}

// Spies are attached before show(), so a signal emitted while the window opens is still counted. A
// window that never gets exposed only produces a warning, and the test goes on.
ui::WalletSettingWindow& WalletSettingWindowTest::open() {
    m_window = new ui::WalletSettingWindow(m_host->shop());
    m_walletCannotBuy =
        std::make_unique<QSignalSpy>(m_window.data(), &ui::WalletSettingWindow::walletCannotBuy);
    m_helpRequested =
        std::make_unique<QSignalSpy>(m_window.data(), &ui::WalletSettingWindow::helpRequested);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window)) {
        qWarning("the wallet setting window was not exposed");
    }
    return *m_window;
}

Counts WalletSettingWindowTest::walletCounts() const {
    Counts counts{};
    for (std::size_t i = 0; i < shop::kWalletKinds.size(); ++i) {
        counts[i] = m_host->shop().wallet().count(shop::kWalletKinds[i]);
    }
    return counts;
}

Counts WalletSettingWindowTest::startCounts() const {
    Counts counts{};
    for (std::size_t i = 0; i < shop::kWalletKinds.size(); ++i) {
        counts[i] = m_host->shop().money().startCount(shop::kWalletKinds[i]);
    }
    return counts;
}

// The design's caption and size are checked in designs_test; this test checks only what the window
// itself adds.
void WalletSettingWindowTest::window() {
    ui::WalletSettingWindow& setting = open();
    // Caption, size and frame are the design's (checked with every design). No owner: it has
    // its own place in the taskbar.
    QCOMPARE(setting.objectName(), QStringLiteral("walletSettingWindow"));
    QCOMPARE(setting.parentWidget(), nullptr);
    QCOMPARE(setting.windowType(), Qt::Window);
    QVERIFY(!setting.isModal());

    auto* label = m_window->findChild<QLabel*>(QStringLiteral("instructionLabel"));
    // The label sits inside the instruction frame, not directly in the window.
    QCOMPARE(label->parentWidget(), control("instructionFrame"));
    // Two lines, each opening with a full-width space, and wrapped they fit the label.
    QTextDocument shown;
    // Rendering the label's HTML and dropping the word joiners compares only the readable
    // characters, whatever the markup; the two paragraphs come out separated by a newline.
    shown.setHtml(label->text());
    QCOMPARE(shown.toPlainText().remove(kWordJoiner),
             QStringLiteral("　所持金の設定をします。お金の画像をクリックすると枚数が増えます。\n"
                            "　全ての枚数を０枚にすると初期設定のランダム所持金に戻ります。"));
    QVERIFY(label->wordWrap());
    // The height the wrapped text needs at the label's current width must not exceed the height it
    // has; on failure the needed height is printed.
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
             qPrintable(QString::number(label->heightForWidth(label->width()))));
    QVERIFY(label->autoFillBackground());
}

// Each line of the instruction ends between phrases: "クリックすると", "ランダム所持金に" stay
// whole, and the four lines still fit the label.
void WalletSettingWindowTest::instructionBreaksBetweenPhrases() {
    // Lays the label's HTML out again with no margin, the label's font and its contents width, to
    // see where the lines break.
    auto* label = open().findChild<QLabel*>(QStringLiteral("instructionLabel"));
    QTextDocument shown;
    shown.setDocumentMargin(0);
    shown.setDefaultFont(label->font());
    shown.setHtml(label->text());
    shown.setTextWidth(label->contentsRect().width());
    QVERIFY2(shown.size().height() <= label->contentsRect().height(),
             qPrintable(QString::number(shown.size().height())));
    int lines = 0;
    // For each paragraph, the phrase ends are summed in QString units (UTF-16), so they match
    // layout offsets. For example, phrases 5 and 3 characters long give ends 5 and 8.
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
        const QString plain = block.text().remove(kWordJoiner);
        const std::string text = plain.toStdString();
        QList<int> phraseEnds;
        int end = 0;
        for (const std::string_view phrase : shop::phrasesOf(text)) {
            end += int(QString::fromUtf8(phrase.data(), qsizetype(phrase.size())).size());
            phraseEnds << end;
        }
        const QTextLayout* layout = block.layout();
        lines += layout->lineCount();
        // Every line after the first must start at a phrase end. textStart counts word joiners, so
        // they are removed from the prefix before it is measured.
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int start =
                int(block.text().left(layout->lineAt(i).textStart()).remove(kWordJoiner).size());
            QVERIFY2(phraseEnds.contains(start),
                     qPrintable(plain.left(start) + QStringLiteral(" / ") + plain.mid(start)));
        }
    }
    // More than two lines across the two paragraphs means at least one wrapped line, so the loop
    // above really checked a break.
    QVERIFY(lines > 2);  // the lines do wrap: the check above has breaks to look at
}

// k is the kind number used in control names: 1 for 500 yen up to 6 for 1 yen.
void WalletSettingWindowTest::countBoxes_data() {
    QTest::addColumn<int>("k");
    QTest::newRow("500") << 1;
    QTest::newRow("100") << 2;
    QTest::newRow("50") << 3;
    QTest::newRow("10") << 4;
    QTest::newRow("5") << 5;
    QTest::newRow("1") << 6;
}

void WalletSettingWindowTest::countBoxes() {
    QFETCH(int, k);
    open();
    auto* box = m_window->findChild<QLineEdit*>(QStringLiteral("countBox(%1)").arg(k));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("0"));
    QVERIFY(box->isReadOnly());
    QVERIFY(box->hasFrame());
    QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // The counts are drawn in a 21-pixel font, fixed in pixels and not in points.
    QCOMPARE(box->font().pixelSize(), 21);
}

void WalletSettingWindowTest::pictureBoxes_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QRect>("pixels");  // the picture plus a one-pixel border
    // Rectangles are in the window's coordinates at the design's scale, with the border included,
    // as the column's note says.
    QTest::newRow("500") << 1 << QRect(8, 80, 72, 73);
    QTest::newRow("100") << 2 << QRect(8, 184, 55, 51);
    QTest::newRow("50") << 3 << QRect(8, 256, 50, 51);
    QTest::newRow("10") << 4 << QRect(8, 328, 57, 57);
    QTest::newRow("5") << 5 << QRect(168, 96, 49, 50);
    QTest::newRow("1") << 6 << QRect(168, 192, 47, 49);
}

void WalletSettingWindowTest::pictureBoxes() {
    QFETCH(int, k);
    QFETCH(QRect, pixels);
    open();
    auto* box =
        m_window->findChild<design::ClickablePicture*>(QStringLiteral("coinPicture(%1)").arg(k));
    QVERIFY(box);
    QCOMPARE(box->geometry(), pixels);
    // Each picture shows the Money-role picture whose number equals the kind number.
    QVERIFY(box->picture() == (design::PictureId{design::Role::Money, k}));
}

void WalletSettingWindowTest::buttons() {
    open();
    const auto button = [&](const char* name) {
        return m_window->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    QCOMPARE(button("allKindsButton")->text(), QStringLiteral("全種"));
    QCOMPARE(button("clearButton")->text(), QStringLiteral("クリア"));
    QCOMPARE(button("setButton")->text(), QStringLiteral("設定"));
    // Tab order 設定, クリア, 全種 as numbered in the design.
    QCOMPARE(button("setButton")->nextInFocusChain(), button("clearButton"));
    QCOMPARE(button("clearButton")->nextInFocusChain(), button("allKindsButton"));
    // 全種 lies on top of the frame, the frame above クリア.
    const QObjectList& children = m_window->children();
    QVERIFY(children.indexOf(button("allKindsButton")) >
            children.indexOf(control("instructionFrame")));
    QVERIFY(children.indexOf(control("instructionFrame")) >
            children.indexOf(button("clearButton")));
}

// Each list is the count after each successive click. The 500, 50 and 5 yen counts wrap to 0 after
// 2; the others wrap after 10. The 50-yen row clicks once more to show that counting starts again
// at 1.
void WalletSettingWindowTest::clicksCycle_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QStringList>("counts");  // after each click
    QTest::newRow("500") << 1 << QStringList{"1", "2", "0"};
    QTest::newRow("100") << 2
                         << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "0"};
    QTest::newRow("50") << 3 << QStringList{"1", "2", "0", "1"};
    QTest::newRow("10") << 4 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "0"};
    QTest::newRow("5") << 5 << QStringList{"1", "2", "0"};
    QTest::newRow("1") << 6 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "0"};
}

// Besides the clicked kind's value, every other box must stay at 0 after each click.
void WalletSettingWindowTest::clicksCycle() {
    QFETCH(int, k);
    QFETCH(QStringList, counts);
    open();
    for (const QString& expected : counts) {
        clickCoin(k);
        QCOMPARE(count(k), expected);
        // Only the clicked kind counts up.
        for (int other = 1; other <= 6; ++other) {
            if (other != k) {
                QCOMPARE(count(other), QStringLiteral("0"));
            }
        }
    }
}

// Coin clicks, 全種 and クリア without 設定 must leave the dealt wallet {0, 2, 0, 3, 0, 0} untouched and
// the deal still random.
void WalletSettingWindowTest::countsStayInTheWindowUntilSet() {
    m_host->dealWallet({0, 2, 0, 3, 0, 0});
    open();
    clickCoin(1);
    click(QStringLiteral("allKindsButton"));
    click(QStringLiteral("clearButton"));
    clickCoin(6, 3);
    QCOMPARE(walletCounts(), (Counts{0, 2, 0, 3, 0, 0}));
    QCOMPARE(m_host->shop().state().dealFromSetting, false);
}

void WalletSettingWindowTest::allKindsThenSet() {
    m_host->dealWallet({1, 0, 0, 0, 0, 9});
    open();
    ModalWatcher watcher;
    click(QStringLiteral("allKindsButton"));
    for (int k = 1; k <= 6; ++k) {
        // 全種 gives 1, 4, 1, 4, 1, 4. The leading "-" shifts the string so that position k holds
        // kind k's count; for example, mid(2, 1) is "4".
        QCOMPARE(count(k), QStringLiteral("-141414").mid(k, 1));
    }
    click(QStringLiteral("setButton"));
    // No warning box, because 999 yen is above the cheapest price.
    QCOMPARE(watcher.sightings().size(), std::size_t{0});
    QCOMPARE(m_host->shop().state().dealFromSetting, true);
    QVERIFY(m_window->isHidden());
    QCOMPARE(walletCounts(), (Counts{1, 4, 1, 4, 1, 4}));
    QCOMPARE(startCounts(), (Counts{1, 4, 1, 4, 1, 4}));
    // 1×500 + 4×100 + 1×50 + 4×10 + 1×5 + 4×1 = 500 + 400 + 50 + 40 + 5 + 4 = 999.
    QCOMPARE(m_host->shop().walletTotal(), 999);
    QCOMPARE(m_walletCannotBuy->count(), 0);
    // The child now holds the set wallet; the money held shown by the explanation follows.
    QCOMPARE(m_host->shop().state().questionStartTotal, 999);
}

// All counts at 0 under 設定 turn the set wallet off again: the deal goes back to random, and the
// window emits walletCannotBuy once without showing a box.
void WalletSettingWindowTest::clearThenSet() {
    m_host->dealWallet({1, 2, 1, 2, 1, 2});
    open();
    ModalWatcher watcher;
    click(QStringLiteral("allKindsButton"));
    click(QStringLiteral("clearButton"));
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(count(k), QStringLiteral("0"));
    }
    click(QStringLiteral("setButton"));
    QCOMPARE(watcher.sightings().size(), std::size_t{0});
    QCOMPARE(m_host->shop().state().dealFromSetting, false);
    QCOMPARE(m_walletCannotBuy->count(), 1);
    QVERIFY(m_window->isHidden());
    // The wallet is emptied; it is not refilled from the dealt {1, 2, 1, 2, 1, 2}.
    QCOMPARE(walletCounts(), (Counts{}));
}

// answer is the button pressed on the warning; staysOpen is whether the setting window is still
// visible after it.
void WalletSettingWindowTest::warning_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("OK keeps the setting") << QMessageBox::Ok << false;
    QTest::newRow("Cancel leaves the window open") << QMessageBox::Cancel << true;
}

void WalletSettingWindowTest::warning() {
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, staysOpen);
    open();
    clickCoin(3);  // one 50-yen coin: 50 yen, below the cheapest 63
    // The watcher is given the answer for the box that 設定 opens.
    ModalWatcher watcher({answer});
    click(QStringLiteral("setButton"));

    QCOMPARE(watcher.sightings().size(), std::size_t{1});
    const ModalWatcher::Sighting& box = watcher.sightings().front();
    QCOMPARE(box.text, kWarning);
    QCOMPARE(box.title, QStringLiteral("設定金額チェック"));
    // OK, Cancel and Help, with OK as default and the whole application blocked while the box is
    // up.
    QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Help);
    QCOMPARE(box.defaultButton, QMessageBox::Ok);
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QCOMPARE(m_window->isVisible(), staysOpen);
    // The setting is in force whatever the answer.
    QCOMPARE(walletCounts(), (Counts{0, 0, 1, 0, 0, 0}));
    QCOMPARE(m_host->shop().state().dealFromSetting, true);
    QCOMPARE(m_helpRequested->count(), 0);
    // 50 yen buys nothing: the shop offers かえない whatever the answer, so the child is not left
    // in a question that cannot end.
    QCOMPARE(m_walletCannotBuy->count(), 1);
}

// At scale 2 the box's text must use the UI font scaled by 2. The check at 541 guards against the
// test passing only because the scaled and unscaled sizes happen to be equal.
void WalletSettingWindowTest::warningTakesTheWindowsScale() {
    open();
    design::FormBuilder::rescale(m_window, 2.0);
    clickCoin(3);
    ModalWatcher watcher({QMessageBox::Ok});
    click(QStringLiteral("setButton"));
    QCOMPARE(watcher.sightings().size(), std::size_t{1});
    const int scaled = QFontInfo(design::DesignScaler::scaledUiFont(2.0)).pixelSize();
    QVERIFY(scaled > QFontInfo(QApplication::font()).pixelSize());
    QCOMPARE(watcher.sightings().front().textPixels, scaled);
}

void WalletSettingWindowTest::totalAtTheCheapestPassesSilently_data() {
    QTest::addColumn<bool>("tax");
    QTest::addColumn<Counts>("clicks");
    // 50 + 10 + 3 = 63 with the tax, and 50 + 10 = 60 without; each total is exactly the cheapest
    // price.
    QTest::newRow("63 with the tax") << true << Counts{0, 0, 1, 1, 0, 3};
    QTest::newRow("60 without") << false << Counts{0, 0, 1, 1, 0, 0};
}

void WalletSettingWindowTest::totalAtTheCheapestPassesSilently() {
    QFETCH(bool, tax);
    QFETCH(Counts, clicks);
    // The tax is set before the window opens, so 設定 compares against that cheapest price.
    m_host->shop().setTaxOn(tax);
    open();
    for (int k = 1; k <= 6; ++k) {
        // Counts start at 0 and stay below their wrap point, so each click count equals the
        // resulting count.
        clickCoin(k, clicks[k - 1]);
    }
    ModalWatcher watcher;
    click(QStringLiteral("setButton"));
    QCOMPARE(watcher.sightings().size(), std::size_t{0});
    QVERIFY(m_window->isHidden());
    QCOMPARE(m_walletCannotBuy->count(), 0);
}

void WalletSettingWindowTest::helpKeepsTheQuestion() {
    open();
    clickCoin(6);
    // The first box is answered with Help and the second with OK; two sightings show the box was
    // asked twice.
    ModalWatcher watcher({QMessageBox::Help, QMessageBox::Ok});
    click(QStringLiteral("setButton"));
    QCOMPARE(m_helpRequested->count(), 1);
    QCOMPARE(m_helpRequested->at(0).at(0).toInt(), 60);
    // The question is still asked after Help, and OK then answers it.
    QCOMPARE(watcher.sightings().size(), std::size_t{2});
    QCOMPARE(watcher.sightings()[1].text, kWarning);
    // Help does not even close the box: no box had closed before OK.
    QCOMPARE(watcher.sightings()[1].closedBefore, 0);
    QVERIFY(m_window->isHidden());
}

// Uses the window a DialogKeeper owns, so that hiding and reopening go through the keeper and
// reuse one window.
void WalletSettingWindowTest::closeBoxHidesAndDropsChangesNotSet() {
    ui::DialogKeeper dialogs(m_host->shop(), m_host->owner());
    dialogs.openWalletSetting();
    m_window = dialogs.walletSetting();
    QVERIFY(m_window && m_window->isVisible());
    click(QStringLiteral("allKindsButton"));
    // 設定 puts 1, 4, 1, 4, 1, 4 in force and hides the window.
    click(QStringLiteral("setButton"));
    clickCoin(1);  // 2 after 全種's 1; not yet set
    QVERIFY(!m_window->isVisible());
    // Reopening gives back the same object, still showing the unset 2.
    dialogs.openWalletSetting();
    QCOMPARE(dialogs.walletSetting(), m_window.data());
    QCOMPARE(count(1), QStringLiteral("2"));

    m_window->close();
    // Runs any pending deleteLater. If closing had scheduled a deletion, the guarded pointer would
    // be null at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window);
    QVERIFY(m_window->isHidden());
    // Closing does not undo the setting that was already made.
    QCOMPARE(m_host->shop().state().dealFromSetting, true);

    // Opened again it shows the counts in force, which a question dealt now gets; the change
    // that was never set is gone.
    dialogs.openWalletSetting();
    QCOMPARE(dialogs.walletSetting(), m_window.data());
    QVERIFY(m_window->isVisible());
    QCOMPARE(count(1), QStringLiteral("1"));
    QCOMPARE(count(2), QStringLiteral("4"));
    // A question dealt now takes the set counts, not a random wallet.
    m_host->shop().startQuestion();
    QCOMPARE(walletCounts(), (Counts{1, 4, 1, 4, 1, 4}));
    m_window = nullptr;  // the keeper deletes it
}

// Two ways to dismiss the box without pressing one of its buttons.
void WalletSettingWindowTest::warningDismissedMeansCancel_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Esc") << true;
    QTest::newRow("close box") << false;
}

// Dismissing the warning without an answer keeps the window open for the counts to be changed.
void WalletSettingWindowTest::warningDismissedMeansCancel() {
    QFETCH(bool, escape);
    open();
    clickCoin(3);  // 50 yen, below the cheapest 63
    int dismissed = 0;
    // The box runs its own event loop inside click(), so only a timer can reach it. Every 10 ms it
    // looks for an active message box and dismisses it.
    QTimer dismiss;
    dismiss.setInterval(10);
    connect(&dismiss, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        ++dismissed;
        if (escape) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            box->close();
        }
    });
    dismiss.start();
    click(QStringLiteral("setButton"));
    // Stopped once click() returns, so a box shown later would not be dismissed and counted.
    dismiss.stop();
    // Exactly one dismissal means no second box followed the first.
    QCOMPARE(dismissed, 1);
    QVERIFY(m_window->isVisible());
    // The window stays open as with Cancel, yet the setting is still in force, as in warning.
    QCOMPARE(m_host->shop().state().dealFromSetting, true);
}

// Creates the QApplication the widgets need and runs every private slot in order.
QTEST_MAIN(WalletSettingWindowTest)
#include "walletsettingwindow_test.moc"
