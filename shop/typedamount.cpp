// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/typedamount.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace shop {

namespace {

// The text with every accepted character folded to its ASCII form (full-width digits, signs,
// point and the ideographic space), or nothing when a character is not accepted. Any byte of a
// multi-byte sequence other than the few accepted ones, invalid UTF-8 included, refuses the text.
std::optional<std::string> foldToAscii(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            const char c = static_cast<char>(byte);
            if ((c >= '0' && c <= '9') || c == ' ' || c == '+' || c == '-' || c == '.') {
                folded.push_back(c);
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (i + 3 > text.size()) {
            return std::nullopt;
        }
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        const auto b2 = static_cast<unsigned char>(text[i + 2]);
        if (byte == 0xE3 && b1 == 0x80 && b2 == 0x80) {  // U+3000 ideographic space
            folded.push_back(' ');
        } else if (byte == 0xEF && b1 == 0xBC && b2 >= 0x90 && b2 <= 0x99) {  // ０ to ９
            folded.push_back(static_cast<char>('0' + (b2 - 0x90)));
        } else if (byte == 0xEF && b1 == 0xBC && b2 == 0x8B) {  // ＋
            folded.push_back('+');
        } else if (byte == 0xEF && b1 == 0xBC && b2 == 0x8D) {  // －
            folded.push_back('-');
        } else if (byte == 0xEF && b1 == 0xBC && b2 == 0x8E) {  // ．
            folded.push_back('.');
        } else {
            return std::nullopt;
        }
        i += 3;
    }
    return folded;
}

// The text without one "円" at its end (blanks around it allowed): a parent naturally writes the
// unit after an amount, as every amount of the shop is shown.
std::string_view withoutYen(std::string_view text) {
    constexpr std::string_view kYenSign = "円";
    constexpr std::string_view kIdeographicSpace = "\u3000";
    for (;;) {
        if (text.ends_with(' ')) {
            text.remove_suffix(1);
        } else if (text.ends_with(kIdeographicSpace)) {
            text.remove_suffix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    if (text.ends_with(kYenSign)) {
        text.remove_suffix(kYenSign.size());
    }
    return text;
}

}  // namespace

std::optional<double> readTypedAmount(std::string_view text) {
    const std::optional<std::string> folded = foldToAscii(withoutYen(text));
    if (!folded) {
        return std::nullopt;
    }
    std::string_view s = *folded;
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);

    bool negative = false;
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // What is left must be digits with at most one point and at least one digit.
    std::size_t digits = 0;
    std::size_t points = 0;
    bool wholePartZero = true;
    for (const char c : s) {
        if (c == '.') {
            ++points;
        } else if (c >= '0' && c <= '9') {
            ++digits;
            if (points == 0 && c != '0') {
                wholePartZero = false;
            }
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || points > 1) {
        return std::nullopt;
    }

    double value = 0;
    const auto [end, error] =
        std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too many digits for a double: huge when the whole part has a non-zero digit, else a
        // fraction too small to tell from zero.
        value = wholePartZero ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (error != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

bool passesHintLimit(std::optional<double> amount) {
    return amount.has_value() && *amount <= kHintLimit;
}

std::optional<std::int16_t> roundHalfEven(double amount) {
    if (!std::isfinite(amount)) {
        return std::nullopt;
    }
    const double floor = std::floor(amount);
    const double fraction = amount - floor;
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        rounded = floor + 1;
    }
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

std::string amountWithoutYenSign(std::string_view text) {
    static constexpr std::string_view kYen = "円";
    std::string shown(text);
    const std::size_t yen = shown.find(kYen);
    if (yen != std::string::npos && readTypedAmount(text)) {
        shown.erase(yen, kYen.size());
    }
    return shown;
}

HintConversion convertHintText(std::string_view text, const RowSlots& slots) {
    HintConversion result;
    const std::optional<double> amount = readTypedAmount(text);
    if (!passesHintLimit(amount)) {
        // The text becomes "0", which shows no row.
        result.showLimitMessage = true;
        result.shown = coinBreakdown(0, 0, slots);
        return result;
    }
    const std::optional<std::int16_t> remaining = roundHalfEven(*amount);
    if (!remaining) {
        // Only an amount far below zero gets here; like every negative amount it shows nothing,
        // never what an earlier conversion left behind.
        return result;
    }
    result.shown = coinBreakdown(*amount, *remaining, slots);
    return result;
}

}  // namespace shop
