// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/systemrandom.h"

#include <gtest/gtest.h>

#include <set>

namespace shop {
namespace {

// Checks SystemRandom three ways: 100000 draws all fall in [0, 1) with a mean within 0.01 of 0.5,
// 2000 reseeds each followed by one draw give 2000 distinct values, and two generators made one
// after the other give different first draws.
TEST(SystemRandom, DrawsStayInTheHalfOpenUnitInterval) {
    SystemRandom random;
    double sum = 0;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const double r = random.Next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        sum += r;
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(SystemRandom, ReseedsWithinOneClockTickStillGiveFreshDraws) {
    SystemRandom random;
    std::set<double> afterReseed;
    constexpr int kReseeds = 2000;
    for (int i = 0; i < kReseeds; ++i) {
        random.Reseed();
        afterReseed.insert(random.Next());
    }
    EXPECT_EQ(afterReseed.size(), static_cast<std::size_t>(kReseeds));
}

TEST(SystemRandom, TwoGeneratorsDoNotShareASequence) {
    SystemRandom first;
    SystemRandom second;
    EXPECT_NE(first.Next(), second.Next());
}

}  // namespace
}  // namespace shop
