// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shop as the main window drives it: it owns the state, the wallet and tray and the wallet
// setting, and offers one call per model step of the window's reactions, so that a reaction
// reads like its list of steps. It never decides what the screen does between the calls.

#include <cstdint>

#include "shop/judgement.h"
#include "shop/question.h"
#include "shop/shopstate.h"
#include "shop/walletsetting.h"
#include "shop/wallettray.h"

namespace shop {

class RandomSource;

// Where an accepted purchase goes in the purchase list.
struct ListPlacement {
    std::int16_t Position = 0;  // ListCount before it advances
    std::int16_t Goods = 0;     // goods index of the chosen slot
    bool HasPicture = false;    // positions 0 to 9 only; from 10 on nothing is shown
};

class Shop final {
public:
    explicit Shop(RandomSource& random);

    const ShopState& State() const { return m_state; }
    const WalletTray& Money() const { return m_money; }
    const Wallet& GetWallet() const { return m_money.GetWallet(); }
    const Tray& GetTray() const { return m_money.GetTray(); }
    // The counts of the wallet setting window as the user is changing them.
    WalletSetting& Setting() { return m_setting; }
    const WalletSetting& Setting() const { return m_setting; }
    // The counts of the last 設定, which every question dealt from the setting gets: changes
    // not yet set never reach a wallet.
    const WalletSetting& AppliedSetting() const { return m_applied; }
    // Closing the window without 設定: the window's counts go back to the ones in force.
    void DiscardSettingChanges();

    void SetCountListener(CountListener listener);

    // Menus and buttons.
    // Both also write the cheapest-price text, which depends on the level and the tax.
    void SetPriceStep(std::int16_t step);
    void SetTaxMode(std::int16_t mode);
    void SetMoneyHelp(std::int16_t on);
    void ToggleShowWalletTotal();

    // Question set-up.
    void ResetHinto();                // HintoFlag = 0
    QuestionSignals SetUpQuestion();  // DrawSlot 0..2 (set-up), DealWallet, signals
    void DrawSlot(int j, DrawMode mode);
    void DealWallet();
    QuestionSignals Signals() const;
    void RedrawGoods();  // ほかのしなもの: DrawSlot 0..2, redraw mode

    // Goods button i: Nedan = the whole number of the slot's price text, ChosenSlot = i.
    std::int16_t ChooseGoods(int i);

    // Moves (announced to the count listener).
    void PutInTray(int k);
    void TakeFromTray(int k);
    void ClearTray();

    std::int16_t WalletTotal() const;
    std::int16_t TrayTotal() const;

    // Paying: the judgement, then the outcome's state changes in the caller's order.
    Judgement JudgePayment() const;
    void SetHintoFlag();  // a payment of this question was too small
    void AdvanceListCount();
    ListPlacement PurchasePlacement() const;  // read before AdvanceListCount
    bool SeriesOver() const;                  // ListCount has reached 10
    void ResetList();                         // もういちど: ListCount = 0

    // 設定 of the wallet setting window, steps 1 to 4: wallet and question-start counts (each
    // wallet write announced), the flag, the total and whether the warning is due. The
    // question-start total follows, since the child now holds the set wallet.
    SettingOutcome ApplyWalletSetting();

private:
    RandomSource& m_random;
    ShopState m_state;
    WalletTray m_money;
    WalletSetting m_setting;
    WalletSetting m_applied;
};

}  // namespace shop
