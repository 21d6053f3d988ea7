#pragma once

#include "poker/rules/PokerUnion.h"

#include <cstdint>
#include <memory>

// One row of a paytable: the hand matcher and its pay in coins for a bet of 1 to 5 coins.
class PayoutConfigRow final {
public:
    static constexpr int MaxCoins = 5;

    PayoutConfigRow(std::shared_ptr<const PokerUnion> PM, int32_t payColumn1, int32_t payColumn2,
                    int32_t payColumn3, int32_t payColumn4, int32_t payColumn5);

    // The pay for `bet` coins; 0 for any other count.
    int32_t PayFor(int bet) const;
    // Fills every column written as 0 with K times the 1-coin pay; a column already set stays.
    void FillColumns();

    std::shared_ptr<const PokerUnion> PM;
    int32_t payColumn1;
    int32_t payColumn2;
    int32_t payColumn3;
    int32_t payColumn4;
    int32_t payColumn5;
};
