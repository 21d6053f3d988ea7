/*
 * Deals 200 cards from the seeded default generator and checks that each has 25 distinct numbers,
 * five from each column's range.
 */
#include "bingo/card/BingoTimeGamePanelCtrl.h"
#include "engine/random/Random.h"
#include "support/ScopedPrefsStore.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace BingoTime;

namespace {

TEST(BingoTimeGamePanelCtrlTest, ADealtCardHoldsFiveNumbersOfEachColumn) {
    ScopedPrefsStore store;
    engine::Random::Default().Seed(31337);
    for (int round = 0; round < 200; ++round) {
        const std::vector<int> card = BingoTimeGamePanelCtrl::DealNumbers();
        ASSERT_EQ(card.size(), 25u);
        ASSERT_EQ(std::set<int>(card.begin(), card.end()).size(), 25u);
        for (int i = 0; i < 25; ++i) {
            // Cells are listed column after column: cells 10 to 14 give column 2, whose numbers
            // run from 31 to 45.
            const int column = i / 5;
            EXPECT_GE(card[static_cast<std::size_t>(i)], 15 * column + 1);
            EXPECT_LE(card[static_cast<std::size_t>(i)], 15 * column + 15);
        }
    }
}

} // namespace
