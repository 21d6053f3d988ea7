/*
 * Fills the table of binomials, n choose k, that CardSubsets adds up into set indices.
 */
#include "poker/analysis/CardSubsets.h"

const std::array<std::array<uint32_t, CardSubsets::HandSize + 1>, CardSubsets::MaxCards>
    CardSubsets::binomials = [] {
        std::array<std::array<uint32_t, HandSize + 1>, MaxCards> table{};
        for (size_t n = 0; n < table.size(); ++n) {
            table[n][0] = 1;
            for (size_t k = 1; k <= HandSize; ++k) {
                // Pascal's rule: 5 choose 2 is 4 choose 1 plus 4 choose 2, 4 + 6 = 10.
                table[n][k] = n == 0 ? 0 : table[n - 1][k - 1] + table[n - 1][k];
            }
        }
        return table;
    }();
