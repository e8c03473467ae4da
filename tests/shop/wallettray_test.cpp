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
            money.WriteWallet(k, WriteNumber(counts[k]));
            money.WriteStart(k, WriteNumber(counts[k]));
        }
        writes.clear();
    }
    void Listen() {
        money.SetCountListener([this](Side side, int kind) { writes.emplace_back(side, kind); });
    }

    WalletTray money;
    std::vector<Write> writes;
};

TEST_F(WalletTrayTest, TrayStartsAsZeroPiecesAndWalletHoldsNoCount) {
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(money.GetTray().Text(k), "0まい");
    }
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(money.GetWallet().Text(k), "");
        EXPECT_EQ(money.GetWallet().Count(k), 0);
    }
}

TEST_F(WalletTrayTest, PutInTrayMovesUntilTheWalletIsEmpty) {
    Deal({0, 0, 3, 0, 0, 0, 0});
    for (int i = 0; i < 4; ++i) {
        money.PutInTray(2);
    }
    EXPECT_EQ(money.GetTray().Text(2), "3まい");
    EXPECT_EQ(money.GetWallet().Text(2), "0");
    EXPECT_EQ(money.GetTray().Total(), 300);
    EXPECT_EQ(money.GetWallet().Total(), 0);
}

TEST_F(WalletTrayTest, TakeFromTrayBackToTheWalletAndEmptySlotIsRewritten) {
    Deal({0, 1, 0, 0, 0, 0, 0});
    money.PutInTray(1);
    Listen();
    money.TakeFromTray(1);
    EXPECT_EQ(money.GetTray().Text(1), "0まい");
    EXPECT_EQ(money.GetWallet().Text(1), "1");
    EXPECT_EQ(writes, (std::vector<Write>{{Side::Tray, 1}, {Side::Wallet, 1}}));

    writes.clear();
    money.TakeFromTray(1);
    money.TakeFromTray(0);
    EXPECT_EQ(money.GetWallet().Text(1), "1");
    EXPECT_EQ(money.GetTray().Text(0), "0まい");
    EXPECT_EQ(writes, (std::vector<Write>{{Side::Tray, 1}, {Side::Tray, 0}}));
}

TEST_F(WalletTrayTest, MovesWriteTrayBeforeWallet) {
    Deal({0, 1, 1, 1, 1, 1, 1});
    Listen();
    money.PutInTray(4);
    money.PutInTray(7);  // no such wallet kind
    money.PutInTray(0);  // the wallet has no note
    money.TakeFromTray(-1);
    EXPECT_EQ(writes, (std::vector<Write>{{Side::Tray, 4}, {Side::Wallet, 4}}));
}

TEST_F(WalletTrayTest, ClearTrayRestoresTheStartWalletKindByKind) {
    Deal({0, 1, 4, 1, 4, 1, 4});
    money.PutInTray(1);
    money.PutInTray(2);
    money.PutInTray(2);
    money.PutInTray(4);
    money.PutInTray(4);
    money.PutInTray(4);
    EXPECT_EQ(money.GetTray().Total(), 730);
    Listen();
    money.ClearTray();

    std::vector<Write> expected;
    for (int k = 1; k <= 6; ++k) {
        expected.emplace_back(Side::Wallet, k);
        expected.emplace_back(Side::Tray, k);
        EXPECT_EQ(money.GetTray().Text(k), "0");
        EXPECT_EQ(money.GetWallet().Text(k), money.StartText(k));
    }
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(money.GetTray().Text(0), "0まい");
    EXPECT_EQ(money.GetWallet().Total(), 999);
    EXPECT_EQ(money.GetTray().Total(), 0);

    money.PutInTray(2);
    EXPECT_EQ(money.GetTray().Text(2), "1まい");
}

TEST_F(WalletTrayTest, FullTraySlotTakesNoMoreAndFullWalletKindTakesNothingBack) {
    // Two 500-yen coins, both put out, then the same wallet written again over them.
    Deal({0, 2, 0, 0, 0, 0, 0});
    money.PutInTray(1);
    money.PutInTray(1);
    Deal({0, 2, 0, 0, 0, 0, 0});
    Listen();
    money.PutInTray(1);
    money.TakeFromTray(1);
    EXPECT_EQ(money.GetWallet().Count(1), 2);
    EXPECT_EQ(money.GetTray().Count(1), 2);
    EXPECT_TRUE(writes.empty());

    money.ClearTray();
    EXPECT_EQ(money.GetWallet().Count(1), 2);
    EXPECT_EQ(money.GetTray().Count(1), 0);
}

TEST_F(WalletTrayTest, LongRandomMoveSequencesKeepEveryPieceAccountedFor) {
    SeededRandom random(20240601);
    for (int round = 0; round < 40; ++round) {
        std::array<int, 7> dealt{};
        for (int k = 1; k <= 6; ++k) {
            dealt[k] = static_cast<int>(random.Next() * (KindLimit[k] + 1));
        }
        int dealtYen = 0;
        for (int k = 1; k <= 6; ++k) {
            dealtYen += dealt[k] * DenominationTable[k];
        }
        money.ClearTray();
        Deal(dealt);
        for (int step = 0; step < 400; ++step) {
            const double r = random.Next();
            const int kind = static_cast<int>(random.Next() * 7);
            if (r < 0.55) {
                money.PutInTray(kind);
            } else if (r < 0.98) {
                money.TakeFromTray(kind);
            } else {
                money.ClearTray();
            }
            ASSERT_EQ(money.GetTray().Count(0), 0);
            for (int k = 1; k <= 6; ++k) {
                const int inWallet = money.GetWallet().Count(k);
                const int inTray = money.GetTray().Count(k);
                ASSERT_EQ(inWallet + inTray, dealt[k]) << "kind " << k << " step " << step;
                ASSERT_GE(inWallet, 0);
                ASSERT_GE(inTray, 0);
                ASSERT_LE(inWallet, KindLimit[k]);
                ASSERT_LE(inTray, KindLimit[k]);
            }
            ASSERT_EQ(money.GetWallet().Total() + money.GetTray().Total(), dealtYen);
        }
    }
}

}  // namespace
}  // namespace shop
