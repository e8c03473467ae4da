// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingspeaker.h"

namespace speech {

void RecordingSpeaker::speakText(std::string_view sentence, std::string_view reading) {
    // Both vectors grow together, so index i of sentences() and readings() comes from the same
    // call.
    m_sentences.emplace_back(sentence);
    m_readings.emplace_back(reading);
}

void RecordingSpeaker::bringToFront() {
    ++m_bringToFrontCount;
}

void RecordingSpeaker::clear() {
    // The bring-to-front count is reset along with the sentences.
    m_sentences.clear();
    m_readings.clear();
    m_bringToFrontCount = 0;
}

}  // namespace speech
