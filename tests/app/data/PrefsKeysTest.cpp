#include "app/data/PrefsKeys.h"
#include "app/data/TickText.h"
#include "engine/json/Json.h"
#include "support/ScopedPrefsStore.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using engine::Prefs;

class PrefsKeysTest : public ::testing::Test {
protected:
    ScopedPrefsStore store;
};

TEST_F(PrefsKeysTest, IntKeysHaveTheirNamesAndDefaults) {
    const struct {
        const PrefsKeys::IntKey& key;
        const char* name;
        int fresh;
    } cases[] = {
        {PrefsKeys::PlayerDiamonCount, "PlayerDiamonCount", 20},
        {PrefsKeys::PlayerCurrentLevel, "PlayerCurrentLevel", 1},
        {PrefsKeys::PlayerXpNumber, "PlayerXpNumber", 0},
        {PrefsKeys::PlayerVipLevel, "PlayerVipLevel", 0},
        {PrefsKeys::playerPalyBingoTimeTimes, "playerPalyBingoTimeTimes", 0},
        {PrefsKeys::PlayerNowPlayThisGameTimes, "PlayerNowPlayThisGameTimes", 0},
        {PrefsKeys::playerNowSpinTimeKey, "playerNowSpinTimeKey", 0},
        {PrefsKeys::playerPlayCurrentLevelTimes, "playerPlayCurrentLevelTimes", 0},
        {PrefsKeys::PlayerGameRateState, "PlayerGameRateState", 0},
        {PrefsKeys::playerGameRateLastKey, "playerGameRateLastKey", 0},
        {PrefsKeys::LastHandCountKey, "LastHandCountKey", 2},
        {PrefsKeys::LastPageIddatakey, "LastPageIddatakey", 0},
        {PrefsKeys::LastSelectLevelKey, "LastSelectLevelKey", -1},
        {PrefsKeys::playerNowPassGamelevelKey, "playerNowPassGamelevelKey", 1},
        {PrefsKeys::totalBetMultiKey, "totalBetMultiKey", 1},
        {PrefsKeys::LastSpeedValueKey, "LastSpeedValueKey", 4},
        {PrefsKeys::mulitPukerNowPlayerLineCountkey, "mulitPukerNowPlayerLineCountkey", 0},
        {PrefsKeys::playTotalCardCountKey, "playTotalCardCountKey", 0},
        {PrefsKeys::playRewardCardCountKey, "playRewardCardCountKey", 0},
        {PrefsKeys::systemyCallNumberSpeedLevel, "systemyCallNumberSpeedLevel", 2},
        {PrefsKeys::LastBingoShopType_Key, "LastBingoShopType_Key", 1},
        {PrefsKeys::vdioBingoShowTipHand, "vdioBingoShowTipHand", 0},
        {PrefsKeys::PlayerLastGetCoinsRewardTimeOffset, "PlayerLastGetCoinsRewardTimeOffset", 0},
        {PrefsKeys::PlayerLastChipsRewardTimeOffset, "PlayerLastChipsRewardTimeOffset", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.key.name, c.name);
        EXPECT_EQ(c.key.Get(), c.fresh);
        c.key.Set(-7);
        EXPECT_EQ(Prefs::GetInt(c.name), -7);
        EXPECT_EQ(c.key.Get(), -7);
    }
}

TEST_F(PrefsKeysTest, FlagsAreOnOnlyForExactlyOne) {
    const struct {
        const PrefsKeys::FlagKey& key;
        const char* name;
        bool fresh;
    } cases[] = {
        {PrefsKeys::PlayerBuyRemoveAd, "PlayerBuyRemoveAd", false},
        {PrefsKeys::OpenNotificKey, "OpenNotificKey", true},
        {PrefsKeys::isAcceptPrivateKey, "isAcceptPrivateKey", false},
        {PrefsKeys::PlayerSetSoundEffect, "PlayerSetSoundEffect", true},
        {PrefsKeys::PlayerSetBackgroundMusic, "PlayerSetBackgroundMusic", true},
        {PrefsKeys::IsPlayerInstallReawad, "IsPlayerInstallReawad", false},
        {PrefsKeys::vdioBingoIsAutoSelectNumberKey, "vdioBingoIsAutoSelectNumberKey", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.key.name, c.name);
        EXPECT_EQ(c.key.Get(), c.fresh);
        c.key.Set(true);
        EXPECT_EQ(Prefs::GetInt(c.name), 1);
        c.key.Set(false);
        EXPECT_EQ(Prefs::GetInt(c.name), 0);
        Prefs::SetInt(c.name, 2);
        EXPECT_FALSE(c.key.Get());
    }
}

TEST_F(PrefsKeysTest, TextAndFloatKeysHaveTheirNamesAndDefaults) {
    const struct {
        const PrefsKeys::TextKey& key;
        const char* name;
        const char* fresh;
    } texts[] = {
        {PrefsKeys::SavePlayerDollarCount, "SavePlayerDollarCount", "5000"},
        {PrefsKeys::PlayerNameString, "PlayerNameString", ""},
        {PrefsKeys::playerHeadPicUseIndex, "playerHeadPicUseIndex", "1"},
        {PrefsKeys::SaveIdListKey, "SaveIdListKey", "_"},
        {PrefsKeys::appInstallInfoData, "appInstallInfoData", ""},
        {PrefsKeys::Intall_Self_Time, "Intall_Self_Time", ""},
        {PrefsKeys::watchVideoAds, "watchVideoAds", ""},
        {PrefsKeys::shareDay, "shareDay", ""},
        {PrefsKeys::shareWeek, "shareWeek", ""},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.key.name, c.name);
        EXPECT_EQ(c.key.Get(), c.fresh);
    }
    EXPECT_EQ(PrefsKeys::LevelMapLastPosKey.name, "LevelMapLastPosKey");
    EXPECT_EQ(PrefsKeys::LevelMapLastPosKey.Get(), 0.0F);
    PrefsKeys::LevelMapLastPosKey.Set(0.25F);
    EXPECT_EQ(Prefs::GetFloat("LevelMapLastPosKey"), 0.25F);
}

TEST_F(PrefsKeysTest, ReadingEveryDefaultWritesNothing) {
    ASSERT_FALSE(store->HasPendingChanges());
    PrefsKeys::SavePlayerDollarCount.Get();
    PrefsKeys::PlayerDiamonCount.Get();
    PrefsKeys::OpenNotificKey.Get();
    PrefsKeys::LevelMapLastPosKey.Get();
    PrefsKeys::playerInstallAppTime.Get();
    PrefsKeys::RewardManaerLastRewardTime.Get();
    PrefsKeys::gameDataBigJiangData.Get();
    PrefsKeys::betIndexKey.Get("JACKS OR BETTER");
    PrefsKeys::LineKey.Get("VideoPokers");
    EXPECT_FALSE(store->HasPendingChanges());
}

TEST_F(PrefsKeysTest, SuffixKeysKeepOneValuePerPrefix) {
    EXPECT_EQ(PrefsKeys::betIndexKey.Name("JACKS OR BETTER"), "JACKS OR BETTERbetIndexKey");
    EXPECT_EQ(PrefsKeys::playerLastCardCountIndex.Name("SpecialBingo"),
              "SpecialBingoplayerLastCardCountIndex");
    EXPECT_EQ(PrefsKeys::LineKey.Name("VideoBingo"), "VideoBingoLineKey");

    EXPECT_EQ(PrefsKeys::betIndexKey.Get("DEUCES WILD"), 1);
    EXPECT_EQ(PrefsKeys::playerLastCardCountIndex.Get("SpecialBingo"), 1);
    EXPECT_FALSE(PrefsKeys::LineKey.Get("VideoPokers"));

    PrefsKeys::playerLastCardCountIndex.Set("SpecialBingo", 3);
    PrefsKeys::LineKey.Set("SpecialBingo", true);
    EXPECT_EQ(PrefsKeys::playerLastCardCountIndex.Get("SpecialBingo"), 3);
    EXPECT_EQ(PrefsKeys::playerLastCardCountIndex.Get("VideoBingo"), 1);
    EXPECT_TRUE(PrefsKeys::LineKey.Get("SpecialBingo"));
    EXPECT_FALSE(PrefsKeys::LineKey.Get("VideoBingo"));
    EXPECT_EQ(Prefs::GetInt("SpecialBingoLineKey"), 1);
}

TEST_F(PrefsKeysTest, JsonKeysReadAnObjectWhateverTheText) {
    const PrefsKeys::JsonKey* keys[] = {&PrefsKeys::PlayerGameToolsDataKey,
                                        &PrefsKeys::gameDataBigJiangData,
                                        &PrefsKeys::touritstGuideData,
                                        &PrefsKeys::PlayerGameCoinForDiamonkey,
                                        &PrefsKeys::PlayerGetFirstGetGameDiamonTimeKey,
                                        &PrefsKeys::playerGameDiamonCountkey};
    for (const auto* key : keys) {
        SCOPED_TRACE(std::string(key->name));
        EXPECT_EQ(key->Get(), engine::Json::Value::object());
        for (const char* stored : {"", "   ", "{broken", "[1,2]", "5", "\"text\""}) {
            Prefs::SetString(key->name, stored);
            EXPECT_EQ(key->Get(), engine::Json::Value::object()) << stored;
        }
    }
}

TEST_F(PrefsKeysTest, JsonKeysWriteCompactTextInMemberOrder) {
    engine::Json::Value tools = engine::Json::Value::object();
    tools["Bingo"] = 2;
    tools["AddTime"] = 2;
    tools["NULL"] = -1;
    PrefsKeys::PlayerGameToolsDataKey.Set(tools);
    EXPECT_EQ(Prefs::GetString("PlayerGameToolsDataKey"), R"({"Bingo":2,"AddTime":2,"NULL":-1})");
    EXPECT_EQ(PrefsKeys::PlayerGameToolsDataKey.Get(), tools);
}

TEST_F(PrefsKeysTest, TickKeysCountGarbageAsAbsent) {
    const auto& install = PrefsKeys::playerInstallAppTime;
    EXPECT_EQ(install.Get(), std::nullopt);
    EXPECT_FALSE(install.Exists());

    install.Set(638'396'640'000'000'000);
    EXPECT_EQ(Prefs::GetString("playerInstallAppTime"), "638396640000000000");
    EXPECT_EQ(install.Get(), 638'396'640'000'000'000);

    for (const char* stored : {"", "yesterday", "-5", "1.5"}) {
        SCOPED_TRACE(stored);
        Prefs::SetString("playerInstallAppTime", stored);
        EXPECT_EQ(install.Get(), std::nullopt);
        EXPECT_EQ(Prefs::GetString("playerInstallAppTime"), stored);
    }
}

TEST_F(PrefsKeysTest, BonusMomentsStoreNowOnTheFirstRead) {
    const PrefsKeys::TickKey* keys[] = {&PrefsKeys::PlayerLastGetCoinsRewardTime,
                                        &PrefsKeys::PlayerLastChipsRewardTime};
    for (const auto* key : keys) {
        for (const char* stored : {static_cast<const char*>(nullptr), "", "garbage"}) {
            SCOPED_TRACE(std::string(key->name) + " holding " + (stored ? stored : "nothing"));
            if (stored != nullptr) {
                Prefs::SetString(key->name, stored);
            } else {
                key->Delete();
            }
            const std::int64_t before = TickText::Now();
            const auto first = key->Get();
            const std::int64_t after = TickText::Now();
            ASSERT_TRUE(first.has_value());
            EXPECT_GE(*first, before);
            EXPECT_LE(*first, after);
            EXPECT_EQ(Prefs::GetString(key->name), TickText::Format(*first));
            EXPECT_EQ(key->Get(), first);
        }
    }
}

} // namespace
