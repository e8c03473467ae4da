// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingspeaker.h"

namespace speech {

void RecordingSpeaker::speakText(std::string_view sentence) {
    m_sentences.emplace_back(sentence);
}

void RecordingSpeaker::bringToFront() {
    ++m_bringToFrontCount;
}

void RecordingSpeaker::clear() {
    m_sentences.clear();
    m_bringToFrontCount = 0;
}

}  // namespace speech
