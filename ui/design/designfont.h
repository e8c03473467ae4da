// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;

namespace design {

// The designs ask for "ＭＳ Ｐゴシック"; the IPA P Gothic face has the same metrics and stands in
// for it. Without that face the toolkit falls back to its default Japanese font.
// factor scales the designed pixel size with the window.
QFont DesignFont(double points, bool bold, double factor = 1.0);

// The user-interface font of controls that the design gives no font.
QFont DefaultUiFont();

}  // namespace design
