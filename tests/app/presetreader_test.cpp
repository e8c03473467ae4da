// SPDX-License-Identifier: GPL-3.0-or-later
#include "presetreader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "commandline.h"

// Lets shop::Presets serve as a column type in the data-driven test.
Q_DECLARE_METATYPE(shop::Presets)

namespace {

// A file's text, or none: no file at all.
struct FileText {
    // When exists is false, no file is written at all; a file that exists with empty text is a
    // separate case.
    bool exists = false;
    QByteArray text;
};

FileText file(const char* text) {
    return {true, QByteArray(text)};
}

// Builds the expected Presets in field order; the wallet defaults to value-initialised counts.
shop::Presets presets(std::int16_t step, bool tax, bool moneyHelp, bool walletTotal,
                      shop::KindCounts wallet = {}) {
    return {step, tax, moneyHelp, walletTotal, wallet};
}

// A default-constructed Presets, which is what the reader gives with no files and no options; rows
// compare against it wherever every value should be the default.
const shop::Presets kDesigned{};

}  // namespace

class PresetReaderTest final : public QObject {
    Q_OBJECT
private slots:
    void sources_data();
    void sources();
    void aFolderInPlaceOfTheFileIsReportedAndSkipped();
    void theStandardFilesFollowTheXdgOrder();
    void theFilesAreNeverWritten();
    void aWalletBelowTheCheapestPriceIsReported_data();
    void aWalletBelowTheCheapestPriceIsReported();
};

void PresetReaderTest::sources_data() {
    QTest::addColumn<FileText>("system");
    QTest::addColumn<FileText>("user");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<shop::Presets>("expected");
    // %s and %u stand for the system's and the user's file.
    QTest::addColumn<QStringList>("warnings");

    const FileText none;
    // KindCounts holds seven entries against the six of the text form; the first entry stays 0 in
    // every expectation.
    const shop::KindCounts wallet{0, 0, 3, 1, 5, 1, 4};

    QTest::newRow("no files, no options: the designed start")
        << none << none << QStringList{} << kDesigned << QStringList{};
    // Files that exist but are empty leave the designed start and raise no warning.
    QTest::newRow("empty files") << file("") << file("") << QStringList{} << kDesigned
                                 << QStringList{};
    QTest::newRow("every key in the system's file")
        << file("step=100\ntax=off\nmoney-help=on\nwallet-total=on\nwallet=0,3,1,5,1,4\n") << none
        << QStringList{} << presets(100, false, true, true, wallet) << QStringList{};
    // The reader tolerates a comment line, a [General] heading, spaces around =, upper-case OFF,
    // and a quoted wallet with spaces after the commas.
    QTest::newRow("every key in the user's file, with comments and a [General] heading")
        << none
        << file(
               "; for Hana\n[General]\nstep = 100\ntax = OFF\nmoney-help=on\nwallet-total=on\n"
               "wallet=\"0, 3, 1, 5, 1, 4\"\n")
        << QStringList{} << presets(100, false, true, true, wallet) << QStringList{};
    QTest::newRow("every key on the command line")
        << none << none
        << QStringList{"--step",         "100", "--tax",    "off",        "--money-help", "on",
                       "--wallet-total", "on",  "--wallet", "0,3,1,5,1,4"}
        << presets(100, false, true, true, wallet) << QStringList{};
    // Later sources override key by key: step 10 and money-help come from the user's file, and tax
    // off is kept from the system's file.
    QTest::newRow("the user's file over the system's")
        << file("step=100\ntax=off\n") << file("step=10\nmoney-help=on\n") << QStringList{}
        << presets(10, false, true, false) << QStringList{};
    // Traced: step 100 comes from the system's file, the command line's tax on overrides the
    // user's off, and its wallet of zeros replaces the user's 2,0,0,0,0,0.
    QTest::newRow("the command line over the user's file")
        << file("step=100\n") << file("tax=off\nwallet=2,0,0,0,0,0\n")
        << QStringList{"--tax", "on", "--wallet", "0,0,0,0,0,0"} << presets(100, true, false, false)
        << QStringList{};
    QTest::newRow("the last of a repeated option")
        << none << none << QStringList{"--step", "100", "--step", "10"} << kDesigned
        << QStringList{};

    // With no lower source to fall back on, a bad value gives way to the designed default, and the
    // warning says so.
    QTest::newRow("a step the shop has not")
        << file("step=30\n") << none << QStringList{} << kDesigned
        << QStringList{"ruskapo: %s: step=30 は使えません（10 か 100）。既定の 10 を使います。"};
    // The fallback is the value from the source below, not the default: the user's step=1000 is
    // rejected, the system's 100 is kept, and the warning names the system's file.
    QTest::newRow("a bad value keeps the value of the file below")
        << file("step=100\n") << file("step=1000\n") << QStringList{}
        << presets(100, true, false, false)
        << QStringList{"ruskapo: %u: step=1000 は使えません（10 か 100）。%s の 100 を使います。"};
    QTest::newRow("a bad option keeps the value of the files")
        << none << file("tax=off\n") << QStringList{"--tax", "no"}
        << presets(10, false, false, false)
        << QStringList{
               "ruskapo: コマンドライン: --tax no は使えません（on か off）。%u の off "
               "を使います。"};
    // An empty value is rejected just as 1 and yes are; the three warnings are expected in the
    // order money-help, tax, wallet-total, not in the file's order.
    QTest::newRow("switches that are not on or off")
        << file("tax=1\nmoney-help=yes\nwallet-total=\n") << none << QStringList{} << kDesigned
        << QStringList{
               "ruskapo: %s: money-help=yes は使えません（on か off）。既定の off "
               "を使います。",
               "ruskapo: %s: tax=1 は使えません（on か off）。既定の on を使います。",
               "ruskapo: %s: wallet-total= は使えません（on か off）。既定の off "
               "を使います。"};
    // The rule text is placed inside every wallet warning below.
    const char* walletRule =
        "500,100,50,10,5,1円玉の枚数を6つ、コンマで区切って。500・50・5円は0〜2、ほかは0〜10";
    // One count over its coin's limit rejects the whole wallet, not just that count.
    QTest::newRow("a count over the coin's limit")
        << none << file("wallet=0,3,1,15,1,4\n") << QStringList{} << kDesigned
        << QStringList{QStringLiteral("ruskapo: %u: wallet=0,3,1,15,1,4 は使えません（%1）。既定の "
                                      "0,0,0,0,0,0（ランダム） を使います。")
                           .arg(QString::fromUtf8(walletRule))};
    QTest::newRow("three 500-yen coins")
        << none << none << QStringList{"--wallet", "3,0,0,0,0,0"} << kDesigned
        << QStringList{
               QStringLiteral("ruskapo: コマンドライン: --wallet 3,0,0,0,0,0 は使えません（%1）。"
                              "既定の 0,0,0,0,0,0（ランダム） を使います。")
                   .arg(QString::fromUtf8(walletRule))};
    // A letter, too few or too many counts, a sign, trailing junk, an empty count, a 0x prefix and
    // a count beyond int range must each reject the wallet whole.
    for (const char* bad :
         {"0,3,x,5,1,4", "0,3,1,5,1", "0,3,1,5,1,4,0", "-1,3,1,5,1,4", "+1,3,1,5,1,4",
          "0,3,1,5,1,4x", "0,,1,5,1,4", "0,3,1,5,1,0x4", "0,3,1,5,1,99999999999"}) {
        QTest::addRow("a wallet of %s", bad)
            << none << none << QStringList{"--wallet", bad} << kDesigned
            << QStringList{
                   QStringLiteral("ruskapo: コマンドライン: --wallet %1 は使えません（%2）。既定の "
                                  "0,0,0,0,0,0（ランダム） を使います。")
                       .arg(QString::fromLatin1(bad), QString::fromUtf8(walletRule))};
    }
    // A key under any heading other than General is reported with the heading as a prefix and is
    // not used, so the step stays at its default.
    QTest::newRow("an unknown key, and a key under a heading")
        << file("colour=red\n[shop]\nstep=100\n") << none << QStringList{} << kDesigned
        << QStringList{
               "ruskapo: %s: 知らない設定なので使いません: colour=red（使える設定は step, "
               "tax, money-help, wallet-total, wallet）。",
               "ruskapo: %s: 知らない設定なので使いません: shop/step=100（使える設定は "
               "step, tax, money-help, wallet-total, wallet）。"};
    // A line without = is dropped with no warning, and the good lines on either side of it still
    // count.
    QTest::newRow("a bad line leaves the good ones")
        << file("step=100\nstep2\ntax=off\n") << none << QStringList{}
        << presets(100, false, false, false) << QStringList{};
}

void PresetReaderTest::sources() {
    QFETCH(FileText, system);
    QFETCH(FileText, user);
    QFETCH(QStringList, options);
    QFETCH(shop::Presets, expected);
    QFETCH(QStringList, warnings);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString systemPath = folder.filePath(QStringLiteral("system.conf"));
    const QString userPath = folder.filePath(QStringLiteral("user.conf"));
    // Only the sources marked as existing are written; the others stay absent, and the rows expect
    // no warning for them.
    for (const auto& [path, text] : {std::pair{systemPath, system}, std::pair{userPath, user}}) {
        if (text.exists) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text.text);
        }
    }
    options.prepend(QStringLiteral("ruskapo"));
    const ui::CommandLine commandLine(options);
    // Preset values are taken only from a command line that was accepted, so the row's options
    // must run.
    QCOMPARE(static_cast<int>(commandLine.wanted()),
             static_cast<int>(ui::CommandLine::Action::Run));

    ui::PresetReader reader;
    // System file, then user file, then command line: this order of calls is what lets each later
    // source override the earlier ones.
    reader.readFile(systemPath);
    reader.readFile(userPath);
    reader.readCommandLine(commandLine.presetValues());

    const shop::Presets& got = reader.presets();
    QCOMPARE(got.priceStep, expected.priceStep);
    QCOMPARE(got.taxOn, expected.taxOn);
    QCOMPARE(got.moneyHelp, expected.moneyHelp);
    QCOMPARE(got.showWalletTotal, expected.showWalletTotal);
    for (const shop::MoneyKind kind : shop::kAllKinds) {
        QCOMPARE(got.wallet[kind], expected.wallet[kind]);
    }
    QStringList want;
    for (QString line : warnings) {
        // The %s and %u placeholders are replaced with the temporary paths, so the expected
        // warnings carry the real file names.
        want << line.replace(QStringLiteral("%s"), systemPath)
                    .replace(QStringLiteral("%u"), userPath);
    }
    QCOMPARE(reader.warnings(), want);
}

// Files that cannot be read are reported and skipped; the next source still counts. (Tests run
// as root read any file whatever its permission bits, so a folder stands in for such a file.)
void PresetReaderTest::aFolderInPlaceOfTheFileIsReportedAndSkipped() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString blocked = folder.filePath(QStringLiteral("ruskapo.conf"));
    QVERIFY(QDir().mkpath(blocked));
    ui::PresetReader reader;
    reader.readFile(blocked);
    // A missing file adds no warning, as the single expected warning shows.
    reader.readFile(folder.filePath(QStringLiteral("missing.conf")));
    // readCommandLine takes key and value pairs, with the keys written without dashes.
    reader.readCommandLine({{QStringLiteral("step"), QStringLiteral("100")}});
    // The command line still applies after the unreadable file.
    QCOMPARE(reader.presets().priceStep, 100);
    QCOMPARE(reader.warnings(),
             QStringList{QStringLiteral("ruskapo: %1: 読めないので、このファイルの設定は使いません"
                                        "（フォルダです）。")
                             .arg(blocked)});
}

void PresetReaderTest::theStandardFilesFollowTheXdgOrder() {
    // XDG_CONFIG_DIRS lists the strongest folder first, so standardFiles reverses it: /etc/xdg
    // comes first, /etc/school next, and the user's file last, so that later files, read later,
    // win.
    qputenv("XDG_CONFIG_HOME", "/home/hana/.config");
    qputenv("XDG_CONFIG_DIRS", "/etc/school:/etc/xdg");
    QCOMPARE(ui::PresetReader::standardFiles(),
             (QStringList{"/etc/xdg/ruskapo/ruskapo.conf", "/etc/school/ruskapo/ruskapo.conf",
                          "/home/hana/.config/ruskapo/ruskapo.conf"}));
    // Without XDG_CONFIG_DIRS, the XDG default /etc/xdg is the only system folder.
    qunsetenv("XDG_CONFIG_DIRS");
    QCOMPARE(
        ui::PresetReader::standardFiles(),
        (QStringList{"/etc/xdg/ruskapo/ruskapo.conf", "/home/hana/.config/ruskapo/ruskapo.conf"}));
    // Both variables are cleared, so the values set here do not reach later tests in the same
    // process.
    qunsetenv("XDG_CONFIG_HOME");
}

// The program reads the files and leaves them byte for byte as the adult wrote them.
void PresetReaderTest::theFilesAreNeverWritten() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("ruskapo.conf"));
    // The text holds a comment and an unknown key, both of which a settings writer could rewrite
    // or drop.
    const QByteArray text("# chosen by the teacher\nstep=100\nwallet=0,3,1,5,1,4\nbogus=1\n");
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    {
        // The reader is destroyed inside this scope, so anything it wrote when destroyed would
        // show in the comparison.
        ui::PresetReader reader;
        reader.readFile(path);
    }
    QFile in(path);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), text);
    // Hidden files are listed too, so a lock or backup file left beside the configuration would
    // fail the test.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("ruskapo.conf")});
}

void PresetReaderTest::aWalletBelowTheCheapestPriceIsReported_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("warning");  // empty: none
    // The random wallet is never checked against prices and gives no warning.
    QTest::newRow("the random wallet") << QStringList{} << QString();
    // A single 50-yen coin is below the cheapest taxed price of 63 yen at 10-yen steps.
    QTest::newRow("one 50-yen coin against 63 yen")
        << QStringList{"--wallet", "0,0,1,0,0,0"}
        << QStringLiteral(
               "ruskapo: 所持金（wallet=0,0,1,0,0,0）は 50円で、いちばん安い品物（63円）"
               "も買えません。問題が進まないときは「かえない」で次に進みます。");
    // 50 + 10 = 60 yen equals the cheapest price without tax, and an equal amount is enough, so
    // there is no warning.
    QTest::newRow("exactly the cheapest price without tax")
        << QStringList{"--wallet", "0,0,1,1,0,0", "--tax", "off"} << QString();
    // 50 + 5 × 10 = 100 yen covers the cheapest item at 10-yen steps, but not the 105 yen it costs
    // at 100-yen steps with tax on.
    QTest::newRow("enough at 10-yen steps, not at 100-yen steps")
        << QStringList{"--wallet", "0,0,1,5,0,0", "--step", "100"}
        << QStringLiteral(
               "ruskapo: 所持金（wallet=0,0,1,5,0,0）は 100円で、いちばん安い品物（105円）"
               "も買えません。問題が進まないときは「かえない」で次に進みます。");
}

// Only the command line is read before checkWallet, which adds at most one warning.
void PresetReaderTest::aWalletBelowTheCheapestPriceIsReported() {
    QFETCH(QStringList, options);
    QFETCH(QString, warning);
    options.prepend(QStringLiteral("ruskapo"));
    ui::PresetReader reader;
    reader.readCommandLine(ui::CommandLine(options).presetValues());
    reader.checkWallet();
    QCOMPARE(reader.warnings(), warning.isEmpty() ? QStringList{} : QStringList{warning});
}

QTEST_GUILESS_MAIN(PresetReaderTest)
#include "presetreader_test.moc"
