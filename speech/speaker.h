// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace speech {

// The hand-over of the shop's sentences to the reading service. Callers pass the sentence as the
// shop says it, ending with the end mark "\"; an implementation removes the mark before the service
// sees it. Neither call ever fails towards the caller: without a service the shop is silent.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void speakText(std::string_view sentence) = 0;
    // Called before the start-up greeting and before each question: the place where a lost link to
    // the service is made again.
    virtual void bringToFront() = 0;
};

}  // namespace speech
