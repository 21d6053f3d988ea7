/*
 * Pins the fixed game tables: where VIP levels begin, which paytable key a level leads to, and
 * sample speed and bet values.
 */
#include "poker/rules/GameDefine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TEST(GameDefineTest, VipLevelsStartAtThirtyNine) {
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {38, false},
                                          {39, true}, {40, true}, {41, true}};
    for (const auto& [level, vip] : cases) {
        EXPECT_EQ(GameDefine::CheckLevelVip(level), vip) << level;
    }
}

TEST(GameDefineTest, GridLeadsFortyLevelsToThirtyEightPaytables) {
    EXPECT_EQ(GameDefine::GetVPModeName(0), "BuildJacksOrBetter");
    EXPECT_EQ(GameDefine::GetVPModeName(38), "BuildDeucesWild");
    EXPECT_EQ(GameDefine::GetVPModeName(39), "BuildAcesAndEights");
    // Levels run from 0 to 39; one step outside at either end yields no name.
    EXPECT_EQ(GameDefine::GetVPModeName(-1), std::nullopt);
    EXPECT_EQ(GameDefine::GetVPModeName(40), std::nullopt);
    EXPECT_EQ(GameDefine::GetGrid().size(), 40U);
    // The set merges repeated keys, so 38 remaining out of 40 means two entries reuse a paytable
    // listed elsewhere in the grid.
    const std::set<std::string_view> keys(GameDefine::Grid.begin(), GameDefine::Grid.end());
    EXPECT_EQ(keys.size(), 38U);
}

TEST(GameDefineTest, SpeedsAndDenominations) {
    EXPECT_FLOAT_EQ(GameDefine::SpinPokerSpeedValues[4 - 1], 0.1F);
    EXPECT_EQ(GameDefine::BetBaseInfo.front(), 1);
    EXPECT_EQ(GameDefine::BetBaseInfo.back(), 500000);
    // Equal neighbours would pass this check; only a falling step fails it.
    EXPECT_TRUE(std::ranges::is_sorted(GameDefine::BetBaseInfo));
}

} // namespace
