// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/shop.h"

#include <limits>
#include <utility>

#include "shop/goods.h"
#include "shop/numbertext.h"
#include "shop/randomsource.h"

namespace shop {

Shop::Shop(RandomSource& random) : m_random(random) {}

void Shop::SetCountListener(CountListener listener) {
    m_money.SetCountListener(std::move(listener));
}

void Shop::SetPriceStep(std::int16_t step) {
    m_state.PriceStep = step;
    m_state.Labsaiyasu = WriteNumber(CheapestShownPrice(m_state.TaxMode, step));
}

void Shop::SetTaxMode(std::int16_t mode) {
    m_state.TaxMode = mode;
    m_state.Labsaiyasu = WriteNumber(CheapestShownPrice(mode, m_state.PriceStep));
}

void Shop::SetMoneyHelp(std::int16_t on) {
    m_state.MoneyHelp = on;
}

void Shop::ToggleShowWalletTotal() {
    m_state.ShowWalletTotal = static_cast<std::int16_t>(1 - m_state.ShowWalletTotal);
}

void Shop::ResetHinto() {
    m_state.HintoFlag = 0;
}

QuestionSignals Shop::SetUpQuestion() {
    for (int j = 0; j < kSlotCount; ++j) {
        DrawSlot(j, DrawMode::SetUp);
    }
    DealWallet();
    return Signals();
}

void Shop::DrawSlot(int j, DrawMode mode) {
    shop::DrawSlot(j, mode, m_state, m_random);
}

void Shop::DealWallet() {
    shop::DealWallet(m_state, m_money, m_applied, m_random);
}

void Shop::DiscardSettingChanges() {
    m_setting = m_applied;
}

QuestionSignals Shop::Signals() const {
    return ComputeSignals(m_state, WalletTotal());
}

void Shop::RedrawGoods() {
    for (int j = 0; j < kSlotCount; ++j) {
        DrawSlot(j, DrawMode::Redraw);
    }
}

std::int16_t Shop::ChooseGoods(int i) {
    if (i < 0 || i >= kSlotCount) {
        return m_state.Nedan;
    }
    m_state.Nedan = static_cast<std::int16_t>(ReadNumber(m_state.Slots[i].PriceText));
    m_state.ChosenSlot = static_cast<std::int16_t>(i);
    return m_state.Nedan;
}

void Shop::PutInTray(int k) {
    m_money.PutInTray(k);
}

void Shop::TakeFromTray(int k) {
    m_money.TakeFromTray(k);
}

void Shop::ClearTray() {
    m_money.ClearTray();
}

std::int16_t Shop::WalletTotal() const {
    return m_money.GetWallet().Total();
}

std::int16_t Shop::TrayTotal() const {
    return m_money.GetTray().Total();
}

Judgement Shop::JudgePayment() const {
    return shop::JudgePayment(m_state.Nedan, m_money.GetTray().Counts());
}

void Shop::SetHintoFlag() {
    m_state.HintoFlag = 1;
}

void Shop::AdvanceListCount() {
    // A child who keeps paying too little must not wrap the count round to a negative place.
    if (m_state.ListCount < std::numeric_limits<std::int16_t>::max()) {
        ++m_state.ListCount;
    }
}

ListPlacement Shop::PurchasePlacement() const {
    ListPlacement placement;
    placement.Position = m_state.ListCount;
    placement.Goods = m_state.Slots[m_state.ChosenSlot].Goods;
    placement.HasPicture =
        placement.Position >= 0 && placement.Position < kListPlaces && IsGoods(placement.Goods);
    return placement;
}

bool Shop::SeriesOver() const {
    return m_state.ListCount >= kListPlaces;
}

void Shop::ResetList() {
    m_state.ListCount = 0;
}

SettingOutcome Shop::ApplyWalletSetting() {
    m_applied = m_setting;
    bool anyCount = false;
    for (int k = kFirstWalletKind; k <= kLastKind; ++k) {
        m_money.WriteWallet(k, m_setting.Text(k));
        m_money.WriteStart(k, m_setting.Text(k));
        anyCount = anyCount || m_setting.Count(k) > 0;
    }
    SettingOutcome outcome;
    m_state.lblshoki.assign(1, anyCount ? '1' : '0');
    outcome.ShowKaenai = !anyCount;
    outcome.Total = m_setting.Total();
    m_state.Labtmpkane = WriteNumber(outcome.Total);
    outcome.WarnCheapest = outcome.Total != 0 && outcome.Total < ReadNumber(m_state.Labsaiyasu);
    return outcome;
}

}  // namespace shop
