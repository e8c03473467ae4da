// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <QTest>

using Action = ui::CommandLine::Action;

// Checks how ui::CommandLine sorts an argument list into an action, and what its help, version and
// error texts contain; QtTest runs each private slot, and it runs actions once for each row that
// actions_data adds.
class CommandLineTest final : public QObject {
    Q_OBJECT
private slots:
    void actions_data();
    void actions();
    void helpListsEveryOptionInJapanese();
    void fullScreenIsAsked();
    void kioskIsAsked();
    void helpListsThePresetsAndTheirFiles();
    void versionNamesTheLicence();
    void errorNamesTheUnknownOption();
};

void CommandLineTest::actions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    // Each row gets the program name put in front, as argv would carry it, so a row lists only the
    // options; the action is stored as an int because the column is declared int, and actions()
    // casts wanted() the same way before comparing.
    const auto row = [](const char* name, QStringList arguments, Action action) {
        arguments.prepend(QStringLiteral("ruskapo"));
        QTest::newRow(name) << arguments << static_cast<int>(action);
    };
    row("nothing", {}, Action::Run);
    row("--help", {"--help"}, Action::ShowHelp);
    row("-h", {"-h"}, Action::ShowHelp);
    row("--version", {"--version"}, Action::ShowVersion);
    row("-v", {"-v"}, Action::ShowVersion);
    // The order of the options does not decide: help still wins when --version comes first.
    row("help wins over version", {"--version", "--help"}, Action::ShowHelp);
    row("unknown long option", {"--bogus"}, Action::Fail);
    row("unknown short option", {"-x"}, Action::Fail);
    // An unknown option outweighs help, so the whole list fails even though --help is present.
    row("unknown option beside help", {"--help", "--bogus"}, Action::Fail);
    // A bare word is not an option, yet it still fails: the command line takes no file names.
    row("a file name", {"shop.txt"}, Action::Fail);
    // The toolkit's own options are the toolkit's to read, with their values.
    row("toolkit platform", {"-platform", "offscreen"}, Action::Run);
    row("toolkit platform, two dashes", {"--platform", "xcb"}, Action::Run);
    row("toolkit display", {"-display", ":1"}, Action::Run);
    row("toolkit style and reverse", {"-style", "Fusion", "-reverse"}, Action::Run);
    // The same toolkit option that runs with a value fails when it is the last argument and has no
    // value.
    row("toolkit option without its value", {"-platform"}, Action::Fail);
    row("full screen", {"--fullscreen"}, Action::Run);
    row("full screen with a toolkit option", {"--fullscreen", "-platform", "xcb"}, Action::Run);
    row("kiosk", {"--kiosk"}, Action::Run);
    // Every preset option, each with a value, is accepted at this level; whether the values are
    // good is judged later by the preset reader.
    row("every preset",
        {"--step", "100", "--tax", "off", "--money-help", "on", "--wallet-total", "on", "--wallet",
         "0,3,1,5,1,4"},
        Action::Run);
    // A bad value is the preset reader's to report; the shop still opens.
    row("a bad preset value", {"--step", "30"}, Action::Run);
    // A preset option with no value at all fails here, unlike a bad value, which still runs.
    row("a preset option without its value", {"--step"}, Action::Fail);
}

void CommandLineTest::actions() {
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QCOMPARE(static_cast<int>(ui::CommandLine(arguments).wanted()), action);
}

// The lines are matched with their exact padding and trailing newline, so changing the column
// width of the help text breaks this test.
void CommandLineTest::helpListsEveryOptionInJapanese() {
    const QString help = ui::CommandLine({QStringLiteral("ruskapo")}).helpText();
    QVERIFY(help.startsWith(QStringLiteral("使い方: ruskapo [オプション]\n")));
    QVERIFY(help.contains(QStringLiteral("  -h, --help     この説明を表示して終了します。\n")));
    QVERIFY(help.contains(
        QStringLiteral("  -v, --version  バージョンとライセンスを表示して終了します。\n")));
    QVERIFY(help.contains(QStringLiteral("  --fullscreen   画面いっぱいに表示して始めます")));
    // The toolkit's options are accepted but not offered.
    QVERIFY(!help.contains(QStringLiteral("platform")));
}

// The single-dash spelling -fullscreen also asks for full screen; with neither spelling it stays
// off.
void CommandLineTest::fullScreenIsAsked() {
    QVERIFY(!ui::CommandLine({QStringLiteral("ruskapo")}).fullScreen());
    QVERIFY(
        ui::CommandLine({QStringLiteral("ruskapo"), QStringLiteral("--fullscreen")}).fullScreen());
    QVERIFY(
        ui::CommandLine({QStringLiteral("ruskapo"), QStringLiteral("-fullscreen")}).fullScreen());
}

void CommandLineTest::kioskIsAsked() {
    // Full screen alone does not turn on kiosk; only --kiosk does.
    QVERIFY(!ui::CommandLine({QStringLiteral("ruskapo"), QStringLiteral("--fullscreen")}).kiosk());
    QVERIFY(ui::CommandLine({QStringLiteral("ruskapo"), QStringLiteral("--kiosk")}).kiosk());
}

// Each preset option with its value form, both configuration file paths and the quitting key
// combination must appear in the help; QVERIFY2 names the line that is missing.
void CommandLineTest::helpListsThePresetsAndTheirFiles() {
    const QString help = ui::CommandLine({QStringLiteral("ruskapo")}).helpText();
    for (const char* line : {"  --step <10|100>  ", "  --tax <on|off>  ",
                             "  --money-help <on|off>  ", "  --wallet-total <on|off>  ",
                             "  --wallet <n,n,n,n,n,n>  ", "  /etc/xdg/ruskapo/ruskapo.conf",
                             "  ~/.config/ruskapo/ruskapo.conf", "Ctrl+Alt+Shift+Q"}) {
        QVERIFY2(help.contains(QString::fromUtf8(line)), line);
    }
}

void CommandLineTest::versionNamesTheLicence() {
    const QString version = ui::CommandLine({QStringLiteral("ruskapo")}).versionText();
    // RUSKAPO_VERSION comes from the build, so the first line follows whatever version is being
    // built.
    QVERIFY(version.startsWith(QStringLiteral("ルスカポ %1\n").arg(RUSKAPO_VERSION)));
    QVERIFY(version.contains(QStringLiteral("GPL-3.0-or-later")));
}

void CommandLineTest::errorNamesTheUnknownOption() {
    // For the unknown long option both lines of the error are compared whole; for the short option
    // only the first line is checked.
    QCOMPARE(ui::CommandLine({QStringLiteral("ruskapo"), QStringLiteral("--bogus")}).errorText(),
             QStringLiteral("ruskapo: 知らないオプションです: --bogus\n"
                            "使えるオプションは「ruskapo --help」で表示できます。\n"));
    QVERIFY(ui::CommandLine({QStringLiteral("ruskapo"), QStringLiteral("-x")})
                .errorText()
                .startsWith(QStringLiteral("ruskapo: 知らないオプションです: -x\n")));
}

// QTEST_GUILESS_MAIN runs the slots without a GUI application, and the .moc include provides the
// Q_OBJECT code for a class declared inside a .cpp file.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
