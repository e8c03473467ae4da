// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout/designfont.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

#include "ui/units/twips.h"

namespace design {
namespace {

// The names the designed face and its stand-ins go by, best first.
constexpr std::array<const char*, 3> kFaceNames{"IPAPGothic", "IPA Pゴシック", "Noto Sans CJK JP"};

// The first of the names this machine has a face for. A font asked for by one family is set up
// at each size without a list of fallback faces: with more than one, the toolkit works one out
// for every script the text holds, a search of every installed font (about 2.5 million
// instructions each, a tenth of the shop's start-up), and the text never needs it, as the face
// has every character the windows show. A character it lacked would still be found: the toolkit
// then asks for the fallbacks itself.
QString faceFamily() {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* name : kFaceNames) {
            const QString candidate = QString::fromUtf8(name);
            if (installed.contains(candidate, Qt::CaseInsensitive)) {
                return candidate;
            }
        }
        return QString::fromUtf8(kFaceNames.front());
    }();
    return family;
}

}  // namespace

QFont designFont(double points, bool bold, double factor) {
    QFont font;
    font.setFamilies({faceFamily()});
    // Pixel sizes keep the text at its designed size whatever the screen claims its density is;
    // high-density screens scale the whole window through the device pixel ratio instead.
    font.setPixelSize(std::max(1, scalePixels(pointsToPixels(points), factor)));
    font.setBold(bold);
    return font;
}

QFont defaultUiFont() {
    return designFont(9, false);
}

}  // namespace design
