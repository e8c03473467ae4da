// SPDX-License-Identifier: GPL-3.0-or-later
#include "runrecordwindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "runrecordtable.h"
#include "scriptedrandom.h"
#include "shop/clock.h"
#include "shop/shop.h"

namespace {

// A minute passes between two looks at the clock.
class MinuteClock final : public shop::Clock {
public:
    std::chrono::system_clock::time_point now() override {
        // Each look first adds a minute, so the n-th call returns the start plus n minutes.
        m_now += std::chrono::minutes(1);
        return m_now;
    }

private:
    // started() must use the same starting second as this.
    std::chrono::system_clock::time_point m_now{std::chrono::seconds(1'800'000'000)};
};

// Reads CSV text back as a spreadsheet would: quoted fields may hold commas, doubled quotes and
// line breaks; records end with CR LF.
QList<QStringList> readCsv(const QString& text) {
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote. Commas and line breaks there
            // stay in the field.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

// A short run: one question paid too little and then right, one paid with nothing and left with
// かえない, one open.
class PlayedShop {
public:
    // m_random and m_clock are declared before m_shop, so both exist before the shop takes them.
    PlayedShop() : m_shop(m_random, m_clock) {
        m_shop.applyPresets({.taxOn = false, .wallet = shop::KindCounts{0, 2, 10, 2, 10, 2, 10}});
        // Draws are queued before each startQuestion, which consumes them.
        m_random.add({0.15, 0.0, 0.05, 0.0, 0.5, 0.0});  // ケーキ 120, ジュース 100, ほん 380
        m_shop.startQuestion();
        m_shop.choose(0);
        m_shop.putInTray(shop::MoneyKind::coin100);
        // One 100-yen coin for a price of 120 is paid too little. The two 10-yen coins added next
        // make the second payment right.
        m_shop.pay();
        m_shop.noteHelpOpened(shop::HelpWindow::explanation);
        m_shop.putInTray(shop::MoneyKind::coin10);
        m_shop.putInTray(shop::MoneyKind::coin10);
        m_shop.pay();
        m_random.add({0.35, 0.0, 0.05, 0.0, 0.0, 0.0});  // けしごむ 60, ジュース 100, くつした 900
        m_shop.startQuestion();
        // The hint is noted before a goods is chosen, and this question's row shows it in its own
        // column.
        m_shop.noteHelpOpened(shop::HelpWindow::hint);
        m_shop.choose(0);
        m_shop.pay();  // nothing put out
        m_random.add({0.05, 0.0, 0.05, 0.0, 0.0, 0.0});
        // Starting the third question leaves the second one unbought and the third one open, as
        // the expected rows show.
        m_shop.startQuestion();
    }
    const shop::RunRecord& record() const { return m_shop.record(); }

private:
    shop::ScriptedRandom m_random;
    MinuteClock m_clock;
    shop::Shop m_shop;
};

// started(n) is the clock's n-th reading, formatted in local time as the rows show it.
QString started(int minutes) {
    return QDateTime::fromSecsSinceEpoch(1'800'000'000 + 60 * minutes)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

class RunRecordWindowTest final : public QObject {
    Q_OBJECT
private slots:
    void rowsTellEachQuestion();
    void windowShowsNewestFirstWithTheTotals();
    void csvLineQuotesWhatNeedsIt_data();
    void csvLineQuotesWhatNeedsIt();
    void savedFileReadsBackAsTheTable();
    void aPlaceThatCannotBeWrittenLeavesNoFile_data();
    void aPlaceThatCannotBeWrittenLeavesNoFile();
    void anEmptyRecordHasNothingToSave();
};

void RunRecordWindowTest::rowsTellEachQuestion() {
    const PlayedShop played;
    const QList<QStringList> rows = ui::runRecordRows(played.record());
    const QList<QStringList> expected{
        {"1", started(1), "ケーキ", "120", "ジュース", "100", "ほん", "380", "0", "ケーキ", "120",
         "100円（100円玉×1）たりない → 120円（100円玉×1・10円玉×2）正しい", "0", "買えた", "0", "1",
         "0"},
        {"2", started(2), "けしごむ", "60", "ジュース", "100", "くつした", "900", "0", "けしごむ",
         "60", "0円（なし）たりない", "", "かえない（買わずに次へ）", "1", "0", "0"},
        {"3", started(3), "ジュース", "100", "ジュース", "100", "くつした", "900", "0", "", "", "",
         "", "とちゅう", "0", "0", "0"},
    };
    QCOMPARE(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i], expected[i]);
        // Every row has as many fields as the header, whether it is finished, unbought or open.
        QCOMPARE(rows[i].size(), ui::runRecordHeader().size());
    }
    // Three questions, none paid right at the first try, two paid too little and none too much.
    QCOMPARE(ui::runRecordTotals(played.record()),
             QStringLiteral("問題 3　1回目で正しく払えた 0　たりない支払い 2　多すぎる支払い 0"));
}

void RunRecordWindowTest::windowShowsNewestFirstWithTheTotals() {
    const PlayedShop played;
    ui::RunRecordWindow window(played.record(), nullptr);
    window.showRecord();
    const QTableWidget* table = window.table();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), ui::runRecordHeader().size());
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("番号"));
    const QList<QStringList> rows = ui::runRecordRows(played.record());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            // Table row r holds record row 2 - r, so the newest question is on top.
            QCOMPARE(table->item(row, column)->text(), rows[2 - row][column]);
        }
    }
    QCOMPARE(window.totals()->text(), ui::runRecordTotals(played.record()));
}

void RunRecordWindowTest::csvLineQuotesWhatNeedsIt_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain Japanese") << QStringList{"ケーキ", "120", "かえない（買わずに次へ）"}
                                    << QStringLiteral("ケーキ,120,かえない（買わずに次へ）");
    QTest::newRow("a comma") << QStringList{"ケーキ, いちご", "120"}
                             << QStringLiteral("\"ケーキ, いちご\",120");
    QTest::newRow("quotes") << QStringList{"\"ほん\"の ほん", "380"}
                            << QStringLiteral("\"\"\"ほん\"\"の ほん\",380");
    QTest::newRow("a line break") << QStringList{"1行目\n2行目", ""}
                                  << QStringLiteral("\"1行目\n2行目\",");
    // Three empty fields give two commas and no quotes.
    QTest::newRow("empty fields") << QStringList{"", "", ""} << QStringLiteral(",,");
}

void RunRecordWindowTest::csvLineQuotesWhatNeedsIt() {
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    QCOMPARE(ui::csvLine(fields), line);
    // And a spreadsheet reads the fields back as they were.
    QCOMPARE(readCsv(line + QStringLiteral("\r\n")), QList<QStringList>{fields});
}

void RunRecordWindowTest::savedFileReadsBackAsTheTable() {
    const PlayedShop played;
    ui::RunRecordWindow window(played.record(), nullptr);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("きろく 1年2組.csv"));
    // saveTo returns an empty string on success, and the status line names the saved path.
    QCOMPARE(window.saveTo(path), QString());
    QVERIFY(window.status()->text().contains(path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A byte order mark first, so that a spreadsheet takes the file for UTF-8.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // mid(3) skips the three-byte mark before decoding.
    const QString text = QString::fromUtf8(bytes.mid(3));
    // The last record also ends with CR LF, or readCsv would drop it.
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    QList<QStringList> expected{ui::runRecordHeader()};
    expected << ui::runRecordRows(played.record());
    QCOMPARE(readCsv(text), expected);
    // Only the file itself: nothing was left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("きろく 1年2組.csv")});
}

// Tests run as root write anywhere whatever the permission bits: a folder that does not exist and
// a file standing where a folder should be make places that cannot be written.
void RunRecordWindowTest::aPlaceThatCannotBeWrittenLeavesNoFile_data() {
    QTest::addColumn<QString>("place");
    // Each place fails in a different way: a missing folder, a plain file used as a folder, and a
    // folder standing at the file's own path.
    QTest::newRow("a folder that vanished") << QStringLiteral("gone/きろく.csv");
    QTest::newRow("a file in place of a folder") << QStringLiteral("notes.txt/きろく.csv");
    QTest::newRow("a folder in place of the file") << QStringLiteral("folder.csv");
}

void RunRecordWindowTest::aPlaceThatCannotBeWrittenLeavesNoFile() {
    QFETCH(QString, place);
    const PlayedShop played;
    ui::RunRecordWindow window(played.record(), nullptr);
    window.showRecord();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        QFile notes(folder.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("memo\n");
    }
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.csv")));
    // The folder's listing is taken before saving, so a failed save can be shown to leave nothing
    // behind, not even a temporary file.
    const QStringList before =
        QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const QList<QStringList> rowsBefore = ui::runRecordRows(played.record());

    const QString path = folder.filePath(place);
    const QString message = window.saveTo(path);
    // The message starts with the failure line, then the path, and says the record is kept.
    QVERIFY(message.startsWith(QStringLiteral("きろくを保存できませんでした。\n") + path + u'\n'));
    QVERIFY(message.contains(QStringLiteral("きろくはそのまま残っています。")));
    QCOMPARE(window.status()->text(), QStringLiteral("保存できませんでした。"));
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             before);
    // The folder standing at the file's path must stay empty.
    QCOMPARE(QDir(folder.filePath(QStringLiteral("folder.csv")))
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{});
    // The record and the window are as they were.
    QCOMPARE(ui::runRecordRows(played.record()), rowsBefore);
    QCOMPARE(window.table()->rowCount(), 3);
}

void RunRecordWindowTest::anEmptyRecordHasNothingToSave() {
    const shop::RunRecord empty;
    ui::RunRecordWindow window(empty, nullptr);
    window.showRecord();
    QCOMPARE(window.table()->rowCount(), 0);
    const auto buttons = window.findChildren<QPushButton*>();
    // The save button is found by its caption starting with "CSV".
    const auto save = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* button) {
        return button->text().startsWith(QStringLiteral("CSV"));
    });
    QVERIFY(save != buttons.end());
    // With nothing recorded, saving is disabled, and all totals read 0.
    QVERIFY(!(*save)->isEnabled());
    QCOMPARE(window.totals()->text(),
             QStringLiteral("問題 0　1回目で正しく払えた 0　たりない支払い 0　多すぎる支払い 0"));
}

QTEST_MAIN(RunRecordWindowTest)
#include "runrecordwindow_test.moc"
