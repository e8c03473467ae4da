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
const char* const kToolkitSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

}  // namespace

CommandLine::CommandLine(const QStringList& arguments) {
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
    };
    // Single-dash words are whole option names, as the toolkit's own options are written.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option& row : m_options) {
        m_parser.addOption(row.option);
    }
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
        m_action = Action::Fail;
        m_error = QStringLiteral("ファイルなどの引数は受け付けません: %1")
                      .arg(m_parser.positionalArguments().first());
    } else if (m_parser.isSet(m_options[0].option)) {
        m_action = Action::ShowHelp;
    } else if (m_parser.isSet(m_options[1].option)) {
        m_action = Action::ShowVersion;
    }
    m_fullScreen = m_parser.isSet(m_options[2].option);
}

QString CommandLine::helpText() const {
    QStringList names;
    qsizetype width = 0;
    for (const Option& row : m_options) {
        QStringList forms;
        for (const QString& name : row.option.names()) {
            forms << (name.size() == 1 ? "-" + name : "--" + name);
        }
        QString text = forms.join(QStringLiteral(", "));
        if (!row.valueName.isEmpty()) {
            text += " <" + row.valueName + ">";
        }
        width = std::max(width, text.size());
        names << text;
    }
    QString help = QStringLiteral(
        "使い方: ruskapo [オプション]\n"
        "ルスカポ — 小さなこどもが円のお金で支払う練習をする、おみせやさんゲームです。\n"
        "オプションなしで起動すると、おみせの画面が開きます。\n"
        "\n"
        "オプション:\n");
    for (qsizetype i = 0; i < m_options.size(); ++i) {
        help += QStringLiteral("  %1  %2\n")
                    .arg(names[i], -static_cast<int>(width))
                    .arg(m_options[i].option.description());
    }
    help += QStringLiteral(
        "\n"
        "おうちの方・先生向けの説明は、画面の「ヘルプ」メニューから開けます。\n");
    return help;
}

QString CommandLine::versionText() const {
    return QStringLiteral(
               "ルスカポ %1\n"
               "ライセンス: GNU General Public License バージョン3以降 (GPL-3.0-or-later)\n"
               "このプログラムはフリーソフトウェアです。ライセンスの条件のもとで、自由に複製・"
               "変更・再配布できます。\n"
               "保証は一切ありません。\n")
        .arg(QStringLiteral(RUSKAPO_VERSION));
}

QString CommandLine::errorText() const {
    return QStringLiteral("ruskapo: %1\n使えるオプションは「ruskapo --help」で表示できます。\n")
        .arg(m_error);
}

}  // namespace ui
