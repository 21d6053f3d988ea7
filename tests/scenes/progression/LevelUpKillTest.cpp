// A level-up is stored whole: a kill at any moment after it keeps the new level and its gems.
#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "support/GameSession.h"
#include "support/KilledCopy.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::testing::GameSession;
using engine::testing::TempFolder;

constexpr const char* popup = "Canvas/UIRoot/PlayerUpLevel";

TEST(LevelUpKill, AKillRightAfterTheLevelUpKeepsTheLevelAndItsGems) {
    TempFolder played;
    TempFolder killed;
    {
        GameSession game(played.path);
        PrefsKeys::isAcceptPrivateKey.Set(true);
        game.player().Wait(3.2);
        PlayerGlobalData::PlayerCurrentLevel(1);
        PlayerGlobalData::PlayerCurrenrExpNumber(PlayerGlobalData::LevelUpNeedExpNumber());
        PlayerGlobalData::PlayerDiamonCount(20);
        // The bet screen checks the level as it opens.
        ASSERT_TRUE(game.player().Click("Canvas/UIRoot/VideoPokerTypeSelect/Bottom/SpecialBingo").ok);
        for (int frame = 0; frame < 120 && PlayerGlobalData::PlayerCurrentLevel() == 1; ++frame) {
            game.player().Frames(1);
        }
        ASSERT_EQ(PlayerGlobalData::PlayerCurrentLevel(), 2);
        ASSERT_NE(game.player().Find(popup), nullptr);
        engine::testing::CopyAsAKillLeavesIt(played.path, killed.path);
    }
    GameSession next(killed.path);
    EXPECT_EQ(PlayerGlobalData::PlayerCurrentLevel(), 2);
    EXPECT_EQ(PlayerGlobalData::PlayerCurrenrExpNumber(), 0);
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), 22);
}

} // namespace
