// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The model steps of a question: drawing the goods slots and their prices, dealing the wallet,
// and the two signals that tell the screen whether the child can buy anything. Random numbers
// are taken in a fixed order (per slot: reseed, goods, price; the deal: reseed, then each kind,
// a before b) so that a scripted source pins every draw.

#include <cstdint>

namespace shop {

class RandomSource;
class WalletSetting;
class WalletTray;
struct ShopState;

enum class DrawMode {
    SetUp,   // slots 0 and 1 from all ten goods, slot 2 socks or book
    Redraw,  // every slot from all ten goods (ほかのしなもの)
};

struct QuestionSignals {
    bool OfferRechoose = false;  // every offered price is above the wallet: show えらびなおす
    bool CannotBuy = false;      // even the cheapest goods is above the wallet: show かえない
};

// Draws goods slot j (0 to 2): goods index, price for the current level and tax, unit texts.
// Leaves DrawnGoods and Nedan at the drawn goods and its price before tax.
void DrawSlot(int j, DrawMode mode, ShopState& state, RandomSource& random);

// Deals the wallet (random, or the wallet setting when the flag reads non-zero) and takes the
// question-start snapshot and its total. Each wallet count written is announced.
void DealWallet(ShopState& state, WalletTray& money, const WalletSetting& setting,
                RandomSource& random);

QuestionSignals ComputeSignals(const ShopState& state, std::int16_t walletTotal);

// The price before tax that a draw gives for a value of the goods' price range at a level step.
std::int16_t StepPrice(int value, std::int16_t priceStep);

// The cheapest price a draw at this level can show, tax included when the tax is on: 63 (60
// without tax) at the 10-yen level, 105 (100) at the 100-yen level. A wallet below it can buy
// nothing the shop offers.
std::int16_t CheapestShownPrice(std::int16_t taxMode, std::int16_t priceStep);

}  // namespace shop
