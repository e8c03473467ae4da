// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace ui {

// The program's command line, read before any window exists so that --help and --version work
// without a display. The options of the window toolkit itself (-platform, -display, -style, …)
// pass through unseen; they are the toolkit's to read.
class CommandLine final {
public:
    enum class Action { Run, ShowHelp, ShowVersion, Fail };
    // The exit status of a command line that cannot be understood.
    static constexpr int kUsageError = 2;

    // arguments: as the program received them, the program's own name first.
    explicit CommandLine(const QStringList& arguments);

    Action wanted() const { return m_action; }
    // --fullscreen: the shop opens on the whole screen.
    bool fullScreen() const { return m_fullScreen; }
    // --kiosk: the shop fills the screen and the child cannot leave it.
    bool kiosk() const { return m_kiosk; }
    // The settings given on the command line, as (key, value) in the keys of the preset files
    // (step, tax, money-help, wallet-total, wallet); the last of a repeated option.
    QList<QPair<QString, QString>> presetValues() const;
    QString helpText() const;     // for standard output
    QString versionText() const;  // for standard output
    QString errorText() const;    // for standard error, one line and a pointer to --help

private:
    // One row per option of the program; a new option is one more row and one more check in the
    // constructor.
    struct Option {
        QCommandLineOption option;
        QString valueName;    // empty for a switch
        bool preset = false;  // a setting the adult presets, listed in a section of its own
    };
    QList<Option> m_options;
    QCommandLineParser m_parser;
    Action m_action = Action::Run;
    bool m_fullScreen = false;
    bool m_kiosk = false;
    QString m_error;
};

}  // namespace ui
