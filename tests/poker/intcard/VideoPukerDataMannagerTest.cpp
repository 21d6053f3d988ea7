/*
 * Tests the settings, round counters, defaults and list conversions of a class whose state is
 * static, and so shared by tests running in one process. Settings pass through two replaceable
 * hooks, which one test points at a map and clears at the end. The test of missing configuration
 * relies on none having been left loaded.
 */
#include "poker/intcard/VideoPukerDataMannager.h"
#include "support/PrefsGolden.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace {

TEST(VideoPukerDataMannagerTest, CountsTheLobbyLevels) {
    EXPECT_EQ(VideoPukerDataMannager::nowLevelCount(), 40);
}

TEST(VideoPukerDataMannagerTest, LineCountIndexPersistsThroughTheStore) {
    std::map<std::string, int> store;
    // Like a real store, this returns the fallback for an unknown key, so the first read below
    // gives 0.
    VideoPukerDataMannager::settingReader = [&store](std::string_view key, int fallback) {
        const auto found = store.find(std::string(key));
        return found == store.end() ? fallback : found->second;
    };
    VideoPukerDataMannager::settingWriter = [&store](std::string_view key, int value) {
        store[std::string(key)] = value;
    };
    EXPECT_EQ(VideoPukerDataMannager::mulitPukerNowPlayerLineCount(), 0);
    // The setting is an index into this table, not a line count: index 0 stands for 5 lines.
    EXPECT_EQ(VideoPukerDataMannager::lineCountValue[0], 5);
    VideoPukerDataMannager::mulitPukerNowPlayerLineCount(2);
    EXPECT_EQ(store.at("mulitPukerNowPlayerLineCountkey"), 2);
    // The key it writes is the one saved games hold, of the same kind.
    const auto listed =
        engine::testing::PrefsGolden::Find(engine::testing::PrefsGolden::Read(), store.begin()->first);
    ASSERT_TRUE(listed) << store.begin()->first << " is not a key of the preference store";
    EXPECT_EQ(listed->kind, "int");
    // Index 3 is refused on writing and the stored 2 survives. A bad value already in the store,
    // such as the 7 below, is instead read as 0.
    VideoPukerDataMannager::mulitPukerNowPlayerLineCount(3);
    EXPECT_EQ(VideoPukerDataMannager::mulitPukerNowPlayerLineCount(), 2);
    store["mulitPukerNowPlayerLineCountkey"] = 7;
    EXPECT_EQ(VideoPukerDataMannager::mulitPukerNowPlayerLineCount(), 0);
    // The hooks refer to the local map, so they must not outlive it.
    VideoPukerDataMannager::settingReader = nullptr;
    VideoPukerDataMannager::settingWriter = nullptr;
}

TEST(VideoPukerDataMannagerTest, StartsRoundsWithTheInitialState) {
    EXPECT_EQ(VideoPukerDataMannager::nowSpinPukerSpeedlevel, 2);
    EXPECT_FLOAT_EQ(VideoPukerDataMannager::spinPukerSpeedValues[1], 0.3F);
    // Nonzero values come first, so that the zeros below prove a reset and not merely the starting
    // state.
    VideoPukerDataMannager::nowBreauceWinTimes = 12;
    VideoPukerDataMannager::nowBreauceWinDollarCount = 3400;
    VideoPukerDataMannager::ResStartGame();
    EXPECT_EQ(VideoPukerDataMannager::nowBreauceWinTimes, 0);
    EXPECT_EQ(VideoPukerDataMannager::nowBreauceWinDollarCount, 0);
}

TEST(VideoPukerDataMannagerTest, WithoutConfigurationEveryVariantPropertyIsNone) {
    EXPECT_FALSE(VideoPukerDataMannager::GetRulersByLevel(1));
    EXPECT_FALSE(VideoPukerDataMannager::pukerTypeToTimes());
    EXPECT_FALSE(VideoPukerDataMannager::specilTypeToTimes());
    EXPECT_FALSE(VideoPukerDataMannager::pukerYazhulevelValues());
    EXPECT_FALSE(VideoPukerDataMannager::pukersTypeTimesNames());
    EXPECT_FALSE(VideoPukerDataMannager::rewardMethName());
    // With a nonzero multiplier set, the 0 below comes from the missing pay table, not from
    // multiplying by zero.
    VideoPukerDataMannager::nowBreauceTimes = 5;
    EXPECT_EQ(VideoPukerDataMannager::GetRewarTimesByBetTimes(0), 0);
    EXPECT_EQ(VideoPukerDataMannager::GetDefeabYaZhuIndex(5), 0);
}

TEST(VideoPukerDataMannagerTest, ConvertsLooselyTypedLists) {
    const auto list = nlohmann::json::parse(R"([1, 2.5, 3.5, "7", true, null, "x", 1e12])");
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Null, unreadable text
    // and 1e12, which exceeds an int, become 0 and are not dropped, so later entries keep their
    // positions.
    EXPECT_EQ(VideoPukerDataMannager::ArrListToIntArray(list), (std::vector<int>{1, 2, 4, 7, 1, 0, 0, 0}));
    EXPECT_EQ(VideoPukerDataMannager::ArrListToFloatArray(nlohmann::json::parse(R"([0.5, "1.5", 2])")),
              (std::vector<float>{0.5F, 1.5F, 2.0F}));
    // Text is not made from other types: the 3 becomes an empty string, whereas the numeric lists
    // do parse text.
    EXPECT_EQ(VideoPukerDataMannager::ArrListToStringArray(nlohmann::json::parse(R"(["a", 3, null])")),
              (std::vector<std::string>{"a", "", ""}));
    EXPECT_TRUE(VideoPukerDataMannager::ArrListToIntArray(nlohmann::json::object()).empty());
}

} // namespace
