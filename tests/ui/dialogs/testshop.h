// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <memory>

#include "scriptedrandom.h"
#include "shop/coinbreakdown.h"
#include "shop/shop.h"

class QWidget;

// What the dialog windows are given of the shop window: a real shop with scripted draws, and a
// plain widget as the shop window that owns them and that they open over.
class TestShop final {
public:
    TestShop();
    ~TestShop();
    TestShop(const TestShop&) = delete;
    TestShop& operator=(const TestShop&) = delete;

    shop::Shop& shop() { return m_shop; }
    QWidget* owner() { return m_owner.get(); }

    // Leaves the price at the given one the way a goods button does (60 to 1899 as drawn, up
    // to 1993 with the tax); the tax setting is back on afterwards. False when no goods has that
    // price.
    [[nodiscard]] bool setPrice(int price);
    // Starts a question whose random wallet has these counts for kinds 1 to 6, which sets the
    // question-start total.
    void dealWallet(const std::array<int, 6>& counts);
    // Pays with the empty tray, as a child who pays too little.
    void payTooLittle();

private:
    shop::ScriptedRandom m_random;
    shop::Shop m_shop;
    std::unique_ptr<QWidget> m_owner;  // last member: its windows go before the shop
};

// The shown state of a window's coin rows, one group per row (1000, 500, 100, 50, 10, 5, 1 yen),
// one character per slot: "1 1 11000 0 00000 0 0000". Slots are read as visible to their window.
QString rowPattern(const QWidget& window, const shop::RowSlots& rowSlots);
// The pattern of rows that show the given counts, each filled from slot 0.
QString rowPattern(const shop::ShownRows& shown, const shop::RowSlots& rowSlots);
// The name of slot `slot` of row `kind`: "yen1000", "yen100(3)".
QString slotName(int kind, int slot);
