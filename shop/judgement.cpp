// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/judgement.h"

namespace shop {

// Largest pieces first, at most one 500, 50 and 5: 1370 gives 500, eight 100s (870 left), one 50
// (20 left), two 10s. The note count stays 0.
KindCounts changeSplit(std::int16_t change) {
    using enum MoneyKind;
    KindCounts split{};
    int m = change;
    if (m >= 500) {
        split[coin500] = 1;
        m -= 500;
    }
    split[coin100] = static_cast<std::int16_t>(m / 100);
    int r = m % 100;
    if (r >= 50) {
        split[coin50] = 1;
        r -= 50;
    }
    split[coin10] = static_cast<std::int16_t>(r / 10);
    r %= 10;
    if (r >= 5) {
        split[coin5] = 1;
        r -= 5;
    }
    split[coin1] = static_cast<std::int16_t>(r);
    return split;
}

// Change 60 splits into 50 and 10, so a tray holding any 10-yen coin makes this true.
bool changeReturnsAPaidKind(std::int16_t change, const KindCounts& tray) {
    const KindCounts split = changeSplit(change);
    for (const MoneyKind kind : kAllKinds) {
        if (tray[kind] > 0 && split[kind] > 0) {
            return true;
        }
    }
    return false;
}

Judgement judgePayment(std::int16_t price, const KindCounts& tray) {
    int total = 0;
    for (const MoneyKind kind : kAllKinds) {
        total += tray[kind] * facts(kind).yen;
    }
    // The total is summed in int from every kind, the note included, before it is compared with
    // the price.
    if (total < price) {
        return {Outcome::NotEnough, 0};
    }
    const auto change = static_cast<std::int16_t>(total - price);
    if (changeReturnsAPaidKind(change, tray)) {
        return {Outcome::TooMuch, change};
    }
    return {Outcome::Accepted, change};
}

}  // namespace shop
