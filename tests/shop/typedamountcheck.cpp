// SPDX-License-Identifier: GPL-3.0-or-later
#include "typedamountcheck.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "shop/money.h"
#include "shop/typedamount.h"

namespace shop {

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "typed amount check failed: %s\n", what);
        std::abort();
    }
}

void CheckRows(std::string_view text, const RowSlots& slots) {
    const HintConversion conversion = ConvertHintText(text, slots);
    const std::optional<double> amount = ReadTypedAmount(text);
    Require(conversion.ShowLimitMessage == !PassesHintLimit(amount), "limit test disagrees");

    int shownYen = 0;
    for (int k = 0; k < kKindCount; ++k) {
        Require(conversion.Shown[k] >= 0 && conversion.Shown[k] <= slots[k], "row out of slots");
        shownYen += conversion.Shown[k] * DenominationTable[k];
    }
    if (conversion.ShowLimitMessage || *amount < 0) {
        Require(shownYen == 0, "a refused or negative amount shows coins");
        return;
    }
    const std::optional<std::int16_t> rounded = RoundHalfEven(*amount);
    Require(rounded.has_value(), "an accepted amount does not round");
    Require(shownYen == *rounded, "the rows do not add up to the amount");
    Require((conversion.Shown[0] == 1) == (*amount >= 1000),
            "note shown against the written amount");
}

}  // namespace

void CheckTypedAmount(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRows(text, kHintSlots);
    CheckRows(text, kExplanationSlots);
}

}  // namespace shop
