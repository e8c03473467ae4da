// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "speaker.h"

namespace speech {

// A speaker that keeps what the shop says, for tests of the windows: every sentence exactly as
// handed over (end mark included) with its reading, in order, and how often the service was
// brought forward.
class RecordingSpeaker final : public Speaker {
public:
    void speakText(std::string_view sentence, std::string_view reading) override;
    void bringToFront() override;

    const std::vector<std::string>& sentences() const { return m_sentences; }
    // The reading handed over with each sentence, in the same order.
    const std::vector<std::string>& readings() const { return m_readings; }
    int bringToFrontCount() const { return m_bringToFrontCount; }
    // Forgets what was recorded, so that a test can look at one reaction alone.
    void clear();

private:
    std::vector<std::string> m_sentences;
    std::vector<std::string> m_readings;
    int m_bringToFrontCount = 0;
};

}  // namespace speech
