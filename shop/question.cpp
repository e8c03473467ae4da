// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/question.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shop/goods.h"
#include "shop/numbertext.h"
#include "shop/randomsource.h"
#include "shop/shopstate.h"
#include "shop/shoptexts.h"
#include "shop/walletsetting.h"
#include "shop/wallettray.h"

namespace shop {

namespace {

// floor(r x n), kept inside 0 to n - 1 even if a source strays outside [0, 1).
int Pick(RandomSource& random, int n) {
    const double scaled = std::floor(random.Next() * n);
    if (!(scaled >= 0)) {
        return 0;
    }
    return static_cast<int>(std::min(scaled, static_cast<double>(n - 1)));
}

}  // namespace

void DrawSlot(int j, DrawMode mode, ShopState& state, RandomSource& random) {
    if (j < 0 || j >= kSlotCount) {
        return;
    }
    random.Reseed();
    const int g = (mode == DrawMode::SetUp && j == 2) ? Pick(random, 2) + 6 : Pick(random, 10);
    state.DrawnGoods = static_cast<std::int16_t>(g);
    state.Slots[j].Goods = static_cast<std::int16_t>(g);

    const Goods& goods = GoodsTable[g];
    const int value = Pick(random, goods.HighPrice - goods.LowPrice) + goods.LowPrice;
    const std::int16_t price = StepPrice(value, state.PriceStep);
    state.Nedan = price;

    if (state.TaxMode == 1) {
        state.Slots[j].PriceText = WriteNumber(TaxedPrice(price));
        state.UnitText = std::string(kYenTaxed);
    } else {
        state.Slots[j].PriceText = WriteNumber(price);
        state.UnitText = std::string(kYen);
    }
}

void DealWallet(ShopState& state, WalletTray& money, const WalletSetting& setting,
                RandomSource& random) {
    random.Reseed();
    const bool fromSetting = ReadNumber(state.lblshoki) != 0;
    int total = 0;
    for (int k = kFirstWalletKind; k <= kLastKind; ++k) {
        if (fromSetting) {
            // The wallet takes the box text as it stands; the snapshot takes its number.
            const int count = setting.Count(k);
            money.WriteWallet(k, setting.Text(k));
            money.WriteStart(k, WriteNumber(count));
            total += count * DenominationTable[k];
            continue;
        }
        int count = 0;
        if (k == 1 || k == 2) {
            // Divided by 1 or 2: one 500-yen coin in four wallets, and half of the time the
            // 100-yen draw is halved. a is drawn before b.
            const int a = Pick(random, 2);
            const int b = Pick(random, k == 1 ? 2 : 11);
            count = b / (a + 1);
        } else {
            count = Pick(random, KindLimit[k] == 2 ? 2 : 11);
        }
        const std::string text = WriteNumber(count);
        money.WriteWallet(k, text);
        money.WriteStart(k, text);
        total += count * DenominationTable[k];
    }
    state.Labtmpkane = WriteNumber(total);
}

QuestionSignals ComputeSignals(const ShopState& state, std::int16_t walletTotal) {
    QuestionSignals signals;
    signals.OfferRechoose = std::all_of(
        state.Slots.begin(), state.Slots.end(),
        [walletTotal](const GoodsSlot& slot) { return ReadNumber(slot.PriceText) > walletTotal; });
    signals.CannotBuy = CheapestShownPrice(state.TaxMode, state.PriceStep) > walletTotal;
    return signals;
}

std::int16_t StepPrice(int value, std::int16_t priceStep) {
    const int step = priceStep > 0 ? priceStep : 10;
    const int price = value / step * step;
    return static_cast<std::int16_t>(price == 0 ? 100 : price);
}

std::int16_t CheapestShownPrice(std::int16_t taxMode, std::int16_t priceStep) {
    // Every value a draw can take, so that the rounding to the step and the rise of 0 to 100
    // are judged exactly as a draw makes them.
    int cheapest = std::numeric_limits<std::int16_t>::max();
    for (const Goods& goods : GoodsTable) {
        for (int value = goods.LowPrice; value < goods.HighPrice; ++value) {
            cheapest = std::min<int>(cheapest, StepPrice(value, priceStep));
        }
    }
    const auto price = static_cast<std::int16_t>(cheapest);
    return taxMode == 1 ? TaxedPrice(price) : price;
}

}  // namespace shop
