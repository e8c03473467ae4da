// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way the shop writes a number into a text, and the one way it says an amount. The shop
// keeps its numbers as numbers and writes or says them only where they are shown or heard.

#include <string>

namespace shop {

// Plain decimal digits (a sign only for a negative value, which the shop never writes).
std::string writeNumber(int value);

// An amount of 1 to 9999 yen in hiragana as a Japanese speaker says it, 円 included:
// "にひゃくななじゅうさんえん" for 273. The hundreds and thousands take their sound changes
// (さんびゃく, ろっぴゃく, はっぴゃく, さんぜん, はっせん), a lone hundred or thousand is
// ひゃく or せん, and a four in the ones is よ before えん. Empty for any other amount: the
// shop never says one.
std::string yenReading(int amount);

}  // namespace shop
