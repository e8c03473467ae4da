// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <algorithm>

namespace ui {
namespace {

// The toolkit's own options, taken by QApplication after this reading; listed so that they are not
// mistaken for unknown ones.
const char* const kToolkitOptionsWithValue[] = {"platform",
                                                "platformpluginpath",
                                                "platformtheme",
                                                "plugin",
                                                "qwindowgeometry",
                                                "qwindowicon",
                                                "qwindowtitle",
                                                "display",
                                                "geometry",
                                                "style",
                                                "stylesheet",
                                                "session",
                                                "qmljsdebugger",
                                                "name",
                                                "title"};
// The toolkit's switches, which take no value: they are registered without a value name, so the
// parser does not take the next argument as theirs.
const char* const kToolkitSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The settings an adult presets; an option's name is its key in the preset files.
const char* const kPresetKeys[] = {"step", "tax", "money-help", "wallet-total", "wallet"};

// The lines of one section of the help: each option's forms, padded to the section's widest.
QString optionLines(const QStringList& names, const QStringList& descriptions) {
    // The widest form in this section, so that every description starts in one column. For
    // example, "--step <10|100>" (15 characters) and "--tax <on|off>" (14) give a width of 15, and
    // the tax line gets one more space of padding.
    qsizetype width = 0;
    for (const QString& name : names) {
        width = std::max(width, name.size());
    }
    QString lines;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // A negative field width in arg() pads on the right, which left-aligns the forms. The loop
        // expects descriptions to have one entry per name; helpText fills both lists from the same
        // rows.
        lines += QStringLiteral("  %1  %2\n")
                     .arg(names[i], -static_cast<int>(width))
                     .arg(descriptions[i]);
    }
    return lines;
}

}  // namespace

// The parser is set up, used and read in this order: rows are built, every option is registered,
// the arguments are parsed, and then one action is chosen. The checks run as a chain, so a parse
// failure outranks a stray argument, which outranks --help, which outranks --version.
CommandLine::CommandLine(const QStringList& arguments) {
    // Rows 0 to 3 are read below by index (help, version, fullscreen, kiosk). A row inserted ahead
    // of them shifts those checks. The preset rows' long names must match kPresetKeys, because
    // presetValues looks them up by those names.
    m_options = {
        {QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("この説明を表示して終了します。")),
         {}},
        {QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                            QStringLiteral("バージョンとライセンスを表示して終了します。")),
         {}},
        {QCommandLineOption(
             QStringLiteral("fullscreen"),
             QStringLiteral("画面いっぱいに表示して始めます（F11 または Esc で戻ります）。")),
         {}},
        {QCommandLineOption(QStringLiteral("kiosk"),
                            QStringLiteral("画面いっぱいのまま、こどもが閉じたり抜けたりできない"
                                           "教室向けの表示で始めます。大人の設定メニューは"
                                           "隠れます。Ctrl+Alt+Shift+R できろくを開き、"
                                           "Ctrl+Alt+Shift+Q で終了します。")),
         {}},
        {QCommandLineOption(QStringLiteral("step"),
                            QStringLiteral("値段のきざみ: 10円きざみ (10) か 100円きざみ (100)。"
                                           "既定は 10。"),
                            QStringLiteral("value")),
         QStringLiteral("10|100"), true},
        {QCommandLineOption(QStringLiteral("tax"), QStringLiteral("消費税: on か off。既定は on。"),
                            QStringLiteral("value")),
         QStringLiteral("on|off"), true},
        {QCommandLineOption(QStringLiteral("money-help"),
                            QStringLiteral("お金ヘルプ: on か off。既定は off。"),
                            QStringLiteral("value")),
         QStringLiteral("on|off"), true},
        {QCommandLineOption(
             QStringLiteral("wallet-total"),
             QStringLiteral("もっているお金の合計を表示する: on か off。既定は off。"),
             QStringLiteral("value")),
         QStringLiteral("on|off"), true},
        {QCommandLineOption(
             QStringLiteral("wallet"),
             QStringLiteral("所持金: 500,100,50,10,5,1円玉の枚数（500・50・5円は0〜2まい、"
                            "ほかは0〜10まい）。すべて0ならランダム（既定）。例: 0,3,1,5,1,4"),
             QStringLiteral("value")),
         QStringLiteral("n,n,n,n,n,n"), true},
    };
    // Single-dash words are whole option names, as the toolkit's own options are written.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Every row is registered, including the preset ones; their values are read later by name in
    // presetValues.
    for (const Option& row : m_options) {
        m_parser.addOption(row.option);
    }
    // These get a value name so that "-platform xcb" takes "xcb" as the option's value. Otherwise
    // "xcb" would be left as a positional argument, and the command line would be refused.
    for (const char* name : kToolkitOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
    for (const char* name : kToolkitSwitches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }

    // When there are unknown names, only the first is shown. A one-letter name gets "-" and a
    // longer one "--". Because single-dash words parse as long options, "-foo" is reported as
    // "--foo". Other failures, such as a missing value, quote the parser's own text.
    if (!m_parser.parse(arguments)) {
        m_action = Action::Fail;
        const QStringList unknown = m_parser.unknownOptionNames();
        m_error = unknown.isEmpty()
                      ? QStringLiteral("オプションの指定が正しくありません（%1）。")
                            .arg(m_parser.errorText())
                      : QStringLiteral("知らないオプションです: %1")
                            .arg(unknown.first().size() == 1 ? "-" + unknown.first()
                                                             : "--" + unknown.first());
    } else if (!m_parser.positionalArguments().isEmpty()) {
        // No positional argument is accepted; only the first one is named.
        m_action = Action::Fail;
        m_error = QStringLiteral("ファイルなどの引数は受け付けません: %1")
                      .arg(m_parser.positionalArguments().first());
    } else if (m_parser.isSet(m_options[0].option)) {
        // Help is checked first, so "-h -v" prints the help.
        m_action = Action::ShowHelp;
    } else if (m_parser.isSet(m_options[1].option)) {
        m_action = Action::ShowVersion;
    }
    // These two flags are read whatever the action; main uses them only when the action is Run.
    m_fullScreen = m_parser.isSet(m_options[2].option);
    m_kiosk = m_parser.isSet(m_options[3].option);
}

// Returns an empty list when parsing failed. Keys come in the order of kPresetKeys, not the order
// typed. A repeated option yields its last value: "--step 10 --step 100" gives ("step", "100").
// isSet guarantees that values() is not empty.
QList<QPair<QString, QString>> CommandLine::presetValues() const {
    QList<QPair<QString, QString>> values;
    for (const char* key : kPresetKeys) {
        const QString name = QString::fromLatin1(key);
        if (m_action != Action::Fail && m_parser.isSet(name)) {
            values.append({name, m_parser.values(name).constLast()});
        }
    }
    return values;
}

// Rows are split into two sections, plain options (index 0) and presets (index 1). Each section is
// padded to its own widest form. Names become "-h, --help" or "--step <10|100>": one letter gets a
// single dash, and a value name goes in angle brackets.
QString CommandLine::helpText() const {
    QStringList names[2];
    QStringList descriptions[2];
    for (const Option& row : m_options) {
        QStringList forms;
        for (const QString& name : row.option.names()) {
            forms << (name.size() == 1 ? "-" + name : "--" + name);
        }
        QString text = forms.join(QStringLiteral(", "));
        if (!row.valueName.isEmpty()) {
            text += " <" + row.valueName + ">";
        }
        // The preset flag alone chooses the section, and the row's order within its section is
        // kept.
        names[row.preset ? 1 : 0] << text;
        descriptions[row.preset ? 1 : 0] << row.option.description();
    }
    QString help = QStringLiteral(
        "使い方: ruskapo [オプション]\n"
        "ルスカポ — 小さなこどもが円のお金で支払う練習をする、おみせやさんゲームです。\n"
        "オプションなしで起動すると、おみせの画面が開きます。\n"
        "\n"
        "オプション:\n");
    help += optionLines(names[0], descriptions[0]);
    help += QStringLiteral(
        "\n"
        "おうちの方・先生が決めておく設定（メニューで変えられるものと同じです）:\n");
    help += optionLines(names[1], descriptions[1]);
    help += QStringLiteral(
        "\n"
        "同じ設定は、設定ファイルにも「step=100」のように書いておけます。読む順は\n"
        "  /etc/xdg/ruskapo/ruskapo.conf（学校などで、すべてのアカウントに）\n"
        "  ~/.config/ruskapo/ruskapo.conf（そのアカウントだけに）\n"
        "  コマンドラインのオプション\n"
        "で、あとのものが優先されます（XDG_CONFIG_DIRS と XDG_CONFIG_HOME にしたがいます）。\n"
        "ルスカポがこれらのファイルに書き込むことはありません。\n"
        "\n"
        "おうちの方・先生向けの説明は、画面の「ヘルプ」メニューから開けます。\n");
    return help;
}

// RUSKAPO_VERSION must be defined at build time as a string literal, because QStringLiteral needs
// a literal.
QString CommandLine::versionText() const {
    return QStringLiteral(
               "ルスカポ %1\n"
               "ライセンス: GNU General Public License バージョン3以降 (GPL-3.0-or-later)\n"
               "このプログラムはフリーソフトウェアです。ライセンスの条件のもとで、自由に複製・"
               "変更・再配布できます。\n"
               "保証は一切ありません。\n")
        .arg(QStringLiteral(RUSKAPO_VERSION));
}

// m_error is filled only when the action is Fail; otherwise this prints the prefix with an empty
// message.
QString CommandLine::errorText() const {
    return QStringLiteral("ruskapo: %1\n使えるオプションは「ruskapo --help」で表示できます。\n")
        .arg(m_error);
}

}  // namespace ui
