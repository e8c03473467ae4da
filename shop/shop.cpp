// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/shop.h"

#include <limits>
#include <utility>

#include "shop/clock.h"
#include "shop/goods.h"
#include "shop/randomsource.h"

namespace shop {

namespace {

SystemClock& systemClock() {
    static SystemClock clock;
    return clock;
}

}  // namespace

Shop::Shop(RandomSource& random) : Shop(random, systemClock()) {}

Shop::Shop(RandomSource& random, Clock& clock) : m_random(random), m_clock(clock) {}

void Shop::setCountListener(CountListener listener) {
    m_money.setCountListener(std::move(listener));
}

void Shop::setPriceStep(std::int16_t step) {
    m_state.priceStep = step;
    m_state.cheapestPrice = cheapestShownPrice(m_state.taxOn, step);
}

void Shop::setTaxOn(bool on) {
    m_state.taxOn = on;
    m_state.cheapestPrice = cheapestShownPrice(on, m_state.priceStep);
}

void Shop::setMoneyHelp(bool on) {
    m_state.moneyHelp = on;
}

void Shop::toggleShowWalletTotal() {
    m_state.showWalletTotal = !m_state.showWalletTotal;
}

QuestionSignals Shop::startQuestion() {
    m_state.paidTooLittle = false;
    m_state.priceChosen = false;
    for (int j = 0; j < kSlotCount; ++j) {
        drawSlot(j, DrawMode::SetUp);
    }
    dealWallet();
    m_record.startQuestion(m_clock.now(), m_state.goodsSlots);
    return computeSignals(m_state, walletTotal());
}

void Shop::drawSlot(int j, DrawMode mode) {
    shop::drawSlot(j, mode, m_state, m_random);
}

void Shop::dealWallet() {
    shop::dealWallet(m_state, m_money, m_applied, m_random);
}

void Shop::redrawGoods() {
    m_state.priceChosen = false;
    for (int j = 0; j < kSlotCount; ++j) {
        drawSlot(j, DrawMode::Redraw);
    }
    m_record.otherGoods(m_state.goodsSlots);
}

std::int16_t Shop::choose(int slot) {
    if (slot < 0 || slot >= kSlotCount) {
        return m_state.price;
    }
    m_state.price = m_state.goodsSlots[slot].shownPrice;
    m_state.priceChosen = true;
    m_state.chosenSlot = static_cast<std::int16_t>(slot);
    m_record.choose(m_state.goodsSlots[slot].goods, m_state.price);
    return m_state.price;
}

std::optional<std::int16_t> Shop::chosenPrice() const {
    return m_state.priceChosen ? std::optional(m_state.price) : std::nullopt;
}

void Shop::putInTray(MoneyKind kind) {
    m_money.putInTray(kind);
}

void Shop::takeFromTray(MoneyKind kind) {
    m_money.takeFromTray(kind);
}

void Shop::emptyTrayAndRestoreStartWallet() {
    m_money.emptyTrayAndRestoreStartWallet();
}

std::int16_t Shop::walletTotal() const {
    return m_money.getWallet().total();
}

std::int16_t Shop::trayTotal() const {
    return m_money.getTray().total();
}

void Shop::advanceListCount() {
    // A child who keeps paying too little must not wrap the count round to a negative place.
    if (m_state.listCount < std::numeric_limits<std::int16_t>::max()) {
        ++m_state.listCount;
    }
}

Payment Shop::pay() {
    const Judgement judgement = judgePayment(m_state.price, m_money.getTray().counts());
    Payment payment;
    payment.outcome = judgement.result;
    payment.change = judgement.change;
    // Taken before an accepted payment empties the tray.
    PaymentTry tried;
    tried.coins = m_money.getTray().counts();
    tried.total = m_money.getTray().total();
    tried.goods = m_state.goodsSlots[m_state.chosenSlot].goods;
    tried.price = m_state.price;
    tried.verdict = judgement.result;
    tried.change = judgement.change;
    switch (judgement.result) {
        case Outcome::TooMuch:
            break;
        case Outcome::NotEnough:
            // A too small payment still uses up a place of the series.
            m_state.paidTooLittle = true;
            advanceListCount();
            break;
        case Outcome::Accepted: {
            m_money.emptyTrayAndRestoreStartWallet();
            m_state.priceChosen = false;
            ListPlacement& placement = payment.placement;
            placement.position = m_state.listCount;
            placement.goods = m_state.goodsSlots[m_state.chosenSlot].goods;
            placement.hasPicture = placement.position >= 0 && placement.position < kListPlaces &&
                                   isGoods(placement.goods);
            advanceListCount();
            payment.seriesOver = m_state.listCount >= kListPlaces;
            break;
        }
    }
    m_record.payment(tried, payment.seriesOver);
    return payment;
}

void Shop::restartSeries() {
    m_state.listCount = 0;
}

SettingOutcome Shop::applyPresets(const Presets& presets) {
    setPriceStep(presets.priceStep == 100 ? std::int16_t{100} : std::int16_t{10});
    setTaxOn(presets.taxOn);
    setMoneyHelp(presets.moneyHelp);
    if (m_state.showWalletTotal != presets.showWalletTotal) {
        toggleShowWalletTotal();
    }
    bool anyCount = false;
    for (const MoneyKind kind : kWalletKinds) {
        anyCount = anyCount || presets.wallet[kind] > 0;
    }
    if (!anyCount) {
        // The designed start: no 設定 has been made, every question deals a random wallet.
        return SettingOutcome{};
    }
    m_setting.clear();
    for (const MoneyKind kind : kWalletKinds) {
        m_setting.setCount(kind, presets.wallet[kind]);
    }
    return applyWalletSetting();
}

void Shop::discardSettingChanges() {
    m_setting = m_applied;
}

SettingOutcome Shop::applyWalletSetting() {
    m_applied = m_setting;
    // Money in the tray goes back to the wallet before the wallet is replaced: no coin leaves the
    // child's sight without going back to the wallet first.
    if (m_money.getTray().total() > 0) {
        m_money.emptyTrayAndRestoreStartWallet();
    }
    bool anyCount = false;
    for (const MoneyKind kind : kWalletKinds) {
        m_money.writeWallet(kind, m_setting.count(kind));
        m_money.writeStart(kind, m_setting.count(kind));
        anyCount = anyCount || m_setting.count(kind) > 0;
    }
    SettingOutcome outcome;
    m_state.dealFromSetting = anyCount;
    outcome.total = m_setting.total();
    // The child now holds the set wallet, so it is the question-start total too.
    m_state.questionStartTotal = outcome.total;
    outcome.warnCheapest = outcome.total != 0 && outcome.total < m_state.cheapestPrice;
    // A wallet that cannot pay for the cheapest goods would leave the child in a question that
    // can never end; かえない lets the child start again, as it does at the start of a question.
    outcome.showCannotBuy = !anyCount || outcome.warnCheapest;
    return outcome;
}

}  // namespace shop
