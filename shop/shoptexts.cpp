// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/shoptexts.h"

#include <algorithm>

#include "shop/money.h"
#include "shop/numbertext.h"

namespace shop {

std::string yenText(int amount) {
    return writeNumber(amount) + std::string(kYen);
}

std::string priceSentence(int price) {
    return writeNumber(price) + std::string(kPriceSuffix);
}

std::string priceSentenceReading(int price) {
    std::string reading = yenReading(price);
    // A price that yenReading cannot say gives no sentence reading at all, not just the suffix.
    if (reading.empty()) {
        return {};
    }
    return reading + "になります";
}

// The table is searched first; only a text not found there is tried as a price sentence.
std::string sentenceReading(std::string_view sentence) {
    const auto row = std::find_if(kSentenceReadings.begin(), kSentenceReadings.end(),
                                  [&](const SentenceReading& r) { return r.written == sentence; });
    if (row != kSentenceReadings.end()) {
        return std::string(row->reading);
    }
    // A price sentence: a few digits before the suffix. Only a sentence exactly as the shop
    // writes it (no sign, no leading zero) counts, so the price is read back and written again.
    if (!sentence.ends_with(kPriceSuffix)) {
        return {};
    }
    const std::string_view digits = sentence.substr(0, sentence.size() - kPriceSuffix.size());
    if (digits.empty() || digits.size() > 4 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return {};
    }
    // At most four digits, so the value stays within 9999 and the int cannot overflow.
    int price = 0;
    for (const char digit : digits) {
        price = price * 10 + (digit - '0');
    }
    // The parsed price is written again with priceSentence and must match the input exactly. Any
    // other text, such as one with extra leading zeros, yields an empty string, and the voice
    // reads it as written.
    return priceSentence(price) == sentence ? priceSentenceReading(price) : std::string();
}

std::string_view priceUnit(bool taxed) {
    return taxed ? kYenTaxed : kYen;
}

std::string trayCountText(int count) {
    return writeNumber(count) + std::string(kPieces);
}

namespace {

// "100円×" + the count as shown + "＝300円".
std::string countTooltip(MoneyKind kind, int count, const std::string& shownCount) {
    // A value that is not a money kind gives an empty tooltip rather than reading facts for it.
    if (!isKind(kind)) {
        return {};
    }
    // The product is count times the coin's yen value, worked in int, so 3 coins of 100 show 300.
    const int value = facts(kind).yen;
    return writeNumber(value) + "円×" + shownCount + "＝" + writeNumber(count * value) +
           std::string(kYen);
}

}  // namespace

std::string walletCountTooltip(MoneyKind kind, int count) {
    return countTooltip(kind, count, writeNumber(count));
}

std::string trayCountTooltip(MoneyKind kind, int count, bool clearedSinceMove) {
    // Right after the tray was emptied the count is bare; after a move it carries the pieces unit
    // through trayCountText.
    return countTooltip(kind, count, clearedSinceMove ? writeNumber(count) : trayCountText(count));
}

std::string trayFrameTooltip(int trayTotal) {
    return "合計　" + yenText(trayTotal);
}

std::string walletTotalButtonCaption(bool showWalletTotal, int walletTotal) {
    return showWalletTotal ? yenText(walletTotal) : std::string(kWalletTotalCaption);
}

// All three outcomes are handled; the empty return is reached only by a value outside the
// enumeration.
std::string_view shownSentence(Outcome outcome) {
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

// As in shownSentence, the empty view is returned only for a value outside the three outcomes.
std::string_view spokenSentence(Outcome outcome) {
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
