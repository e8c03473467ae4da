// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtjapanesetexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

bool QtJapaneseTexts::install(QCoreApplication& app) {
    // Parented to the application, so a loaded translator lives and dies with it.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // One that failed to load is freed now, not kept until the application ends.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace ui
