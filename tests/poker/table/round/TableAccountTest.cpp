/*
 * Pins the cent arithmetic behind a round: the stake as a product, cover that allows an exact
 * balance, the VIP bonus and the double-up's balance change.
 */
#include "poker/table/round/TableAccount.h"

#include <gtest/gtest.h>

namespace {

TEST(TableAccountTest, StakeCoverAndVipPay) {
    EXPECT_EQ(TableAccount::Stake(5, 1, 5), 25);
    EXPECT_EQ(TableAccount::Stake(500000, 5, 50), 125'000'000);
    EXPECT_TRUE(TableAccount::CanCover(25, 25));
    EXPECT_FALSE(TableAccount::CanCover(24, 25));
    struct Case {
        std::int64_t win;
        bool vip;
        std::int64_t paid;
    };
    // The bonus is half the win rounded down: 333 pays 333 + 166 = 499, and 1 gains nothing. The
    // last case needs more than 32 bits.
    for (const Case test : {Case{333, true, 499}, Case{333, false, 333}, Case{0, true, 0}, Case{1, true, 1},
                            Case{6'000'000'000, true, 9'000'000'000}}) {
        EXPECT_EQ(TableAccount::PaidWin(test.win, test.vip), test.paid) << test.win;
    }
}

TEST(TableAccountTest, DoubleUpCreditsThePaidWinOrTakesTheStake) {
    struct Case {
        bool win;
        std::int64_t paid;
        std::int64_t stake;
        std::int64_t change;
        std::int64_t shown;
    };
    // The stake shown after a win is twice the stake, not stake plus payout: the VIP row gives
    // 400, not 500.
    const Case cases[] = {
        {true, 200, 200, 200, 400},
        {false, 200, 200, -200, 0},
        {true, 300, 200, 300, 400}, // VIP: the payout credited 300 for a stake of 200
        {false, 300, 200, -200, 0},
    };
    for (const Case& test : cases) {
        const auto settled = TableAccount::SettleDouble(test.win, test.paid, test.stake);
        EXPECT_EQ(settled.balanceChange, test.change);
        EXPECT_EQ(settled.stake, test.shown);
    }
}

} // namespace
