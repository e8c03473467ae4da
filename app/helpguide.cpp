// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpguide.h"

#include <QDir>
#include <QFileInfo>

namespace ui {

// cleanPath folds the "..": a program in /opt/r/bin gives /opt/r/share/ruskapo/help. The second
// candidate is a fixed path set at build time.
QStringList HelpGuide::candidateFolders(const QString& programFolder) {
    return {QDir::cleanPath(programFolder + QStringLiteral("/../share/ruskapo/help")),
            QStringLiteral(RUSKAPO_INSTALLED_HELP_DIR)};
}

QString HelpGuide::findFolder(const QString& programFolder) {
    return findFolder(candidateFolders(programFolder));
}

QString HelpGuide::findFolder(const QStringList& candidates) {
    for (const QString& folder : candidates) {
        // A folder counts only when index.html in it is a regular file.
        if (QFileInfo(QDir(folder).filePath(QStringLiteral("index.html"))).isFile()) {
            return folder;
        }
    }
    return {};
}

}  // namespace ui
