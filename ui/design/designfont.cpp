// SPDX-License-Identifier: GPL-3.0-or-later
#include "designfont.h"

#include <QFont>
#include <QStringList>
#include <algorithm>

#include "twips.h"

namespace design {

QFont DesignFont(double points, bool bold, double factor) {
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                      QStringLiteral("Noto Sans CJK JP")});
    // Pixel sizes keep the text at its designed size whatever the screen claims its density is;
    // high-density screens scale the whole window through the device pixel ratio instead.
    font.setPixelSize(std::max(1, ScalePixels(PointsToPixels(points), factor)));
    font.setBold(bold);
    return font;
}

QFont DefaultUiFont() {
    return DesignFont(9, false);
}

}  // namespace design
