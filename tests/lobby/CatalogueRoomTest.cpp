/*
 * Checks how catalogue tiles map to levels, which levels are locked, where their pictures are
 * found and what choosing one changes. The room functions are static and work on the shared player
 * data, so tests set that data first and read it back afterwards. Tests that lock or choose rooms
 * use a scoped preferences store to keep what they save to themselves.
 */
#include "lobby/catalogue/CatalogueRoom.h"

#include "app/data/PlayerGlobalData.h"
#include "app/screens/GameTypeMannager.h"
#include "support/ScopedPrefsStore.h"

#include <gtest/gtest.h>

namespace {

TEST(CatalogueRoom, TilesMapToLevelsEightToAPage) {
    // The level is page * 8 + slot + 1, with page and slot counted from 0: page 3, slot 5 gives 24
    // + 5 + 1 = 30. Forty entries fill exactly five pages.
    const struct {
        int page;
        int slot;
        int level;
    } cases[] = {{0, 0, 1}, {0, 7, 8}, {1, 0, 9}, {2, 0, 17}, {3, 5, 30}, {4, 6, 39}, {4, 7, 40}};
    for (const auto& c : cases) {
        EXPECT_EQ(CatalogueRoom::LevelOf(c.page, c.slot), c.level) << c.page << "/" << c.slot;
    }
    EXPECT_EQ(CatalogueRoom::EntryCount(), 40);
    EXPECT_EQ(CatalogueRoom::PageCount(), 5);
}

TEST(CatalogueRoom, OnlyTheVipRoomsLockAndOnlyForPlayersWithoutVip) {
    ScopedPrefsStore store;
    for (const bool vip : {false, true}) {
        PlayerGlobalData::isVIP(vip);
        for (int level = 1; level <= 40; ++level) {
            // Only levels 39 and 40 lock, and VIP opens both.
            EXPECT_EQ(CatalogueRoom::IsLocked(level), !vip && level >= 39) << level << (vip ? " VIP" : "");
        }
    }
}

TEST(CatalogueRoom, RoomPicturesFollowTheFamilyInPlay) {
    GameTypeMannager::gamePlayType = GamePalyType::VideoPokers;
    EXPECT_EQ(CatalogueRoom::SpritePath(1), "Sprite/VideoPoker/TypeSelect/2/1");
    EXPECT_EQ(CatalogueRoom::SpritePath(40), "Sprite/VideoPoker/TypeSelect/2/40");
}

TEST(CatalogueRoom, ChoosingARoomSetsItsPaytableAndStoresTheLastLevel) {
    ScopedPrefsStore store;
    const struct {
        int level;
        bool vip;
    } cases[] = {{1, false}, {9, false}, {38, false}, {39, true}, {40, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(CatalogueRoom::Choose(c.level)) << c.level;
        EXPECT_NE(*PlayerGlobalData::PayoutConfigMode, nullptr);
        EXPECT_EQ(PlayerGlobalData::VP_RoomIndex, c.level);
        EXPECT_EQ(PlayerGlobalData::currentRoomIsVip, c.vip) << c.level;
        // The stored level counts from 0 while rooms count from 1, so room 9 is stored as 8.
        EXPECT_EQ(PlayerGlobalData::LastSelectLevel(), c.level - 1);
    }
}

TEST(CatalogueRoom, ALevelWithoutAPaytableChangesNothingButThePaytableInPlay) {
    ScopedPrefsStore store;
    // A valid choice comes first, so there is a room and a stored level that the failed one must
    // leave alone.
    ASSERT_TRUE(CatalogueRoom::Choose(5));
    EXPECT_FALSE(CatalogueRoom::Choose(41));
    // The paytable is cleared even though the choice fails, so callers must check the result
    // before using it.
    EXPECT_EQ(*PlayerGlobalData::PayoutConfigMode, nullptr);
    EXPECT_EQ(PlayerGlobalData::VP_RoomIndex, 5);
    EXPECT_EQ(PlayerGlobalData::LastSelectLevel(), 4);
}

} // namespace
