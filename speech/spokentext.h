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

// The same sentence as SSML with its reading as the spoken form, phrase by phrase where the two
// have the same pause marks (、。), with a pause between the phrases:
//   <speak><sub alias="しなものを、">品物を、</sub><break/>
//          <sub alias="えらんでください。">選んでください。</sub></speak>
// and as one phrase otherwise. A voice that honours the markup (espeak-ng) says the reading; one
// that is given the text without the markup (the service's generic modules, as for Open JTalk)
// reads the sentence as written. Both are cleaned as spokenText cleans the sentence, the
// characters that XML reserves are escaped and the control characters it cannot carry are
// dropped; without a reading the sentence alone is wrapped. Empty when the sentence has nothing
// to read.
std::string spokenMarkup(std::string_view sentence, std::string_view reading);

}  // namespace speech
