// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <memory>
#include <string_view>
#include <thread>

#include "speaker.h"

namespace speech {

class SpeechDispatcherLink;

// Hands the shop's sentences to the reading service through libspeechd, starting the service when
// it is not running. Without a service, or with one that does not answer, the shop goes on
// silently: no call waits longer than the bound, and after one hand-over was given up none waits
// at all until the service takes a sentence in time again.
class SpeechDispatcherSpeaker final : public Speaker {
public:
    // Long enough for a working service on a slow machine, short enough that a hung one does
    // not make the shop look broken.
    static constexpr std::chrono::milliseconds kHandOverBound{1000};

    explicit SpeechDispatcherSpeaker(std::chrono::milliseconds handOverBound = kHandOverBound);
    ~SpeechDispatcherSpeaker() override;
    SpeechDispatcherSpeaker(const SpeechDispatcherSpeaker&) = delete;
    SpeechDispatcherSpeaker& operator=(const SpeechDispatcherSpeaker&) = delete;

    // While the service answers in time, waits until it has queued the sentence, at most the
    // bound; otherwise hands the sentence over without waiting. The sentence goes as SSML with
    // its reading as the spoken form (spokenMarkup): espeak-ng, which reads kana but not kanji,
    // says the reading, and the modules that are given the text without its markup (Open JTalk
    // through the generic module) read the sentence as written.
    void speakText(std::string_view sentence, std::string_view reading) override;
    // A service has no window to raise: this connects, or connects again after the service was
    // lost, in the background, so that the sentence that follows goes out at once.
    void bringToFront() override;

private:
    std::shared_ptr<SpeechDispatcherLink> m_link;
    std::thread m_worker;
};

}  // namespace speech
