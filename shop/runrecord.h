// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the child did in this run, question by question, for the adult beside the child: the goods
// offered, the goods chosen, every payment tried with its verdict, the change, and the help
// windows opened. The shop feeds it from its own actions; it lives as long as the run and is
// never written anywhere unless the adult saves it.

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "shop/judgement.h"
#include "shop/money.h"
#include "shop/shopstate.h"

namespace shop {

// The windows a child opens for help during a question.
enum class HelpWindow : std::uint8_t { hint, explanation, exchange };
inline constexpr int kHelpWindowCount = 3;

// How a question ended.
enum class QuestionEnd : std::uint8_t {
    open,        // the question of the moment
    paid,        // a payment was accepted
    leftUnpaid,  // a new question began without one (かえない)
};

struct PaymentTry {
    KindCounts coins{};      // what the child put in the tray
    std::int16_t total = 0;  // the tray's total
    std::int16_t goods = 0;  // the goods paid for
    std::int16_t price = 0;  // its price as shown
    Outcome verdict = Outcome::NotEnough;
    std::int16_t change = 0;  // tray total minus price; meaningful unless NotEnough

    friend bool operator==(const PaymentTry&, const PaymentTry&) = default;
};

struct QuestionRecord {
    int number = 0;  // 1 for the first question of the run
    std::chrono::system_clock::time_point started{};
    std::array<GoodsSlot, kSlotCount> offered{};      // the goods on show when the question ended
    int otherGoods = 0;                               // ほかのしなもの pressed
    bool chose = false;                               // a goods was chosen at least once
    std::int16_t chosenGoods = 0;                     // the last goods chosen
    std::int16_t chosenPrice = 0;                     // and its price
    std::vector<PaymentTry> payments;                 // oldest first
    std::array<int, kHelpWindowCount> helpsOpened{};  // per HelpWindow
    QuestionEnd end = QuestionEnd::open;
    bool seriesEnded = false;  // its payment filled the last place of the purchase list

    // The change handed back: that of the accepted payment.
    std::int16_t change() const;
    int opened(HelpWindow window) const { return helpsOpened[static_cast<std::size_t>(window)]; }
};

struct RunTotals {
    int questions = 0;
    int paidRightFirstTry = 0;  // questions whose first payment was accepted
    int tooLittle = 0;          // payments judged too little
    int tooMuch = 0;            // payments judged too much

    friend bool operator==(const RunTotals&, const RunTotals&) = default;
};

class RunRecord final {
public:
    // A new question with its three goods. A question still open ends unpaid.
    void startQuestion(std::chrono::system_clock::time_point when,
                       const std::array<GoodsSlot, kSlotCount>& offered);
    // ほかのしなもの: three other goods for the same question.
    void otherGoods(const std::array<GoodsSlot, kSlotCount>& offered);
    void choose(std::int16_t goods, std::int16_t price);
    void payment(const PaymentTry& tried, bool seriesEnded);
    void helpOpened(HelpWindow window);

    // Oldest first.
    const std::vector<QuestionRecord>& questions() const { return m_questions; }
    RunTotals totals() const;

private:
    QuestionRecord* current();

    std::vector<QuestionRecord> m_questions;
};

}  // namespace shop
