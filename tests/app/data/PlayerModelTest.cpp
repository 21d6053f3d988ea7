/*
 * Checks how the player behind the static PlayerGlobalData accessors follows the preference store
 * that is open: which values survive a restart, which fall back to defaults, and when a write
 * reaches memory and file. The tests open a ScopedPrefsStore before they touch the player, except
 * the last one, which expects PlayerModel::Current() to throw without a store. PlayARun sets
 * stored and unstored values alike, so later reads can tell a fresh player from a left-over one.
 */
#include "app/data/PlayerModel.h"

#include "app/data/PlayerGlobalData.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "support/ScopedPrefsStore.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

using Data = PlayerGlobalData;

// What one run leaves on its player, stored and not.
void PlayARun() {
    // Each number differs from the fresh value expected below, such as 777 against 5000 for the
    // balance, so a left-over cannot pass as a default.
    Data::PlayerDollarCount(777);
    Data::PlayerCurrentLevel(6);
    Data::gameNowPlayLevel = 2;
    Data::getCoinForNowBureau = 450;
    Data::VP_RoomIndex = 3;
    Data::palyerYaZhuData->emplace(2, 1);
}

TEST(PlayerModel, EachStoreHasAPlayerOfItsOwn) {
    {
        ScopedPrefsStore first;
        PlayARun();
    }
    ScopedPrefsStore second;
    EXPECT_EQ(Data::PlayerDollarCount(), 5000);
    EXPECT_EQ(Data::PlayerCurrentLevel(), 1);
    EXPECT_EQ(*Data::gameNowPlayLevel, 0);
    EXPECT_EQ(*Data::getCoinForNowBureau, 0);
    EXPECT_EQ(*Data::VP_RoomIndex, -1);
    EXPECT_TRUE(Data::palyerYaZhuData->empty());
}

TEST(PlayerModel, TheNextRunOverTheSameStoreKeepsWhatWasStoredAndNothingElse) {
    ScopedPrefsStore store;
    PlayARun();
    store.Restart();
    EXPECT_EQ(Data::PlayerDollarCount(), 777);
    EXPECT_EQ(Data::PlayerCurrentLevel(), 6);
    EXPECT_EQ(*Data::gameNowPlayLevel, 0);
    EXPECT_EQ(*Data::getCoinForNowBureau, 0);
    EXPECT_EQ(Data::lastYaZhuLevel(), -1);
}

TEST(PlayerModel, AStoredBalanceThatIsNoNumberReadsAsTheDefaultAtTheNextRun) {
    // Some of these would get past a lenient parser: 12abc begins with digits, 1e999 overflows a
    // double and nan is a valid floating-point spelling.
    for (const std::string text : {"GrantedPurchaseOrders", "", "12abc", "1e999", "nan"}) {
        SCOPED_TRACE(text);
        ScopedPrefsStore store;
        PrefsKeys::SavePlayerDollarCount.Set(text);
        store.Restart();
        EXPECT_EQ(Data::PlayerDollarCount(), 5000);
    }
}

TEST(PlayerModel, EmptyingTheStoreGivesAFreshPlayerAndLeavesTheOldOneReadable) {
    ScopedPrefsStore store;
    PlayARun();
    // The reference is read after DeleteAll, so the old player has to stay alive; two living
    // objects also cannot share an address, which makes the pointer comparison below meaningful.
    const PlayerModel& before = PlayerModel::Current();
    engine::Prefs::DeleteAll();
    EXPECT_EQ(Data::PlayerDollarCount(), 5000);
    EXPECT_EQ(*Data::getCoinForNowBureau, 0);
    EXPECT_NE(&PlayerModel::Current(), &before);
    EXPECT_EQ(before.Balance(), 777);
}

// Writes reach the store's memory at once and its file only with the frame's commit.
TEST(PlayerModel, WritesGoThroughTheStoreAndLandWithTheCommit) {
    ScopedPrefsStore store;
    // This balance does not fit in 32 bits, so a narrowing anywhere on the way to the stored text
    // would show.
    Data::PlayerDollarCount(123456789012);
    Data::PlayerDiamonCount(41);
    EXPECT_EQ(engine::Prefs::GetString(PrefsKeys::SavePlayerDollarCount.name), "123456789012");
    EXPECT_EQ(engine::Prefs::GetInt(PrefsKeys::PlayerDiamonCount.name), 41);
    EXPECT_FALSE(store->IsCommitted(PrefsKeys::SavePlayerDollarCount.name));
    ASSERT_TRUE(store->CommitFrame());
    EXPECT_TRUE(store->IsCommitted(PrefsKeys::SavePlayerDollarCount.name));
    EXPECT_TRUE(store->IsCommitted(PrefsKeys::PlayerDiamonCount.name));
}

// A value the store refuses is not kept by the player either, so the two never disagree.
TEST(PlayerModel, AValueTheStoreRefusesIsNotKept) {
    ScopedPrefsStore store;
    Data::PlayerName("Ann");
    // One byte above the limit is the smallest text that is refused.
    Data::PlayerName(std::string(engine::PreferenceStore::MaxTextBytes + 1, 'x'));
    EXPECT_EQ(Data::PlayerName(), "Ann");
}

TEST(PlayerModel, NoPlayerWithoutAStoreOrAnEngine) {
    // A store left current by an earlier test would make the check below meaningless, so that is
    // ruled out first.
    ASSERT_EQ(engine::Prefs::Current(), nullptr);
    EXPECT_THROW(PlayerModel::Current(), std::logic_error);
}

} // namespace
