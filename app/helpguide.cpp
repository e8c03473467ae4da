// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpguide.h"

#include <QDir>
#include <QFileInfo>

namespace ui {

QStringList HelpGuide::Candidates(const QString& programFolder) {
    return {QDir::cleanPath(programFolder + QStringLiteral("/../share/ruskapo/help")),
            QStringLiteral(RUSKAPO_INSTALLED_HELP_DIR)};
}

QString HelpGuide::FindFolder(const QString& programFolder) {
    return FindFolder(Candidates(programFolder));
}

QString HelpGuide::FindFolder(const QStringList& candidates) {
    for (const QString& folder : candidates) {
        if (QFileInfo(QDir(folder).filePath(QStringLiteral("index.html"))).isFile()) {
            return folder;
        }
    }
    return {};
}

}  // namespace ui
