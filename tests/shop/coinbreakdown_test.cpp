// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/coinbreakdown.h"

#include <gtest/gtest.h>

#include "windowslots.h"

namespace shop {
namespace {

// Checks coinBreakdown, which splits an amount into row counts for a coin window, ordered 1000,
// 500, 100, 50, 10, 5, 1. Each case gives the number as written, which may carry a half yen, the
// rounded amount still to show, and the expected rows. The note row follows the written number and
// the other rows follow the rounded amount, so 999.5 with 1000 remaining shows no note but one 500
// and five 100s. Other tests check that negative amounts show nothing and that no row shows more
// pieces than its window has slots, so an empty RowSlots shows nothing.
struct BreakdownCase {
    double written;
    std::int16_t remaining;
    ShownRows explanation;  // 1000, 500, 100, 50, 10, 5, 1
};

TEST(CoinBreakdown, FewestPiecesForPricesOnTheExplanationRows) {
    const BreakdownCase cases[] = {
        {1995, 1995, {1, 1, 4, 1, 4, 1, 0}},
        {1000, 1000, {1, 0, 0, 0, 0, 0, 0}},
        {999, 999, {0, 1, 4, 1, 4, 1, 4}},
        {60, 60, {0, 0, 0, 1, 1, 0, 0}},
        {63, 63, {0, 0, 0, 1, 1, 0, 3}},
        {0, 0, {0, 0, 0, 0, 0, 0, 0}},
        {1984, 1984, {1, 1, 4, 1, 3, 0, 4}},
        {5, 5, {0, 0, 0, 0, 0, 1, 0}},
        {2000, 2000, {1, 1, 5, 0, 0, 0, 0}},
        // The note is decided on the number as written, the rest on the rounded amount.
        {999.5, 1000, {0, 1, 5, 0, 0, 0, 0}},
        {1999.5, 2000, {1, 1, 5, 0, 0, 0, 0}},
    };
    for (const BreakdownCase& c : cases) {
        EXPECT_EQ(coinBreakdown(c.written, c.remaining, kExplanationWindowSlots), c.explanation)
            << c.written;
    }
}

TEST(CoinBreakdown, NegativeAmountsShowNothing) {
    const ShownRows none{};
    for (const int amount : {-1, -5, -99, -500, -1999, -32768}) {
        EXPECT_EQ(coinBreakdown(amount, static_cast<std::int16_t>(amount), kHintWindowSlots), none)
            << amount;
    }
    EXPECT_EQ(coinBreakdown(-0.4, 0, kHintWindowSlots), none);
}

TEST(CoinBreakdown, RowsNeverShowMoreThanTheirSlots) {
    // The hint window has four 1-yen slots; amounts beyond 2000 would need more 100-yen slots.
    EXPECT_EQ(coinBreakdown(9, 9, kHintWindowSlots), (ShownRows{0, 0, 0, 0, 0, 1, 4}));
    EXPECT_EQ(coinBreakdown(3000, 3000, kExplanationWindowSlots), (ShownRows{1, 1, 5, 0, 0, 0, 0}));
    EXPECT_EQ(coinBreakdown(32767, 32767, kHintWindowSlots), (ShownRows{1, 1, 5, 1, 1, 1, 2}));
    const RowSlots noSlots{};
    EXPECT_EQ(coinBreakdown(1995, 1995, noSlots), ShownRows{});
}

}  // namespace
}  // namespace shop
