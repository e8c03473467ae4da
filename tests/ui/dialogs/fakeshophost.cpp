// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeshophost.h"

#include <QStringList>
#include <QWidget>
#include <optional>

#include "designedcontrols.h"
#include "shop/goods.h"
#include "shop/question.h"

namespace {

// A goods whose drawn price can be the given one, and the fraction that draws it.
struct Draw {
    // Index into shop::GoodsTable of the goods that will be drawn.
    int goods;
    double priceFraction;
};

// Returns the first goods whose range holds the price, or nothing if none does. Goods are tried in
// the fixed order 3, 4, 1, 2, 7, 6, and each range runs from LowPrice up to but not including
// HighPrice.
std::optional<Draw> DrawFor(int price) {
    for (const int g : {3, 4, 1, 2, 7, 6}) {
        const shop::Goods& goods = shop::GoodsTable[g];
        if (price >= goods.LowPrice && price < goods.HighPrice) {
            // The fraction points at the middle of the price's one-yen slot, clear of both edges.
            // For a range of 100 to 200 and price 150 it is 50.5 / 100 = 0.505.
            return Draw{g, (price - goods.LowPrice + 0.5) / (goods.HighPrice - goods.LowPrice)};
        }
    }
    return std::nullopt;
}

}  // namespace

// m_random is declared before m_shop, so it is fully built before the shop takes it.
FakeShopHost::FakeShopHost() : m_shop(m_random), m_owner(std::make_unique<QWidget>()) {
    m_owner->setObjectName(QStringLiteral("Form1"));
    m_owner->setGeometry(200, 150, 800, 600);
}

FakeShopHost::~FakeShopHost() = default;

bool FakeShopHost::SetNedan(int nedan) {
    int drawn = nedan;
    std::int16_t taxMode = 0;
    // Prices from 1900 are reached with the tax on. The search starts at 1899 and steps down to
    // the highest untaxed price whose taxed price does not pass the wanted one.
    if (nedan >= 1900) {
        taxMode = 1;
        drawn = 1899;
        while (shop::TaxedPrice(static_cast<std::int16_t>(drawn)) > nedan) {
            --drawn;
        }
    }
    const std::optional<Draw> draw = DrawFor(drawn);
    if (!draw) {
        return false;
    }
    // Tax mode and price step are changed only for this draw and are set back to 10 and 1 once the
    // goods is chosen.
    m_shop.SetTaxMode(taxMode);
    m_shop.SetPriceStep(1);  // every yen can be drawn
    // The scripted values must be queued before DrawSlot consumes them. (goods + 0.5) / 10 is the
    // middle of that goods' tenth, e.g. 0.35 for goods 3.
    m_random.Add({(draw->goods + 0.5) / 10, draw->priceFraction});
    m_shop.DrawSlot(0, shop::DrawMode::Redraw);
    m_shop.ChooseGoods(0);
    m_shop.SetPriceStep(10);
    m_shop.SetTaxMode(1);
    // This is also false when the taxed price of the chosen untaxed price falls short of nedan,
    // since no untaxed price taxes to it exactly.
    return m_shop.State().Nedan == nedan;
}

void FakeShopHost::DealWallet(const std::array<int, 6>& counts) {
    // 500 and 100 yen are drawn as a divisor choice (a = 0 divides by 1) and a count.
    m_random.Add({0.25, (counts[0] + 0.5) / 2});
    // A count of 0 to 10 is aimed at the middle of its eleventh; 4 gives 4.5 / 11.
    m_random.Add({0.25, (counts[1] + 0.5) / 11});
    // Kinds 3 to 6 take counts[2] to counts[5]. A kind whose KindLimit is 2 has two choices and
    // the others have eleven, and each value sits in the middle of its count's part.
    for (int k = 3; k <= 6; ++k) {
        const int choices = shop::KindLimit[k] == 2 ? 2 : 11;
        m_random.Add({(counts[k - 1] + 0.5) / choices});
    }
    m_shop.DealWallet();
}

// Kind 0 has a single slot and no index. kind must be 0 to 6, because kRows has seven entries.
QString SlotName(int kind, int slot) {
    static const char* const kRows[] = {"Img1000", "Img500", "Img100", "Img50",
                                        "Img10",   "Img5",   "Img1"};
    if (kind == 0) {
        return QString::fromLatin1(kRows[0]);
    }
    return QStringLiteral("%1(%2)").arg(QLatin1String(kRows[kind])).arg(slot);
}

QString RowPattern(const design::DesignedControls& controls, const std::array<int, 7>& rowSlots) {
    QStringList rows;
    for (int kind = 0; kind < 7; ++kind) {
        QString row;
        for (int slot = 0; slot < rowSlots[kind]; ++slot) {
            // '?' marks a slot whose widget is missing. isVisibleTo the window reads only the
            // hidden flags up to the window, so the pattern holds even before the window is shown.
            const QWidget* image = controls.Widget(SlotName(kind, slot));
            row += !image                                ? QLatin1Char('?')
                   : image->isVisibleTo(image->window()) ? QLatin1Char('1')
                                                         : QLatin1Char('0');
        }
        rows << row;
    }
    return rows.join(QLatin1Char(' '));
}

// Each row is shown[kind] ones followed by zeros up to rowSlots[kind]; showing 3 of 5 slots gives
// "11100".
QString RowPattern(const std::array<int, 7>& shown, const std::array<int, 7>& rowSlots) {
    QStringList rows;
    for (int kind = 0; kind < 7; ++kind) {
        QString row;
        for (int slot = 0; slot < rowSlots[kind]; ++slot) {
            row += slot < shown[kind] ? QLatin1Char('1') : QLatin1Char('0');
        }
        rows << row;
    }
    return rows.join(QLatin1Char(' '));
}
