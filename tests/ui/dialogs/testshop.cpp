// SPDX-License-Identifier: GPL-3.0-or-later
#include "testshop.h"

#include <QStringList>
#include <QWidget>
#include <optional>

#include "shop/goods.h"
#include "shop/question.h"

namespace {

// A goods whose drawn price can be the given one, and the fraction that draws it.
struct Draw {
    int goods;
    double priceFraction;
};

std::optional<Draw> drawFor(int price) {
    for (const int g : {3, 4, 1, 2, 7, 6}) {
        const shop::Goods& goods = shop::kGoods[g];
        if (price >= goods.lowPrice && price < goods.highPrice) {
            return Draw{g, (price - goods.lowPrice + 0.5) / (goods.highPrice - goods.lowPrice)};
        }
    }
    return std::nullopt;
}

}  // namespace

TestShop::TestShop() : m_shop(m_random), m_owner(std::make_unique<QWidget>()) {
    m_owner->setObjectName(QStringLiteral("shopWindow"));
    m_owner->setGeometry(200, 150, 800, 600);
}

TestShop::~TestShop() = default;

bool TestShop::setPrice(int price) {
    int drawn = price;
    std::int16_t taxMode = 0;
    if (price >= 1900) {
        taxMode = 1;
        drawn = 1899;
        while (shop::taxedPrice(static_cast<std::int16_t>(drawn)) > price) {
            --drawn;
        }
    }
    const std::optional<Draw> draw = drawFor(drawn);
    if (!draw) {
        return false;
    }
    m_shop.setTaxOn(taxMode == 1);
    m_shop.setPriceStep(1);  // every yen can be drawn
    // Slot 0 gets the goods and price; the other two slots take whatever is drawn.
    m_random.add({(draw->goods + 0.5) / 10, draw->priceFraction, 0.0, 0.0, 0.0, 0.0});
    m_shop.redrawGoods();
    m_shop.choose(0);
    m_shop.setPriceStep(10);
    m_shop.setTaxOn(true);
    return m_shop.state().price == price;
}

void TestShop::dealWallet(const std::array<int, 6>& counts) {
    m_random.add({0.0, 0.0, 0.0, 0.0, 0.0, 0.0});  // the three goods slots of the question
    // 500 and 100 yen are drawn as a divisor choice (a = 0 divides by 1) and a count.
    m_random.add({0.25, (counts[0] + 0.5) / 2});
    m_random.add({0.25, (counts[1] + 0.5) / 11});
    for (const shop::MoneyKind kind : {shop::MoneyKind::coin50, shop::MoneyKind::coin10,
                                       shop::MoneyKind::coin5, shop::MoneyKind::coin1}) {
        const int choices = shop::facts(kind).mostPieces == 2 ? 2 : 11;
        m_random.add({(counts[shop::indexOf(kind) - 1] + 0.5) / choices});
    }
    m_shop.startQuestion();
}

void TestShop::payTooLittle() {
    // The tray is empty: any price is too much for it.
    m_shop.pay();
}

QString slotName(int kind, int slot) {
    static const char* const kRows[] = {"yen1000", "yen500", "yen100", "yen50",
                                        "yen10",   "yen5",   "yen1"};
    if (kind == 0) {
        return QString::fromLatin1(kRows[0]);
    }
    return QStringLiteral("%1(%2)").arg(QLatin1String(kRows[kind])).arg(slot);
}

QString rowPattern(const QWidget& window, const shop::RowSlots& rowSlots) {
    QStringList rows;
    for (const shop::MoneyKind kind : shop::kAllKinds) {
        QString row;
        for (int slot = 0; slot < rowSlots[kind]; ++slot) {
            const QWidget* image =
                window.findChild<QWidget*>(slotName(static_cast<int>(shop::indexOf(kind)), slot));
            row += !image                                ? QLatin1Char('?')
                   : image->isVisibleTo(image->window()) ? QLatin1Char('1')
                                                         : QLatin1Char('0');
        }
        rows << row;
    }
    return rows.join(QLatin1Char(' '));
}

QString rowPattern(const shop::ShownRows& shown, const shop::RowSlots& rowSlots) {
    QStringList rows;
    for (const shop::MoneyKind kind : shop::kAllKinds) {
        QString row;
        for (int slot = 0; slot < rowSlots[kind]; ++slot) {
            row += slot < shown[kind] ? QLatin1Char('1') : QLatin1Char('0');
        }
        rows << row;
    }
    return rows.join(QLatin1Char(' '));
}
