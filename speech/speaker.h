// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace speech {

// The hand-over of the shop's sentences to the reading service. Callers pass the sentence as the
// shop says it, ending with the end mark "\"; an implementation removes the mark before the service
// sees it. Beside it goes its reading, the sentence in kana as it is said, for a voice that reads
// kana but not kanji; an empty reading leaves the sentence to be read as written. Neither call
// ever fails towards the caller: without a service the shop is silent.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void speakText(std::string_view sentence, std::string_view reading) = 0;
    // Called before the start-up greeting and before each question: the place where a lost link to
    // the service is made again.
    virtual void bringToFront() = 0;
};

}  // namespace speech
