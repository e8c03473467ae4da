// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/runrecord.h"

namespace shop {

// The change of the first accepted payment, or 0 while none was accepted, as for an open question
// or one left unpaid. payment() closes the question on acceptance, so a question holds at most one
// accepted payment.
std::int16_t QuestionRecord::change() const {
    for (const PaymentTry& tried : payments) {
        if (tried.verdict == Outcome::Accepted) {
            return tried.change;
        }
    }
    return 0;
}

// Only the last question can be open, because startQuestion closes it before appending. Null means
// no question has begun or the last one is paid or left unpaid, and every recorder then ignores
// its call.
QuestionRecord* RunRecord::current() {
    if (m_questions.empty() || m_questions.back().end != QuestionEnd::open) {
        return nullptr;
    }
    return &m_questions.back();
}

void RunRecord::startQuestion(std::chrono::system_clock::time_point when,
                              const std::array<GoodsSlot, kSlotCount>& offered) {
    // This must come before push_back, which may reallocate the vector and leave the pointer
    // dangling.
    if (QuestionRecord* left = current()) {
        left->end = QuestionEnd::leftUnpaid;
    }
    QuestionRecord question;
    // Numbers count from 1: with two questions recorded, the new one is 3.
    question.number = static_cast<int>(m_questions.size()) + 1;
    question.started = when;
    question.offered = offered;
    m_questions.push_back(std::move(question));
}

void RunRecord::otherGoods(const std::array<GoodsSlot, kSlotCount>& offered) {
    if (QuestionRecord* question = current()) {
        question->offered = offered;
        ++question->otherGoods;
    }
}

// Each call overwrites the choice, so only the last goods chosen stays, while chose stays true.
void RunRecord::choose(std::int16_t goods, std::int16_t price) {
    if (QuestionRecord* question = current()) {
        question->chose = true;
        question->chosenGoods = goods;
        question->chosenPrice = price;
    }
}

void RunRecord::payment(const PaymentTry& tried, bool seriesEnded) {
    QuestionRecord* question = current();
    if (!question) {
        return;
    }
    // Each try is kept, whatever its verdict; seriesEnded is stored only with the accepted one.
    question->payments.push_back(tried);
    if (tried.verdict == Outcome::Accepted) {
        question->end = QuestionEnd::paid;
        question->seriesEnded = seriesEnded;
    }
}

void RunRecord::helpOpened(HelpWindow window) {
    // Help opened between questions (before the first か　う, or after a purchase) belongs to no
    // question.
    if (QuestionRecord* question = current()) {
        ++question->helpsOpened[static_cast<std::size_t>(window)];
    }
}

RunTotals RunRecord::totals() const {
    RunTotals totals;
    totals.questions = static_cast<int>(m_questions.size());
    for (const QuestionRecord& question : m_questions) {
        // A question counts here only if its very first try was accepted. Tries of TooMuch then
        // Accepted add one to tooMuch and none here.
        if (!question.payments.empty() && question.payments.front().verdict == Outcome::Accepted) {
            ++totals.paidRightFirstTry;
        }
        for (const PaymentTry& tried : question.payments) {
            // These count payments, not questions: two too-small tries in one question add 2.
            totals.tooLittle += tried.verdict == Outcome::NotEnough ? 1 : 0;
            totals.tooMuch += tried.verdict == Outcome::TooMuch ? 1 : 0;
        }
    }
    return totals;
}

}  // namespace shop
