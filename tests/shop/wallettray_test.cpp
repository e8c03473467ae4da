// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/wallettray.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "seededrandom.h"
#include "shop/numbertext.h"

namespace shop {
namespace {

using Write = std::pair<Side, int>;

// A wallet as the deal leaves it: each count written to the wallet and the question-start wallet.
class WalletTrayTest : public ::testing::Test {
protected:
    void Deal(const std::array<int, 7>& counts) {
        for (int k = 1; k <= 6; ++k) {
            money.writeWallet(k, writeNumber(counts[k]));
            money.writeStart(k, writeNumber(counts[k]));
        }
        writes.clear();
    }
    void Listen() {
        money.setCountListener([this](Side side, int kind) { writes.emplace_back(side, kind); });
    }

    WalletTray money;
    std::vector<Write> writes;
};

TEST_F(WalletTrayTest, TrayStartsAsZeroPiecesAndWalletHoldsNoCount) {
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(money.getTray().text(k), "0まい");
    }
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(money.getWallet().text(k), "");
        EXPECT_EQ(money.getWallet().count(k), 0);
    }
}

TEST_F(WalletTrayTest, PutInTrayMovesUntilTheWalletIsEmpty) {
    Deal({0, 0, 3, 0, 0, 0, 0});
    for (int i = 0; i < 4; ++i) {
        money.putInTray(2);
    }
    EXPECT_EQ(money.getTray().text(2), "3まい");
    EXPECT_EQ(money.getWallet().text(2), "0");
    EXPECT_EQ(money.getTray().total(), 300);
    EXPECT_EQ(money.getWallet().total(), 0);
}

TEST_F(WalletTrayTest, TakeFromTrayBackToTheWalletAndEmptySlotIsRewritten) {
    Deal({0, 1, 0, 0, 0, 0, 0});
    money.putInTray(1);
    Listen();
    money.takeFromTray(1);
    EXPECT_EQ(money.getTray().text(1), "0まい");
    EXPECT_EQ(money.getWallet().text(1), "1");
    EXPECT_EQ(writes, (std::vector<Write>{{Side::Tray, 1}, {Side::Wallet, 1}}));

    writes.clear();
    money.takeFromTray(1);
    money.takeFromTray(0);
    EXPECT_EQ(money.getWallet().text(1), "1");
    EXPECT_EQ(money.getTray().text(0), "0まい");
    EXPECT_EQ(writes, (std::vector<Write>{{Side::Tray, 1}, {Side::Tray, 0}}));
}

TEST_F(WalletTrayTest, MovesWriteTrayBeforeWallet) {
    Deal({0, 1, 1, 1, 1, 1, 1});
    Listen();
    money.putInTray(4);
    money.putInTray(7);  // no such wallet kind
    money.putInTray(0);  // the wallet has no note
    money.takeFromTray(-1);
    EXPECT_EQ(writes, (std::vector<Write>{{Side::Tray, 4}, {Side::Wallet, 4}}));
}

TEST_F(WalletTrayTest, ClearTrayRestoresTheStartWalletKindByKind) {
    Deal({0, 1, 4, 1, 4, 1, 4});
    money.putInTray(1);
    money.putInTray(2);
    money.putInTray(2);
    money.putInTray(4);
    money.putInTray(4);
    money.putInTray(4);
    EXPECT_EQ(money.getTray().total(), 730);
    Listen();
    money.clearTray();

    std::vector<Write> expected;
    for (int k = 1; k <= 6; ++k) {
        expected.emplace_back(Side::Wallet, k);
        expected.emplace_back(Side::Tray, k);
        EXPECT_EQ(money.getTray().text(k), "0");
        EXPECT_EQ(money.getWallet().text(k), money.startText(k));
    }
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(money.getTray().text(0), "0まい");
    EXPECT_EQ(money.getWallet().total(), 999);
    EXPECT_EQ(money.getTray().total(), 0);

    money.putInTray(2);
    EXPECT_EQ(money.getTray().text(2), "1まい");
}

TEST_F(WalletTrayTest, FullTraySlotTakesNoMoreAndFullWalletKindTakesNothingBack) {
    // Two 500-yen coins, both put out, then the same wallet written again over them.
    Deal({0, 2, 0, 0, 0, 0, 0});
    money.putInTray(1);
    money.putInTray(1);
    Deal({0, 2, 0, 0, 0, 0, 0});
    Listen();
    money.putInTray(1);
    money.takeFromTray(1);
    EXPECT_EQ(money.getWallet().count(1), 2);
    EXPECT_EQ(money.getTray().count(1), 2);
    EXPECT_TRUE(writes.empty());

    money.clearTray();
    EXPECT_EQ(money.getWallet().count(1), 2);
    EXPECT_EQ(money.getTray().count(1), 0);
}

TEST_F(WalletTrayTest, LongRandomMoveSequencesKeepEveryPieceAccountedFor) {
    SeededRandom random(20240601);
    for (int round = 0; round < 40; ++round) {
        std::array<int, 7> dealt{};
        for (int k = 1; k <= 6; ++k) {
            dealt[k] = static_cast<int>(random.next() * (kMoney[k].mostPieces + 1));
        }
        int dealtYen = 0;
        for (int k = 1; k <= 6; ++k) {
            dealtYen += dealt[k] * kMoney[k].yen;
        }
        money.clearTray();
        Deal(dealt);
        for (int step = 0; step < 400; ++step) {
            const double r = random.next();
            const int kind = static_cast<int>(random.next() * 7);
            if (r < 0.55) {
                money.putInTray(kind);
            } else if (r < 0.98) {
                money.takeFromTray(kind);
            } else {
                money.clearTray();
            }
            ASSERT_EQ(money.getTray().count(0), 0);
            for (int k = 1; k <= 6; ++k) {
                const int inWallet = money.getWallet().count(k);
                const int inTray = money.getTray().count(k);
                ASSERT_EQ(inWallet + inTray, dealt[k]) << "kind " << k << " step " << step;
                ASSERT_GE(inWallet, 0);
                ASSERT_GE(inTray, 0);
                ASSERT_LE(inWallet, kMoney[k].mostPieces);
                ASSERT_LE(inTray, kMoney[k].mostPieces);
            }
            ASSERT_EQ(money.getWallet().total() + money.getTray().total(), dealtYen);
        }
    }
}

}  // namespace
}  // namespace shop
