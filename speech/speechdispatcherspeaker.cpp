// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechdispatcherspeaker.h"

#include <string>
#include <utility>

#include "speechdispatcherlink.h"
#include "spokentext.h"

namespace speech {

namespace {

// A worker that has not finished by then is held by a hung service; closing must not wait for it.
constexpr std::chrono::milliseconds kCloseBound{200};

}  // namespace

SpeechDispatcherSpeaker::SpeechDispatcherSpeaker(std::chrono::milliseconds handOverBound)
    : m_link(std::make_shared<SpeechDispatcherLink>(handOverBound)),
      m_worker([link = m_link] { link->run(); }) {}

SpeechDispatcherSpeaker::~SpeechDispatcherSpeaker() {
    if (m_link->stop(kCloseBound)) {
        m_worker.join();
    } else {
        // The worker keeps its share of the link and ends by itself once the service lets go.
        m_worker.detach();
    }
}

void SpeechDispatcherSpeaker::speakText(std::string_view sentence, std::string_view reading) {
    SpeechDispatcherLink::Sentence text{spokenMarkup(sentence, reading), spokenText(sentence)};
    // An empty text leaves the service's connection unusable, and there is nothing to read.
    if (text.plain.empty() || text.markup.empty()) {
        return;
    }
    m_link->say(std::move(text));
}

void SpeechDispatcherSpeaker::bringToFront() {
    m_link->prepare();
}

}  // namespace speech
