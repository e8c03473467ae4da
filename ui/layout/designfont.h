// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;

namespace design {

// The designs ask for "ＭＳ Ｐゴシック"; the IPA P Gothic face has the same metrics and stands in
// for it. Without that face Noto Sans CJK JP stands in, and without either the toolkit's default
// Japanese font. factor scales the designed pixel size with the window. Needs the application
// object: the first call looks the face up in the font database.
QFont designFont(double points, bool bold, double factor = 1.0);

// The user-interface font of controls that the design gives no font.
QFont defaultUiFont();

}  // namespace design
