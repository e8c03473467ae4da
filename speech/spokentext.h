// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace speech {

// The text the reading service is given for one of the shop's sentences: the end mark "\" is
// removed (the service would read it out), and bytes that are not UTF-8 are dropped, because the
// service refuses such text and the link carries nothing more after it. An empty result means
// there is nothing to read.
std::string spokenText(std::string_view sentence);

}  // namespace speech
