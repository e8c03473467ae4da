// SPDX-License-Identifier: GPL-3.0-or-later
#include "spokentext.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace speech {

namespace {

constexpr char kEndMark = '\\';

bool isContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// Length of the well-formed UTF-8 sequence that starts at text[at], 0 when there is none. The
// second byte's range excludes overlong forms, surrogates and code points above U+10FFFF.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0x01 && lead <= 0x7F) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            secondLow = 0xA0;
        } else if (lead == 0xED) {
            secondHigh = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            secondLow = 0x90;
        } else if (lead == 0xF4) {
            secondHigh = 0x8F;
        }
    } else {
        // NUL would cut the text short on its way to the service; the rest cannot lead.
        return 0;
    }
    if (at + length > text.size() || byte(1) < secondLow || byte(1) > secondHigh) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byte(i))) {
            return 0;
        }
    }
    return length;
}

// The text without the bytes that are not UTF-8.
std::string wellFormed(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = sequenceLength(text, at);
        if (length == 0) {
            ++at;  // a broken sequence loses its first byte; what follows is judged afresh
            continue;
        }
        kept.append(text, at, length);
        at += length;
    }
    return kept;
}

// Text for an element's content or a double-quoted attribute.
std::string escaped(std::string_view text) {
    std::string markup;
    markup.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                markup += "&amp;";
                break;
            case '<':
                markup += "&lt;";
                break;
            case '>':
                markup += "&gt;";
                break;
            case '"':
                markup += "&quot;";
                break;
            case '\t':
            case '\n':
            case '\r':
                markup += c;
                break;
            default:
                // XML has no way to carry the other control characters.
                if (static_cast<unsigned char>(c) >= 0x20) {
                    markup += c;
                }
        }
    }
    return markup;
}

// A reading is said as one clause: espeak-ng runs an alias together, so the pause of a comma
// inside it would be lost. The sentence therefore goes phrase by phrase, each phrase ending after
// its pause mark.
constexpr std::string_view kPauseMarks[] = {"、", "。"};

std::string_view pauseAtEnd(std::string_view phrase) {
    for (const std::string_view mark : kPauseMarks) {
        if (phrase.ends_with(mark)) {
            return mark;
        }
    }
    return {};
}

std::vector<std::string_view> phrases(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        const auto mark = std::find_if(std::begin(kPauseMarks), std::end(kPauseMarks),
                                       [&](std::string_view m) { return rest.starts_with(m); });
        if (mark == std::end(kPauseMarks)) {
            ++at;  // a mark's lead byte never continues another character
            continue;
        }
        at += mark->size();
        found.push_back(text.substr(start, at - start));
        start = at;
    }
    if (start < text.size()) {
        found.push_back(text.substr(start));
    }
    return found;
}

// The reading fits the sentence phrase by phrase: as many phrases, each ending with the same mark.
bool samePauses(const std::vector<std::string_view>& written,
                const std::vector<std::string_view>& said) {
    if (written.size() != said.size()) {
        return false;
    }
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (pauseAtEnd(written[i]) != pauseAtEnd(said[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string spokenText(std::string_view sentence) {
    if (!sentence.empty() && sentence.back() == kEndMark) {
        sentence.remove_suffix(1);
    }
    return wellFormed(sentence);
}

std::string spokenMarkup(std::string_view sentence, std::string_view reading) {
    const std::string written = escaped(spokenText(sentence));
    if (written.empty()) {
        return {};
    }
    // The reading carries no end mark: a backslash in it is text like any other.
    const std::string said = escaped(wellFormed(reading));
    if (said.empty()) {
        return "<speak>" + written + "</speak>";
    }
    const std::vector<std::string_view> writtenPhrases = phrases(written);
    const std::vector<std::string_view> saidPhrases = phrases(said);
    if (!samePauses(writtenPhrases, saidPhrases)) {
        return "<speak><sub alias=\"" + said + "\">" + written + "</sub></speak>";
    }
    std::string markup = "<speak>";
    for (std::size_t i = 0; i < writtenPhrases.size(); ++i) {
        if (i > 0) {
            markup += "<break/>";
        }
        markup += "<sub alias=\"";
        markup += saidPhrases[i];
        markup += "\">";
        markup += writtenPhrases[i];
        markup += "</sub>";
    }
    return markup + "</speak>";
}

}  // namespace speech
