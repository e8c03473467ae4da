// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// Where the guide for parents and teachers lies: a folder with index.html and one page per help
// topic. It is looked for in the layout an installation has around the program (bin/ and
// share/ruskapo/help/ side by side, so an installation may be moved as a whole), then where this
// build installs it. A build folder holds a copy in the same layout, so a program started from
// the build folder finds the guide of its own sources.
class HelpGuide final {
public:
    // The folders to look in, in order, for a program in programFolder.
    static QStringList candidateFolders(const QString& programFolder);
    // The first candidate that holds the guide, or an empty string: the shop then has no help.
    static QString findFolder(const QString& programFolder);
    static QString findFolder(const QStringList& candidates);
};

}  // namespace ui
