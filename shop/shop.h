// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shop as the shop window plays it: it owns the state, the wallet and tray and the wallet
// setting, and offers the game's actions. Each action makes every change of the rules at once
// and returns what happened, so the window only shows the result, in the order the child sees it.

#include <cstdint>
#include <optional>

#include "shop/judgement.h"
#include "shop/presets.h"
#include "shop/question.h"
#include "shop/runrecord.h"
#include "shop/shopstate.h"
#include "shop/walletsetting.h"
#include "shop/wallettray.h"

namespace shop {

class Clock;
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
    // Without a clock, the record of the run takes the computer's time.
    explicit Shop(RandomSource& random);
    Shop(RandomSource& random, Clock& clock);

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

    // Money moves, each count announced to the count listener as it is written.
    void putInTray(MoneyKind kind);
    void takeFromTray(MoneyKind kind);
    // クリア: the tray is emptied and the wallet holds again what it was dealt at the start of the
    // question. An accepted payment does the same.
    void emptyTrayAndRestoreStartWallet();

    std::int16_t walletTotal() const;
    std::int16_t trayTotal() const;

    // The tray is handed over for the chosen goods. Accepted, the tray is emptied and the wallet
    // restored to its question-start counts (emptyTrayAndRestoreStartWallet), each count announced.
    Payment pay();
    // Ten purchases make a series; then only もういちど goes on.
    bool seriesOver() const { return m_state.listCount >= kListPlaces; }
    // もういちど: a new series of purchases.
    void restartSeries();

    // 設定 of the wallet setting window: wallet and question-start counts (each wallet write
    // announced), then whether the warning about the cheapest price is due.
    SettingOutcome applyWalletSetting();

    // A help window opened during the question, for the record.
    void noteHelpOpened(HelpWindow window) { m_record.helpOpened(window); }
    // What the child did in this run, for the adult.
    const RunRecord& record() const { return m_record; }

    // Settings an adult preset for the whole run, applied before the first question: the menus'
    // settings and the wallet total as given; a wallet with any count is set as 設定 would set
    // it, and all counts 0 keep the random wallet. The counts are kept within each coin's highest
    // count. Returns what 設定 would have led to.
    SettingOutcome applyPresets(const Presets& presets);

    // Test and preview support: the state after a payment too small, without playing one.
    void markPaidTooLittle() { m_state.paidTooLittle = true; }

private:
    void drawSlot(int j, DrawMode mode);
    void dealWallet();
    void advanceListCount();

    RandomSource& m_random;
    Clock& m_clock;
    RunRecord m_record;
    ShopState m_state;
    WalletTray m_money;
    WalletSetting m_setting;
    WalletSetting m_applied;
};

}  // namespace shop
