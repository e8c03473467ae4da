// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/shoptexts.h"

#include "shop/money.h"
#include "shop/numbertext.h"

namespace shop {

std::string Spoken(std::string_view shown) {
    std::string sentence(shown);
    sentence += kSpokenEnd;
    return sentence;
}

std::string YenText(int amount) {
    return WriteNumber(amount) + std::string(kYen);
}

std::string PriceSentence(int nedan) {
    return WriteNumber(nedan) + std::string(kPriceSuffix);
}

std::string TrayCountText(int count) {
    return WriteNumber(count) + std::string(kPieces);
}

std::string CountTooltip(int kind, std::string_view countText) {
    if (!IsKind(kind)) {
        return {};
    }
    const int value = DenominationTable[kind];
    return WriteNumber(value) + "円×" + std::string(countText) + "＝" +
           WriteNumber(ReadNumber(countText) * value) + std::string(kYen);
}

std::string TrayFrameTooltip(int trayTotal) {
    return "合計　" + YenText(trayTotal);
}

std::string WalletTotalButtonCaption(int showWalletTotal, int walletTotal) {
    return showWalletTotal != 0 ? YenText(walletTotal) : std::string(kWalletTotalCaption);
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
