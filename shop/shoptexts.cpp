#include "shop/shoptexts.h"

#include "shop/money.h"
#include "shop/numbertext.h"

namespace shop {

std::string YenText(int amount) {
    return WriteNumber(amount) + std::string(kYen);
}

std::string PriceSentence(int price) {
    return WriteNumber(price) + std::string(kPriceSuffix);
}

std::string_view PriceUnit(bool taxed) {
    return taxed ? kYenTaxed : kYen;
}

std::string TrayCountText(int count) {
    return WriteNumber(count) + std::string(kPieces);
}

std::string CountTooltip(int kind, std::string_view countText) {
    if (!IsKind(kind)) {
        return {};
    }
    const int value = kMoney[kind].yen;
    return WriteNumber(value) + "円×" + std::string(countText) + "＝" +
           WriteNumber(ReadNumber(countText) * value) + std::string(kYen);
}

std::string TrayFrameTooltip(int trayTotal) {
    return "合計　" + YenText(trayTotal);
}

std::string WalletTotalButtonCaption(bool showWalletTotal, int walletTotal) {
    return showWalletTotal ? YenText(walletTotal) : std::string(kWalletTotalCaption);
}

std::string_view ShownSentence(Outcome outcome) {
    switch (outcome) {
        case Outcome::NotEnough:
            return kNotEnoughShown;
        case Outcome::TooMuch:
            return kTooMuchShown;
        case Outcome::Accepted:
            return kThanksShown;
    }
    return {};
}

std::string_view SpokenSentence(Outcome outcome) {
    switch (outcome) {
        case Outcome::NotEnough:
            return kNotEnoughSpoken;
        case Outcome::TooMuch:
            return kTooMuchSpoken;
        case Outcome::Accepted:
            return kThanksSpoken;
    }
    return {};
}

}  // namespace shop
