// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/judgement.h"

namespace shop {

KindCounts ChangeSplit(std::int16_t change) {
    KindCounts split{};
    int m = change;
    if (m >= 500) {
        split[1] = 1;
        m -= 500;
    }
    split[2] = static_cast<std::int16_t>(m / 100);
    int r = m % 100;
    if (r >= 50) {
        split[3] = 1;
        r -= 50;
    }
    split[4] = static_cast<std::int16_t>(r / 10);
    r %= 10;
    if (r >= 5) {
        split[5] = 1;
        r -= 5;
    }
    split[6] = static_cast<std::int16_t>(r);
    return split;
}

bool SurplusCheck(std::int16_t change, const KindCounts& tray) {
    const KindCounts split = ChangeSplit(change);
    for (int k = 0; k < kKindCount; ++k) {
        if (tray[k] > 0 && split[k] > 0) {
            return true;
        }
    }
    return false;
}

Judgement JudgePayment(std::int16_t nedan, const KindCounts& tray) {
    int total = 0;
    for (int k = 0; k < kKindCount; ++k) {
        total += tray[k] * DenominationTable[k];
    }
    if (total < nedan) {
        return {Outcome::NotEnough, 0};
    }
    const auto change = static_cast<std::int16_t>(total - nedan);
    if (SurplusCheck(change, tray)) {
        return {Outcome::TooMuch, change};
    }
    return {Outcome::Accepted, change};
}

}  // namespace shop
