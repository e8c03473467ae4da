#include "shop/question.h"

#include <algorithm>
#include <cmath>

#include "shop/goods.h"
#include "shop/numbertext.h"
#include "shop/randomsource.h"
#include "shop/shopstate.h"
#include "shop/walletsetting.h"
#include "shop/wallettray.h"

namespace shop {

namespace {

// floor(r x n), kept inside 0 to n - 1 even if a source strays outside [0, 1).
int Pick(RandomSource& random, int n) {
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
    const int g = (mode == DrawMode::SetUp && j == 2) ? Pick(random, 2) + 6 : Pick(random, 10);
    state.drawnGoods = static_cast<std::int16_t>(g);
    state.goodsSlots[j].goods = static_cast<std::int16_t>(g);

    const Goods& goods = kGoods[g];
    const int value = Pick(random, goods.highPrice - goods.lowPrice) + goods.lowPrice;
    const int step = state.priceStep > 0 ? state.priceStep : 10;
    int price = value / step * step;
    if (price == 0) {
        price = 100;
    }
    state.price = static_cast<std::int16_t>(price);

    const auto untaxed = static_cast<std::int16_t>(price);
    state.goodsSlots[j].shownPrice = state.taxOn ? taxedPrice(untaxed) : untaxed;
    state.pricesTaxed = state.taxOn;
}

void dealWallet(ShopState& state, WalletTray& money, const WalletSetting& setting,
                RandomSource& random) {
    random.reseed();
    const bool fromSetting = state.dealFromSetting;
    int total = 0;
    for (int k = kFirstWalletKind; k <= kLastKind; ++k) {
        if (fromSetting) {
            // The wallet takes the box text as it stands; the snapshot takes its number.
            const int count = setting.count(k);
            money.writeWallet(k, setting.text(k));
            money.writeStart(k, writeNumber(count));
            total += count * kMoney[k].yen;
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
            count = Pick(random, kMoney[k].mostPieces == 2 ? 2 : 11);
        }
        const std::string text = writeNumber(count);
        money.writeWallet(k, text);
        money.writeStart(k, text);
        total += count * kMoney[k].yen;
    }
    state.questionStartTotal = static_cast<std::int16_t>(total);
}

QuestionSignals computeSignals(const ShopState& state, std::int16_t walletTotal) {
    QuestionSignals signals;
    signals.offerRechoose =
        std::all_of(state.goodsSlots.begin(), state.goodsSlots.end(),
                    [walletTotal](const GoodsSlot& slot) { return slot.shownPrice > walletTotal; });
    signals.cannotBuy = cheapestShownPrice(state.taxOn) > walletTotal;
    return signals;
}

std::int16_t cheapestShownPrice(bool taxOn) {
    return taxOn ? taxedPrice(kCheapestPrice) : kCheapestPrice;
}

}  // namespace shop
