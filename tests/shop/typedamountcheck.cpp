// SPDX-License-Identifier: GPL-3.0-or-later
#include "typedamountcheck.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "shop/money.h"
#include "shop/typedamount.h"
#include "windowslots.h"

namespace shop {

namespace {

// Runs checks that must hold for any byte string typed as an amount, stopping the program with a
// message at the first failure. For each window layout the text is converted to rows and read as a
// number. The limit message must match the limit test, each row must fit its slots, and an
// accepted non-negative amount must show coins that add up to its rounded value.
void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "typed amount check failed: %s\n", what);
        std::abort();
    }
}

void checkRows(std::string_view text, const RowSlots& slots) {
    const HintConversion conversion = convertHintText(text, slots);
    const std::optional<double> amount = readTypedAmount(text);
    require(conversion.showLimitMessage == !passesHintLimit(amount), "limit test disagrees");

    int shownYen = 0;
    for (const MoneyKind kind : kAllKinds) {
        require(conversion.shown[kind] >= 0 && conversion.shown[kind] <= slots[kind],
                "row out of slots");
        shownYen += conversion.shown[kind] * facts(kind).yen;
    }
    // The limit message is tested first, so *amount is read only for text the conversion accepted.
    if (conversion.showLimitMessage || *amount < 0) {
        require(shownYen == 0, "a refused or negative amount shows coins");
        return;
    }
    const std::optional<std::int16_t> rounded = roundHalfEven(*amount);
    require(rounded.has_value(), "an accepted amount does not round");
    require(shownYen == *rounded, "the rows do not add up to the amount");
    // The note goes by the written amount, not the rounded one: "999.5" rounds to 1000 yet shows
    // 500 + 5×100.
    require((conversion.shown[MoneyKind::note1000] == 1) == (*amount >= 1000),
            "note shown against the written amount");
}

}  // namespace

void checkTypedAmount(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkRows(text, kHintWindowSlots);
    checkRows(text, kExplanationWindowSlots);
}

}  // namespace shop
