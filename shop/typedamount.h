// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The hint window's conversion of a typed amount: reading the text, the 2000-yen limit, the
// rounding into the window's 16-bit remaining amount and the coin rows that follow.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shop/coinbreakdown.h"

namespace shop {

inline constexpr double kHintLimit = 2000;

// Accepts, with optional blanks (ASCII or U+3000) around it: an optional sign (+ - ＋ －), then
// digits (0-9 or ０-９) with at most one decimal point (. or ．) and at least one digit, and one
// "円" after it ("60円"). Anything else (letters, grouping commas, exponents, invalid UTF-8, an
// empty text, a lone "円") is not a number.
std::optional<double> readTypedAmount(std::string_view text);

// The typed text as the box shows it after the conversion: the "円" of a number typed with one
// goes, since the window writes "円" beside the box already. Any other text stays as typed.
std::string amountWithoutYenSign(std::string_view text);

// The limit test: a number of at most 2000 passes; anything else calls for the message.
bool passesHintLimit(std::optional<double> amount);

// Whole yen, halves to the even neighbour (12.5 -> 12, 13.5 -> 14); nothing when the result
// does not fit 16 bits.
std::optional<std::int16_t> roundHalfEven(double amount);

struct HintConversion {
    bool showLimitMessage =
        false;  // show "2000円までしか対応していません。" and set the text to "0"
    ShownRows shown{};  // the rows after the conversion
};

// The whole 変換 reaction on the model side, for a window with the given picture slots per row.
// After the limit message the amount is "0", so no row is shown; an amount below the 16-bit range
// shows nothing either, like any negative amount.
HintConversion convertHintText(std::string_view text, const RowSlots& slots);

}  // namespace shop
