// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/judgement.h"

#include <gtest/gtest.h>

namespace shop {
namespace {

// Tray counts by kind: 1000, 500, 100, 50, 10, 5, 1.
struct JudgeCase {
    // Checks judgePayment, which compares a tray of paid pieces with a price, and its two helpers.
    // With too little money the outcome is NotEnough and the change is not checked. Otherwise the
    // cases expect TooMuch exactly when the change, split greedily, holds a kind that is also in
    // the tray, and Accepted when it does not. The split goes from 500 down, gives at most one
    // each of 500, 50 and 5, and never gives a note.
    std::int16_t price;
    KindCounts tray;
    Outcome outcome;
    std::int16_t change;  // checked unless NotEnough
};

// 120 paid with a 500 leaves 380, split as three 100s, one 50 and three 10s; none is a 500, so
// Accepted. 120 paid with two 100s and two 10s leaves 100, which is one 100 the child paid, so
// TooMuch.
TEST(JudgePayment, Outcomes) {
    const JudgeCase cases[] = {
        {120, {0, 0, 1, 0, 2, 0, 0}, Outcome::Accepted, 0},
        {120, {0, 0, 2, 0, 0, 0, 0}, Outcome::Accepted, 80},
        {120, {0, 0, 2, 0, 2, 0, 0}, Outcome::TooMuch, 100},
        {60, {0, 0, 0, 1, 2, 0, 0}, Outcome::TooMuch, 10},
        {60, {0, 0, 1, 0, 0, 0, 0}, Outcome::Accepted, 40},
        {380, {0, 1, 0, 0, 0, 0, 0}, Outcome::Accepted, 120},
        {380, {0, 1, 1, 0, 0, 0, 0}, Outcome::TooMuch, 220},
        {100, {0, 1, 1, 0, 0, 0, 0}, Outcome::TooMuch, 500},
        // Change of exactly 50 comes back as the 50-yen coin the child put out.
        {100, {0, 0, 1, 1, 0, 0, 0}, Outcome::TooMuch, 50},
        {10, {0, 0, 0, 0, 1, 1, 0}, Outcome::TooMuch, 5},
        {157, {0, 0, 1, 1, 0, 1, 2}, Outcome::Accepted, 0},
        {157, {0, 0, 1, 1, 1, 0, 0}, Outcome::Accepted, 3},
        {157, {0, 0, 1, 1, 0, 1, 3}, Outcome::TooMuch, 1},
        {120, {0, 1, 0, 0, 0, 0, 0}, Outcome::Accepted, 380},
        {120, {0, 0, 1, 0, 0, 0, 0}, Outcome::NotEnough, 0},
        {1, {0, 0, 0, 0, 0, 0, 0}, Outcome::NotEnough, 0},
        {1995, {0, 2, 10, 0, 0, 0, 0}, Outcome::Accepted, 5},
        {0, {0, 0, 0, 0, 0, 0, 0}, Outcome::Accepted, 0},
        // A note in the tray never counts as coming back: the change has no note.
        {500, {1, 0, 0, 0, 0, 0, 0}, Outcome::Accepted, 500},
    };
    for (const JudgeCase& c : cases) {
        const Judgement judgement = judgePayment(c.price, c.tray);
        EXPECT_EQ(judgement.result, c.outcome) << "price " << c.price;
        // A NotEnough judgement carries no meaningful change, so only the outcome is compared.
        if (c.outcome != Outcome::NotEnough) {
            EXPECT_EQ(judgement.change, c.change) << "price " << c.price;
        }
    }
}

// The same tray judged twice gives the same outcome, so nothing is kept between calls.
TEST(JudgePayment, HasNoMemory) {
    const KindCounts tray{0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(judgePayment(120, tray).result, Outcome::NotEnough);
    EXPECT_EQ(judgePayment(120, tray).result, Outcome::NotEnough);
}

struct SplitCase {
    std::int16_t change;
    KindCounts split;
};

// 1940 takes one 500, then fourteen 100s because the 100 count has no limit, then four 10s. 49
// skips the 50 and takes four 10s, one 5 and four 1s.
TEST(ChangeSplit, GreedyWithOneEachOf500And50And5AndNoNote) {
    const SplitCase cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0}},     {80, {0, 0, 0, 1, 3, 0, 0}},
        {100, {0, 0, 1, 0, 0, 0, 0}},   {380, {0, 0, 3, 1, 3, 0, 0}},
        {220, {0, 0, 2, 0, 2, 0, 0}},   {500, {0, 1, 0, 0, 0, 0, 0}},
        {999, {0, 1, 4, 1, 4, 1, 4}},   {1000, {0, 1, 5, 0, 0, 0, 0}},
        {1940, {0, 1, 14, 0, 4, 0, 0}}, {3, {0, 0, 0, 0, 0, 0, 3}},
        {2220, {0, 1, 17, 0, 2, 0, 0}}, {55, {0, 0, 0, 1, 0, 1, 0}},
        {50, {0, 0, 0, 1, 0, 0, 0}},    {5, {0, 0, 0, 0, 0, 1, 0}},
        {49, {0, 0, 0, 0, 4, 1, 4}},    {150, {0, 0, 1, 1, 0, 0, 0}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(changeSplit(c.change), c.split) << c.change;
    }
}

// Zero change shares no kind with any tray. 1000 change splits as a 500 and five 100s, never a
// note, so a tray holding only a note shares nothing.
TEST(SurplusCheck, OnlyKindsPresentInBothCount) {
    EXPECT_TRUE(changeReturnsAPaidKind(100, {0, 0, 2, 0, 2, 0, 0}));
    EXPECT_FALSE(changeReturnsAPaidKind(380, {0, 1, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(changeReturnsAPaidKind(0, {1, 2, 10, 2, 10, 2, 10}));
    EXPECT_TRUE(changeReturnsAPaidKind(1, {0, 0, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(changeReturnsAPaidKind(1000, {1, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace shop
