// The bet screen's rules as tables: the default bet, the steps, the payout rows' number form and
// the levels it accepts from the level table.
#include "bingo/bet/BingYaZhuaCtrl.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using BingoTime::BingYaZhuaCtrl;

namespace {

const std::vector<int> levels{10, 20, 50, 100};

TEST(BingoBetTable, TheDefaultBetIsTheRememberedStepElseTheLevelNearestGemsOverForty) {
    const struct {
        std::vector<int> levels;
        int remembered;
        int gems;
        int bet;
    } cases[] = {
        {levels, -1, 1000, 20},                           // 25 lies nearest 20
        {levels, -1, 600, 10},                            // 15: 10 and 20 tie, the first wins
        {levels, -1, 0, 10},                              // 0: the level nearest 0
        {levels, -1, 39, 10},                             // whole-number division: 0
        {levels, -1, 100000, 100},                        // 2500: the top level
        {levels, 2, 1000, 50},                            // a remembered step wins over the gems
        {levels, 0, 100000, 10},   {levels, 4, 1000, 20}, // a step past the list falls back to the gems
        {levels, -7, 1000, 20},    {{}, -1, 1000, 0},     // no levels: no bet
        {{5}, -1, 100000000, 0},                          // nothing nearer than 10000
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BingYaZhuaCtrl::DefaultBet(c.levels, c.remembered, c.gems), c.bet)
            << "remembered " << c.remembered << ", gems " << c.gems;
    }
}

TEST(BingoBetTable, StepsMoveOneLevelAndStopAtBothEnds) {
    const struct {
        int perBit;
        int direction;
        int index;
    } cases[] = {
        {10, +1, 1},  {50, +1, 3}, {100, +1, -1}, // the top stays
        {100, -1, 2}, {20, -1, 0}, {10, -1, -1},  // the bottom stays
        {33, +1, 0},                              // a bet that is no level steps to the first
        {33, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BingYaZhuaCtrl::StepIndex(levels, c.perBit, c.direction), c.index)
            << c.perBit << " stepped " << c.direction;
    }
    EXPECT_EQ(BingYaZhuaCtrl::StepIndex({}, 0, +1), -1);
    EXPECT_EQ(BingYaZhuaCtrl::StepIndex({}, 0, -1), -1);
}

TEST(BingoBetTable, PayoutRowsAreGroupedBelowOneHundredThousandAndShortFromThere) {
    const struct {
        int number;
        const char* shown;
    } cases[] = {
        {0, "0"},
        {80, "80"},
        {1000, "1,000"},
        {99999, "99,999"},
        {100000, "100.00k"},
        {250000, "250.00k"},
        {1000000, "1000.00k"},
        {1500000, "1.50M"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BingYaZhuaCtrl::FormatNumber(c.number), c.shown) << c.number;
    }
}

TEST(BingoBetTable, BetLevelsThatAreNotPositiveAreLeftOutWithALogLine) {
    // The log line names the player's bingo level.
    ScopedPrefsStore store;
    engine::testing::LogCapture log;
    EXPECT_EQ(BingYaZhuaCtrl::UsableBetLevels({0, 20, -5, 50}), (std::vector<int>{20, 50}));
    EXPECT_NE(log.Text().find("bet level 0"), std::string::npos);
    EXPECT_NE(log.Text().find("bet level -5"), std::string::npos);
    EXPECT_EQ(BingYaZhuaCtrl::UsableBetLevels({1, 2, 5}), (std::vector<int>{1, 2, 5}));
}

TEST(BingoBetTable, StartIsRefusedWithoutALevelEntryBetLevelsOrABet) {
    EXPECT_FALSE(BingYaZhuaCtrl::StartRefusal(false, levels, 10).empty());
    EXPECT_FALSE(BingYaZhuaCtrl::StartRefusal(true, {}, 10).empty());
    EXPECT_FALSE(BingYaZhuaCtrl::StartRefusal(true, levels, 0).empty());
    EXPECT_TRUE(BingYaZhuaCtrl::StartRefusal(true, levels, 10).empty());
}

} // namespace
