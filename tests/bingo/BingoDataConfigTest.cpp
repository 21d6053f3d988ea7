// The bonus-pool panel's per-level store: one JSON object per key, from bingo level to value.
#include "bingo/data/BingoDataConfig.h"
#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "engine/json/Json.h"
#include "engine/store/Prefs.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefsStore.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using BingoTime::BingoDataConfig;

namespace {

constexpr std::string_view coinsKey = PrefsKeys::PlayerGameCoinForDiamonkey.name;
constexpr std::string_view timeKey = PrefsKeys::PlayerGetFirstGetGameDiamonTimeKey.name;
constexpr std::string_view countKey = PrefsKeys::playerGameDiamonCountkey.name;

class BingoDataConfigStore : public ::testing::Test {
protected:
    BingoDataConfigStore() { PlayerGlobalData::gameNowPlayLevel = 2; }

    // The store as the next run finds it, playing speed bingo again.
    void StartAnotherRun() {
        store.Restart();
        PlayerGlobalData::gameNowPlayLevel = 2;
    }

    static std::string Stored(std::string_view key) { return std::string(engine::Prefs::GetString(key)); }

    engine::testing::TestEngine engine;
    ScopedPrefsStore store;
};

TEST_F(BingoDataConfigStore, AFirstReadIsTheDefaultAndWritesNothing) {
    EXPECT_EQ(BingoDataConfig::PlayerGameCoinForDiamon(), 0);
    EXPECT_EQ(BingoDataConfig::playerGameDiamonCount(), 0);
    EXPECT_EQ(BingoDataConfig::PlayerGetFirstGetGameDiamonTime(), "");
    for (std::string_view key : {coinsKey, timeKey, countKey}) {
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    }
}

TEST_F(BingoDataConfigStore, ASaveRewritesTheWholeObjectAndOtherLevelsSurvive) {
    engine::Prefs::SetString(coinsKey, R"({"1":700})");
    BingoDataConfig::PlayerGameCoinForDiamon(0); // the value it already reads: nothing written
    EXPECT_EQ(Stored(coinsKey), R"({"1":700})");
    BingoDataConfig::PlayerGameCoinForDiamon(1500);
    EXPECT_EQ(Stored(coinsKey), R"({"1":700,"2":1500})");
    EXPECT_EQ(BingoDataConfig::PlayerGameCoinForDiamon(), 1500);
    PlayerGlobalData::gameNowPlayLevel = 1;
    EXPECT_EQ(BingoDataConfig::PlayerGameCoinForDiamon(), 700);
    BingoDataConfig::playerGameDiamonCount(3);
    BingoDataConfig::PlayerGetFirstGetGameDiamonTime("638000000000000000");
    EXPECT_EQ(Stored(countKey), R"({"1":3})");
    EXPECT_EQ(Stored(timeKey), R"({"1":"638000000000000000"})");
    EXPECT_EQ(BingoDataConfig::PlayerGetFirstGetGameDiamonTime(), "638000000000000000");
}

TEST_F(BingoDataConfigStore, UnreadableStoresReadAsDefaultsWithALogLine) {
    const struct {
        std::string_view key;
        const char* stored;
    } cases[] = {
        {coinsKey, "{not json"},
        {coinsKey, "[1,2]"},
        {coinsKey, R"({"2":"lots"})"},
        {countKey, R"({"2":true})"},
    };
    // The tables are kept for the run once read: each case is read by a run of its own.
    for (const auto& c : cases) {
        StartAnotherRun();
        engine::Prefs::SetString(c.key, c.stored);
        engine::testing::LogCapture log;
        const int read = c.key == coinsKey ? BingoDataConfig::PlayerGameCoinForDiamon()
                                           : BingoDataConfig::playerGameDiamonCount();
        EXPECT_EQ(read, 0) << c.stored;
        EXPECT_FALSE(log.Text().empty()) << c.stored;
    }
    // A number too large for 32 bits is held at the largest.
    StartAnotherRun();
    engine::Prefs::SetString(coinsKey, R"({"2":99999999999})");
    EXPECT_EQ(BingoDataConfig::PlayerGameCoinForDiamon(), std::numeric_limits<int>::max());
    // A time member that is no text reads as none.
    engine::Prefs::SetString(timeKey, R"({"2":12})");
    EXPECT_EQ(BingoDataConfig::PlayerGetFirstGetGameDiamonTime(), "");
}

} // namespace
