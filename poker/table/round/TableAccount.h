#pragma once

#include <cstdint>
#include <limits>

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
    // A row's pay in cents for its pay in coins; 0 where the product leaves 64 bits, which no
    // paytable and denomination reach.
    static std::int64_t Pay(std::int64_t coins, std::int64_t centsPerCoin) {
        std::int64_t cents = 0;
        if (coins <= 0 || centsPerCoin < 0 || __builtin_mul_overflow(coins, centsPerCoin, &cents)) {
            return 0;
        }
        return cents;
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
    // The balance after a change, held at the limits of 64 bits instead of wrapping round.
    static std::int64_t Credited(std::int64_t balance, std::int64_t change) {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(balance, change, &sum)) {
            return change > 0 ? std::numeric_limits<std::int64_t>::max()
                              : std::numeric_limits<std::int64_t>::min();
        }
        return sum;
    }
};
