// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/runrecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "scriptedrandom.h"
#include "shop/clock.h"
#include "shop/shop.h"

namespace shop {
namespace {

using std::chrono::seconds;
using std::chrono::system_clock;

// Half a minute passes between two looks at the clock.
class SteppingClock final : public Clock {
public:
    system_clock::time_point now() override {
        m_now += seconds(30);
        return m_now;
    }

private:
    system_clock::time_point m_now{seconds(1'800'000'000)};
};

system_clock::time_point at(int look) {
    return system_clock::time_point{seconds(1'800'000'000 + 30 * look)};
}

// The draws of one set-up or redraw: per slot a goods and a price value; 0 gives a goods' lowest
// price. With the wallet set, the deal draws nothing.
void offer(ScriptedRandom& random, double goods0, double goods1, double goods2) {
    random.add({goods0, 0.0, goods1, 0.0, goods2, 0.0});
}

constexpr double kJuice = 0.05;   // ジュース, 100 yen
constexpr double kCake = 0.15;    // ケーキ, 120 yen
constexpr double kEraser = 0.35;  // けしごむ, 60 yen
constexpr double kSocks = 0.0;    // slot 2 at set-up: くつした, 900 yen
constexpr double kBook =
    0.5;  // slot 2 at set-up: ほん, 380 yen; anywhere else: けしごむ (5), 60 yen

KindCounts coins(std::int16_t c100, std::int16_t c10) {
    KindCounts counts{};
    counts[MoneyKind::coin100] = c100;
    counts[MoneyKind::coin10] = c10;
    return counts;
}

void putIn(Shop& shop, MoneyKind kind, int pieces) {
    for (int i = 0; i < pieces; ++i) {
        shop.putInTray(kind);
    }
}

struct ExpectedQuestion {
    int number;
    int look;  // the clock's look that stamped it
    std::array<std::int16_t, kSlotCount> goods;
    std::array<std::int16_t, kSlotCount> prices;
    int otherGoods;
    std::int16_t chosenGoods;
    std::vector<PaymentTry> payments;
    std::array<int, kHelpWindowCount> helps;
    QuestionEnd end;
    bool seriesEnded;
    std::int16_t change;
};

// A run played through the shop's actions as the shop window calls them: a question paid right,
// one paid too little, then too much, then right, one left with かえない after ほかのしなもの,
// and paid questions until the purchase list is full.
TEST(RunRecord, KeepsEveryQuestionOfAScriptedRun) {
    ScriptedRandom random;
    SteppingClock clock;
    Shop shop(random, clock);
    Presets presets;
    presets.taxOn = false;
    presets.wallet = {0, 2, 10, 2, 10, 2, 10};  // 2220 yen: every price can be paid exactly
    shop.applyPresets(presets);

    // 1: ジュース paid with one 100-yen coin.
    offer(random, kJuice, kEraser, kSocks);
    shop.startQuestion();
    shop.choose(0);
    putIn(shop, MoneyKind::coin100, 1);
    EXPECT_EQ(shop.pay().outcome, Outcome::Accepted);

    // 2: ケーキ, 100 yen (too little), 130 (too much), 120.
    offer(random, kCake, kJuice, kBook);
    shop.startQuestion();
    shop.choose(0);
    putIn(shop, MoneyKind::coin100, 1);
    EXPECT_EQ(shop.pay().outcome, Outcome::NotEnough);
    shop.noteHelpOpened(HelpWindow::explanation);
    putIn(shop, MoneyKind::coin10, 3);
    EXPECT_EQ(shop.pay().outcome, Outcome::TooMuch);
    shop.noteHelpOpened(HelpWindow::hint);
    shop.takeFromTray(MoneyKind::coin10);
    EXPECT_EQ(shop.pay().outcome, Outcome::Accepted);
    // Between questions no question takes the help.
    shop.noteHelpOpened(HelpWindow::exchange);

    // 3: ほかのしなもの, a goods chosen, the exchange opened twice, then かえない.
    offer(random, kCake, kJuice, kSocks);
    shop.startQuestion();
    offer(random, kBook, kJuice, kCake);
    shop.redrawGoods();
    shop.choose(1);
    shop.noteHelpOpened(HelpWindow::exchange);
    shop.noteHelpOpened(HelpWindow::exchange);

    // 4 to 10: けしごむ paid right each time; the tenth place of the list ends the series (the
    // too little payment of question 2 took a place).
    for (int question = 4; question <= 10; ++question) {
        offer(random, kEraser, kJuice, kSocks);
        shop.startQuestion();
        shop.choose(0);
        putIn(shop, MoneyKind::coin50, 1);
        putIn(shop, MoneyKind::coin10, 1);
        EXPECT_EQ(shop.pay().outcome, Outcome::Accepted) << "question " << question;
    }
    ASSERT_FALSE(random.ranDry());

    const KindCounts eraser = [] {
        KindCounts counts{};
        counts[MoneyKind::coin50] = 1;
        counts[MoneyKind::coin10] = 1;
        return counts;
    }();
    std::vector<ExpectedQuestion> expected{
        {1,
         1,
         {0, 3, 6},
         {100, 60, 900},
         0,
         0,
         {{coins(1, 0), 100, 0, 100, Outcome::Accepted, 0}},
         {0, 0, 0},
         QuestionEnd::paid,
         false,
         0},
        {2,
         2,
         {1, 0, 7},
         {120, 100, 380},
         0,
         1,
         {{coins(1, 0), 100, 1, 120, Outcome::NotEnough, 0},
          {coins(1, 3), 130, 1, 120, Outcome::TooMuch, 10},
          {coins(1, 2), 120, 1, 120, Outcome::Accepted, 0}},
         {1, 1, 0},
         QuestionEnd::paid,
         false,
         0},
        {3, 3, {5, 0, 1}, {60, 100, 120}, 1, 0, {}, {0, 0, 2}, QuestionEnd::leftUnpaid, false, 0},
    };
    for (int question = 4; question <= 10; ++question) {
        expected.push_back({question,
                            question,
                            {3, 0, 6},
                            {60, 100, 900},
                            0,
                            3,
                            {{eraser, 60, 3, 60, Outcome::Accepted, 0}},
                            {0, 0, 0},
                            QuestionEnd::paid,
                            question == 10,
                            0});
    }

    const std::vector<QuestionRecord>& rows = shop.record().questions();
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "question " << expected[i].number);
        const QuestionRecord& row = rows[i];
        const ExpectedQuestion& want = expected[i];
        EXPECT_EQ(row.number, want.number);
        EXPECT_EQ(row.started, at(want.look));
        for (int slot = 0; slot < kSlotCount; ++slot) {
            EXPECT_EQ(row.offered[slot].goods, want.goods[slot]) << "slot " << slot;
            EXPECT_EQ(row.offered[slot].shownPrice, want.prices[slot]) << "slot " << slot;
        }
        EXPECT_EQ(row.otherGoods, want.otherGoods);
        EXPECT_TRUE(row.chose);
        EXPECT_EQ(row.chosenGoods, want.chosenGoods);
        EXPECT_EQ(row.payments, want.payments);
        EXPECT_EQ(row.helpsOpened, want.helps);
        EXPECT_EQ(row.end, want.end);
        EXPECT_EQ(row.seriesEnded, want.seriesEnded);
        EXPECT_EQ(row.change(), want.change);
    }
    // 1 and 4 to 10 were paid right at once; question 2 once too little and once too much.
    EXPECT_EQ(shop.record().totals(), (RunTotals{10, 8, 1, 1}));
    EXPECT_TRUE(shop.seriesOver());
}

// The change a question shows is that of its accepted payment, not of a payment too much.
TEST(RunRecord, ChangeComesFromTheAcceptedPayment) {
    RunRecord record;
    record.startQuestion(at(0), {});
    record.payment({coins(2, 0), 200, 1, 120, Outcome::TooMuch, 80}, false);
    EXPECT_EQ(record.questions().back().change(), 0);
    record.payment({coins(1, 5), 150, 1, 120, Outcome::Accepted, 30}, false);
    EXPECT_EQ(record.questions().back().change(), 30);
    EXPECT_EQ(record.questions().back().end, QuestionEnd::paid);
}

// Nothing is kept for actions outside a question: before the first question and after a
// purchase there is no question to hold a payment, a choice or a help window.
TEST(RunRecord, ActionsOutsideAQuestionAreNotKept) {
    RunRecord record;
    record.payment({coins(1, 0), 100, 0, 100, Outcome::Accepted, 0}, false);
    record.helpOpened(HelpWindow::hint);
    record.choose(0, 100);
    EXPECT_TRUE(record.questions().empty());
    EXPECT_EQ(record.totals(), RunTotals{});

    record.startQuestion(at(0), {});
    record.payment({coins(1, 0), 100, 0, 100, Outcome::Accepted, 0}, false);
    record.payment({coins(1, 0), 100, 0, 100, Outcome::NotEnough, 0}, false);
    record.helpOpened(HelpWindow::hint);
    ASSERT_EQ(record.questions().size(), 1U);
    EXPECT_EQ(record.questions().back().payments.size(), 1U);
    EXPECT_EQ(record.questions().back().opened(HelpWindow::hint), 0);
}

}  // namespace
}  // namespace shop
