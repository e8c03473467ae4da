// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/question.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shop/goods.h"
#include "shop/randomsource.h"
#include "shop/shopstate.h"
#include "shop/walletsetting.h"
#include "shop/wallettray.h"

namespace shop {

namespace {

// floor(r x n), kept inside 0 to n - 1 even if a source strays outside [0, 1).
int randomBelow(RandomSource& random, int n) {
    const double scaled = std::floor(random.next() * n);
    if (!(scaled >= 0)) {
        return 0;
    }
    return static_cast<int>(std::min(scaled, static_cast<double>(n - 1)));
}

}  // namespace

void drawSlot(int j, DrawMode mode, ShopState& state, RandomSource& random) {
    if (j < 0 || j >= kSlotCount) {
        return;
    }
    random.reseed();
    const int g =
        (mode == DrawMode::SetUp && j == 2) ? randomBelow(random, 2) + 6 : randomBelow(random, 10);
    state.drawnGoods = static_cast<std::int16_t>(g);
    state.goodsSlots[j].goods = static_cast<std::int16_t>(g);

    const Goods& goods = kGoods[g];
    const int value = randomBelow(random, goods.highPrice - goods.lowPrice) + goods.lowPrice;
    const std::int16_t price = stepPrice(value, state.priceStep);
    state.price = price;
    state.goodsSlots[j].shownPrice = state.taxOn ? taxedPrice(price) : price;
    state.pricesTaxed = state.taxOn;
}

void dealWallet(ShopState& state, WalletTray& money, const WalletSetting& setting,
                RandomSource& random) {
    random.reseed();
    const bool fromSetting = state.dealFromSetting;
    int total = 0;
    for (const MoneyKind kind : kWalletKinds) {
        std::int16_t count = 0;
        if (fromSetting) {
            count = setting.count(kind);
        } else if (kind == MoneyKind::coin500 || kind == MoneyKind::coin100) {
            // Divided by 1 or 2: one 500-yen coin in four wallets, and half of the time the
            // 100-yen draw is halved. a is drawn before b.
            const int a = randomBelow(random, 2);
            const int b = randomBelow(random, kind == MoneyKind::coin500 ? 2 : 11);
            count = static_cast<std::int16_t>(b / (a + 1));
        } else {
            count = static_cast<std::int16_t>(
                randomBelow(random, facts(kind).mostPieces == 2 ? 2 : 11));
        }
        money.writeWallet(kind, count);
        money.writeStart(kind, count);
        total += count * facts(kind).yen;
    }
    state.questionStartTotal = static_cast<std::int16_t>(total);
}

QuestionSignals computeSignals(const ShopState& state, std::int16_t walletTotal) {
    QuestionSignals signals;
    signals.offerRechoose =
        std::all_of(state.goodsSlots.begin(), state.goodsSlots.end(),
                    [walletTotal](const GoodsSlot& slot) { return slot.shownPrice > walletTotal; });
    signals.cannotBuy = cheapestShownPrice(state.taxOn, state.priceStep) > walletTotal;
    return signals;
}

std::int16_t stepPrice(int value, std::int16_t priceStep) {
    const int step = priceStep > 0 ? priceStep : 10;
    const int price = value / step * step;
    return static_cast<std::int16_t>(price == 0 ? 100 : price);
}

std::int16_t cheapestShownPrice(bool taxOn, std::int16_t priceStep) {
    // Every value a draw can take, so that the rounding to the step and the rise of 0 to 100
    // are judged exactly as a draw makes them.
    int cheapest = std::numeric_limits<std::int16_t>::max();
    for (const Goods& goods : kGoods) {
        for (int value = goods.lowPrice; value < goods.highPrice; ++value) {
            cheapest = std::min<int>(cheapest, stepPrice(value, priceStep));
        }
    }
    const auto price = static_cast<std::int16_t>(cheapest);
    return taxOn ? taxedPrice(price) : price;
}

}  // namespace shop
