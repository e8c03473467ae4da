// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shop as the shop window plays it: it owns the state, the wallet and tray and the wallet
// setting, and offers the game's actions. Each action makes every change of the rules at once
// and returns what happened, so the window only shows the result, in the order the child sees it.

#include <cstdint>
#include <optional>

#include "shop/judgement.h"
#include "shop/question.h"
#include "shop/shopstate.h"
#include "shop/walletsetting.h"
#include "shop/wallettray.h"

namespace shop {

class RandomSource;

// Where an accepted purchase went in the purchase list.
struct ListPlacement {
    std::int16_t position = 0;  // 0 for the first purchase of the series
    std::int16_t goods = 0;     // the goods bought
    bool hasPicture = false;    // positions 0 to 9 only; from 10 on nothing is shown
};

// What a payment led to. The tray has already been emptied when the payment was accepted.
struct Payment {
    Outcome outcome = Outcome::NotEnough;
    std::int16_t change = 0;    // tray total minus price (too much or accepted)
    ListPlacement placement{};  // accepted: the purchase's place in the list
    bool seriesOver = false;    // accepted: that was the last purchase of the series
};

class Shop final {
public:
    explicit Shop(RandomSource& random);

    const ShopState& state() const { return m_state; }
    const WalletTray& money() const { return m_money; }
    const Wallet& wallet() const { return m_money.getWallet(); }
    const Tray& tray() const { return m_money.getTray(); }
    // The counts of the wallet setting window as the user is changing them.
    WalletSetting& setting() { return m_setting; }
    const WalletSetting& setting() const { return m_setting; }
    // The counts of the last 設定, which every question dealt from the setting gets: changes
    // not yet set never reach a wallet.
    const WalletSetting& appliedSetting() const { return m_applied; }
    // Closing the window without 設定: the window's counts go back to the ones in force.
    void discardSettingChanges();

    void setCountListener(CountListener listener);

    // Settings from the menus and the wallet total button. The level and the tax both change
    // the cheapest price.
    void setPriceStep(std::int16_t step);
    void setTaxOn(bool on);
    void setMoneyHelp(bool on);
    void toggleShowWalletTotal();

    // A new question: three goods are drawn and the wallet dealt; the answer tells the window
    // whether the child can buy anything at all.
    QuestionSignals startQuestion();
    // Three other goods for the same wallet.
    void redrawGoods();
    // The child picks goods slot 0 to 2; returns the price to pay.
    std::int16_t choose(int slot);
    // The price of the goods the child chose, while those goods are on the screen: none before a
    // goods is chosen, after other goods are drawn and once the goods are bought.
    std::optional<std::int16_t> chosenPrice() const;

    // Money moves, each announced to the count listener.
    void putInTray(MoneyKind kind);
    void takeFromTray(MoneyKind kind);
    void clearTray();

    std::int16_t walletTotal() const;
    std::int16_t trayTotal() const;

    // The tray is handed over for the chosen goods.
    Payment pay();
    // Ten purchases make a series; then only もういちど goes on.
    bool seriesOver() const { return m_state.listCount >= kListPlaces; }
    // もういちど: a new series of purchases.
    void restartSeries();

    // 設定 of the wallet setting window: wallet and question-start counts (each wallet write
    // announced), then whether the warning about the cheapest price is due.
    SettingOutcome applyWalletSetting();

    // Test and preview support: the state after a payment too small, without playing one.
    void markPaidTooLittle() { m_state.paidTooLittle = true; }

private:
    void drawSlot(int j, DrawMode mode);
    void dealWallet();
    void advanceListCount();

    RandomSource& m_random;
    ShopState m_state;
    WalletTray m_money;
    WalletSetting m_setting;
    WalletSetting m_applied;
};

}  // namespace shop
