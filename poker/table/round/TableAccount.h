#pragma once

#include <cstdint>

// The money rules of a round, shared by the table and by the tests that replay it without the
// screen: the stake, whether the balance covers it, the pay with the VIP bonus and the
// double-up's settlement. All amounts are 64-bit cents.
class TableAccount final {
public:
    // What a settled double-up does to the balance and to the stake shown.
    struct DoubleSettlement {
        std::int64_t balanceChange = 0;
        std::int64_t stake = 0;
    };

    TableAccount() = delete;

    static std::int64_t Stake(std::int64_t centsPerCoin, int coins, int hands) {
        return centsPerCoin * coins * hands;
    }
    static bool CanCover(std::int64_t balance, std::int64_t stake) { return balance >= stake; }
    // In a VIP room a win pays half as much again, rounded down to the cent.
    static std::int64_t PaidWin(std::int64_t roundWin, bool vip) {
        return vip ? roundWin + roundWin / 2 : roundWin;
    }
    // A won double-up credits the paid win once more and shows the doubled stake; a lost one
    // takes the stake back.
    static DoubleSettlement SettleDouble(bool isWin, std::int64_t paidWin, std::int64_t stake) {
        return isWin ? DoubleSettlement{paidWin, stake * 2} : DoubleSettlement{-stake, 0};
    }
};
