// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingspeaker.h"

namespace speech {

void RecordingSpeaker::SpeakText(std::string_view sentence) {
    m_sentences.emplace_back(sentence);
}

void RecordingSpeaker::BringToFront() {
    ++m_bringToFrontCount;
}

void RecordingSpeaker::Clear() {
    m_sentences.clear();
    m_bringToFrontCount = 0;
}

}  // namespace speech
