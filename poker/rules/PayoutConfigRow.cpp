/*
 * Holds the pays of one row and derives the missing ones. PayFor only reads the columns, so a
 * column still at 0 pays nothing until FillColumns has run.
 */
#include "poker/rules/PayoutConfigRow.h"

#include <limits>
#include <utility>

#include <spdlog/spdlog.h>

PayoutConfigRow::PayoutConfigRow(std::shared_ptr<const PokerUnion> PM, int32_t payColumn1, int32_t payColumn2,
                                 int32_t payColumn3, int32_t payColumn4, int32_t payColumn5)
    : PM(std::move(PM)), payColumn1(payColumn1), payColumn2(payColumn2), payColumn3(payColumn3),
      payColumn4(payColumn4), payColumn5(payColumn5) {}

int32_t PayoutConfigRow::PayFor(int bet) const {
    switch (bet) {
    case 1:
        return payColumn1;
    case 2:
        return payColumn2;
    case 3:
        return payColumn3;
    case 4:
        return payColumn4;
    case MaxCoins:
        return payColumn5;
    default:
        return 0;
    }
}

// With 250 in column 1, 4000 in column 5 and zeros between, columns 2 to 4 become 500, 750 and
// 1000, and 4000 stays.
void PayoutConfigRow::FillColumns() {
    int coins = 2;
    for (int32_t* column : {&payColumn2, &payColumn3, &payColumn4, &payColumn5}) {
        if (*column == 0) {
            // Widened before multiplying, so the product can be range-checked before it is
            // narrowed to 32 bits.
            const int64_t pay = int64_t{payColumn1} * coins;
            if (pay > std::numeric_limits<int32_t>::max() || pay < std::numeric_limits<int32_t>::min()) {
                spdlog::error("Pay of {} coins on row {} does not fit; the column stays 0", coins,
                              PM != nullptr ? PM->ToString() : "none");
            } else {
                *column = static_cast<int32_t>(pay);
            }
        }
        // Advances for a preset column too, keeping the multiplier in step with the column.
        ++coins;
    }
}
