// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/wallettray.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "seededrandom.h"
#include "shop/shoptexts.h"

namespace shop {
namespace {

using Write = std::pair<Side, MoneyKind>;
using enum MoneyKind;

// A wallet as the deal leaves it: each count written to the wallet and the question-start wallet.
class WalletTrayTest : public ::testing::Test {
protected:
    // Tests WalletTray, which holds a wallet and a tray of coins and notes and tells a listener of
    // each count it writes. The fixture deals counts into both the wallet and the question-start
    // wallet. The tests then cover moving one piece at a time, emptying the tray back to the start
    // wallet, and the tray tooltip text. A long random run then checks that every dealt piece
    // stays in either the wallet or the tray.
    void deal(const KindCounts& counts) {
        for (const MoneyKind kind : kWalletKinds) {
            money.writeWallet(kind, counts[kind]);
            money.writeStart(kind, counts[kind]);
        }
        // Writes only ever hold what a test's own moves report after the deal.
        writes.clear();
    }
    void listen() {
        money.setCountListener(
            [this](Side side, MoneyKind kind) { writes.emplace_back(side, kind); });
    }
    // The tray tooltip of a kind as the screen makes it.
    std::string trayTooltip(MoneyKind kind) const {
        const Tray& tray = money.getTray();
        // A slot emptied by emptyTrayAndRestoreStartWallet reads like "500円×0＝0円", without まい,
        // until its next move, as the tests below expect.
        return trayCountTooltip(kind, tray.count(kind), tray.clearedSinceMove(kind));
    }

    WalletTray money;
    std::vector<Write> writes;
};

TEST_F(WalletTrayTest, TrayStartsAsZeroPiecesAndWalletHoldsNoCount) {
    for (const MoneyKind kind : kAllKinds) {
        EXPECT_EQ(money.getTray().count(kind), 0);
        EXPECT_FALSE(money.getTray().clearedSinceMove(kind));
    }
    EXPECT_EQ(trayTooltip(note1000), "1000円×0まい＝0円");
    for (const MoneyKind kind : kWalletKinds) {
        EXPECT_EQ(money.getWallet().count(kind), 0);
        EXPECT_EQ(money.startCount(kind), 0);
    }
    // No start wallet exists until a deal writes one.
    EXPECT_FALSE(money.hasStart());
}

TEST_F(WalletTrayTest, PutInTrayMovesUntilTheWalletIsEmpty) {
    deal({0, 0, 3, 0, 0, 0, 0});
    EXPECT_TRUE(money.hasStart());
    // Four puts against three coins: the fourth finds the wallet empty and changes nothing.
    for (int i = 0; i < 4; ++i) {
        money.putInTray(coin100);
    }
    EXPECT_EQ(money.getTray().count(coin100), 3);
    EXPECT_EQ(trayTooltip(coin100), "100円×3まい＝300円");
    EXPECT_EQ(money.getWallet().count(coin100), 0);
    EXPECT_EQ(money.getTray().total(), 300);
    EXPECT_EQ(money.getWallet().total(), 0);
}

TEST_F(WalletTrayTest, TakeFromTrayBackToTheWalletAndEmptySlotIsRewritten) {
    deal({0, 1, 0, 0, 0, 0, 0});
    money.putInTray(coin500);
    listen();
    money.takeFromTray(coin500);
    EXPECT_EQ(money.getTray().count(coin500), 0);
    EXPECT_EQ(trayTooltip(coin500), "500円×0まい＝0円");
    EXPECT_EQ(money.getWallet().count(coin500), 1);
    // A move writes the tray count before the wallet count.
    EXPECT_EQ(writes, (std::vector<Write>{{Side::Tray, coin500}, {Side::Wallet, coin500}}));

    // Taking from an empty slot still reports that tray slot, though no count changes, and the
    // wallet gets no write.
    writes.clear();
    money.takeFromTray(coin500);
    money.takeFromTray(note1000);
    EXPECT_EQ(money.getWallet().count(coin500), 1);
    EXPECT_EQ(money.getTray().count(note1000), 0);
    EXPECT_EQ(trayTooltip(note1000), "1000円×0まい＝0円");
    EXPECT_EQ(writes, (std::vector<Write>{{Side::Tray, coin500}, {Side::Tray, note1000}}));
}

TEST_F(WalletTrayTest, MovesWriteTrayBeforeWallet) {
    deal({0, 1, 1, 1, 1, 1, 1});
    listen();
    money.putInTray(coin10);
    money.putInTray(static_cast<MoneyKind>(7));  // no such kind
    money.putInTray(note1000);                   // the wallet has no note
    // An out-of-range kind is refused before any slot is written, unlike a valid kind with an
    // empty slot.
    money.takeFromTray(static_cast<MoneyKind>(255));
    EXPECT_EQ(writes, (std::vector<Write>{{Side::Tray, coin10}, {Side::Wallet, coin10}}));
}

TEST_F(WalletTrayTest, EmptyingTheTrayRestoresTheStartWalletKindByKind) {
    deal({0, 1, 4, 1, 4, 1, 4});
    money.putInTray(coin500);
    money.putInTray(coin100);
    money.putInTray(coin100);
    money.putInTray(coin10);
    money.putInTray(coin10);
    money.putInTray(coin10);
    // 500 + 2×100 + 3×10 = 730 yen in the tray, leaving 269 of the dealt 999 in the wallet.
    EXPECT_EQ(money.getTray().total(), 730);
    listen();
    money.emptyTrayAndRestoreStartWallet();

    // Emptying goes kind by kind and writes the wallet before the tray, the reverse of a move.
    std::vector<Write> expected;
    for (const MoneyKind kind : kWalletKinds) {
        expected.emplace_back(Side::Wallet, kind);
        expected.emplace_back(Side::Tray, kind);
        EXPECT_EQ(money.getTray().count(kind), 0);
        EXPECT_TRUE(money.getTray().clearedSinceMove(kind));
        EXPECT_EQ(money.getWallet().count(kind), money.startCount(kind));
    }
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(trayTooltip(coin500), "500円×0＝0円");
    // The note slot is not a wallet kind and is not marked as cleared.
    EXPECT_FALSE(money.getTray().clearedSinceMove(note1000));
    EXPECT_EQ(trayTooltip(note1000), "1000円×0まい＝0円");
    EXPECT_EQ(money.getWallet().total(), 999);
    EXPECT_EQ(money.getTray().total(), 0);

    // A move ends the cleared look of the slot.
    money.putInTray(coin100);
    EXPECT_EQ(money.getTray().count(coin100), 1);
    EXPECT_EQ(trayTooltip(coin100), "100円×1まい＝100円");
}

// The bare count lasts from emptying the tray until the slot is written by a move, or by an attempt
// to take a piece out of it; a put refused for an empty wallet leaves the slot as it is.
TEST_F(WalletTrayTest, ClearedSlotShowsTheBareCountUntilItsNextMove) {
    deal({0, 1, 0, 0, 0, 0, 1});
    money.emptyTrayAndRestoreStartWallet();
    money.putInTray(coin100);  // the wallet has none
    EXPECT_TRUE(money.getTray().clearedSinceMove(coin100));
    EXPECT_EQ(trayTooltip(coin100), "100円×0＝0円");

    money.takeFromTray(coin500);  // an empty slot
    EXPECT_FALSE(money.getTray().clearedSinceMove(coin500));
    EXPECT_EQ(trayTooltip(coin500), "500円×0まい＝0円");

    // A put and take pair ends the cleared look; emptying again with the coin out brings it back
    // and returns the coin to the wallet.
    money.putInTray(coin1);
    money.takeFromTray(coin1);
    EXPECT_EQ(trayTooltip(coin1), "1円×0まい＝0円");
    money.putInTray(coin1);
    money.emptyTrayAndRestoreStartWallet();
    EXPECT_EQ(trayTooltip(coin1), "1円×0＝0円");
    EXPECT_EQ(money.getWallet().count(coin1), 1);
}

TEST_F(WalletTrayTest, FullTraySlotTakesNoMoreAndFullWalletKindTakesNothingBack) {
    // Two 500-yen coins, both put out, then the same wallet written again over them.
    deal({0, 2, 0, 0, 0, 0, 0});
    money.putInTray(coin500);
    money.putInTray(coin500);
    // Dealing again writes the wallet back to 2 while the tray keeps its 2, so both sides are full
    // and the put and take below are refused with no write.
    deal({0, 2, 0, 0, 0, 0, 0});
    listen();
    money.putInTray(coin500);
    money.takeFromTray(coin500);
    EXPECT_EQ(money.getWallet().count(coin500), 2);
    EXPECT_EQ(money.getTray().count(coin500), 2);
    EXPECT_TRUE(writes.empty());

    // Emptying returns the wallet to its start count, and the two tray coins are not added on top.
    money.emptyTrayAndRestoreStartWallet();
    EXPECT_EQ(money.getWallet().count(coin500), 2);
    EXPECT_EQ(money.getTray().count(coin500), 0);
}

TEST_F(WalletTrayTest, LongRandomMoveSequencesKeepEveryPieceAccountedFor) {
    // A fixed seed makes a failing step repeat on every run.
    SeededRandom random(20240601);
    for (int round = 0; round < 40; ++round) {
        KindCounts dealt{};
        for (const MoneyKind kind : kWalletKinds) {
            // Scaling by mostPieces + 1 and truncating gives 0 to mostPieces pieces of each kind
            // for draws in [0, 1).
            dealt[kind] = static_cast<std::int16_t>(random.next() * (facts(kind).mostPieces + 1));
        }
        int dealtYen = 0;
        for (const MoneyKind kind : kWalletKinds) {
            dealtYen += dealt[kind] * facts(kind).yen;
        }
        // Emptying first ends the previous round's tray, so the new deal starts with an empty
        // tray.
        money.emptyTrayAndRestoreStartWallet();
        deal(dealt);
        for (int step = 0; step < 400; ++step) {
            const double r = random.next();
            // The kind is picked from all seven, note included, so refused moves are exercised
            // too.
            const MoneyKind kind = kAllKinds[static_cast<std::size_t>(random.next() * 7)];
            // Roughly 55% puts, 43% takes and 2% emptyings.
            if (r < 0.55) {
                money.putInTray(kind);
            } else if (r < 0.98) {
                money.takeFromTray(kind);
            } else {
                money.emptyTrayAndRestoreStartWallet();
            }
            // The wallet is dealt no note, so no put can bring one to the tray.
            ASSERT_EQ(money.getTray().count(note1000), 0);
            for (const MoneyKind k : kWalletKinds) {
                const int inWallet = money.getWallet().count(k);
                const int inTray = money.getTray().count(k);
                // Pieces are conserved: wallet plus tray equals the dealt count after every step,
                // emptyings included.
                ASSERT_EQ(inWallet + inTray, dealt[k]) << "kind " << indexOf(k) << " step " << step;
                ASSERT_GE(inWallet, 0);
                ASSERT_GE(inTray, 0);
                ASSERT_LE(inWallet, facts(k).mostPieces);
                ASSERT_LE(inTray, facts(k).mostPieces);
            }
            ASSERT_EQ(money.getWallet().total() + money.getTray().total(), dealtYen);
        }
    }
}

}  // namespace
}  // namespace shop
