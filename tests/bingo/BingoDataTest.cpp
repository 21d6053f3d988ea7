/*
 * Checks what a bingo player keeps between rounds and the tables a round is set up from. Power-up
 * stocks and the jackpot record are JSON text in Prefs, reached through PlayerDataMannager's
 * static methods; a test either writes raw text under a key and reads it through those methods, or
 * calls them and parses what was stored. The jackpot record is filed under the level being played,
 * so the fixture sets that level before each test. The last tests cover timings, number draws and
 * the reset of the round's static fields.
 */
#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/data/TickText.h"
#include "bingo/data/PlayerDataMannager.h"
#include "engine/host/EngineComponents.h"
#include "engine/json/Json.h"
#include "engine/store/Prefs.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefsStore.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

using namespace BingoTime;
using engine::testing::LogCapture;

namespace {

// A fresh store and the real level table, playing speed bingo's level.
class BingoData : public ::testing::Test {
protected:
    // The level is a static that outlives the fixture, so it is set again for each test; the
    // jackpot tests look up their record under its text form, "2".
    BingoData() : engine(ORVANTA_RESOURCE_DIR) { PlayerGlobalData::gameNowPlayLevel = 2; }

    static std::string Stored(std::string_view key) { return engine::Prefs::GetString(key); }

    // Declared before the store, so the engine is built first and destroyed last.
    engine::testing::TestEngine engine;
    ScopedPrefsStore store;
};

TEST_F(BingoData, FirstRunStocksAreTwoEachAndStayUnstoredUntilSaved) {
    for (ItemType type : PlayerDataMannager::speedBingoPowerups) {
        EXPECT_EQ(PlayerDataMannager::GetToolsCount(type), 2) << static_cast<int>(type);
    }
    // A type without stock reads -1, which differs from the 0 of a stock that is used up.
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(ItemType::Diamond), -1);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(ItemType::None), -1);
    EXPECT_FALSE(engine::Prefs::HasKey(PrefsKeys::PlayerGameToolsDataKey.name));
    PlayerDataMannager::SaveToolsData();
    const auto stored = engine::Json::Read(Stored(PrefsKeys::PlayerGameToolsDataKey.name));
    EXPECT_EQ(stored["AddTime"], 2);
    // The -1 entry is saved along with the real stocks, so it belongs to the stored form.
    EXPECT_EQ(stored["NULL"], -1);
}

TEST_F(BingoData, StockChangesStopAtZeroAndLeaveTypesWithoutStock) {
    // A change to a type at -1 is dropped, not added: -1 + 5 would otherwise turn it into a stock
    // of 4.
    PlayerDataMannager::ChangeToolsCount(ItemType::Diamond, 5, true);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(ItemType::Diamond), -1);
    // 2 - 5 would be -3; the stock is held at 0.
    PlayerDataMannager::ChangeToolsCount(ItemType::Box, -5, true);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(ItemType::Box), 0);
    // 2 + 3 = 5, looked up in the stored text: the change reaches Prefs without a separate
    // SaveToolsData call.
    PlayerDataMannager::ChangeToolsCount(ItemType::Bingo, 3, true);
    EXPECT_EQ(engine::Json::Read(Stored(PrefsKeys::PlayerGameToolsDataKey.name))["Bingo"], 5);
    // 5 plus the largest int would overflow, so the sum is held at the largest int.
    PlayerDataMannager::ChangeToolsCount(ItemType::Bingo, std::numeric_limits<int>::max(), true);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(ItemType::Bingo), std::numeric_limits<int>::max());
}

TEST_F(BingoData, UnreadableOrOutOfRangeStocksReadAsSafeValues) {
    // Text that does not parse, or is no object, gives the first-run stock of 2. Once the object
    // itself is readable the fallback is 0 instead: for a negative count, for text in place of a
    // number and for a type the object lacks, as Xp in the last row.
    const struct {
        const char* stored;
        ItemType type;
        int count;
    } cases[] = {
        {"{not json", ItemType::Coin, 2},
        {"[1, 2, 3]", ItemType::Coin, 2},
        {R"({"AddCoin": -7})", ItemType::Coin, 0},
        {R"({"AddCoin": "many"})", ItemType::Coin, 0},
        {R"({"AddCoin": 1e30})", ItemType::Coin, std::numeric_limits<int>::max()},
        {R"({"AddCoin": 4})", ItemType::Xp, 0},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // Each row overwrites the same key within one run, so GetToolsCount has to notice the new
        // text and not answer from the row before.
        engine::Prefs::SetString(PrefsKeys::PlayerGameToolsDataKey.name, c.stored);
        EXPECT_EQ(PlayerDataMannager::GetToolsCount(c.type), c.count) << c.stored;
    }
}

TEST_F(BingoData, TheFirstJackpotReadSeedsTheLevelsRecord) {
    // The read itself writes the level's record, which is why the stored table can be examined
    // next without a save.
    EXPECT_EQ(PlayerDataMannager::DaJiangNumber(), 80000);
    const auto table = engine::Json::Read(Stored(PrefsKeys::gameDataBigJiangData.name));
    ASSERT_TRUE(table.contains("2"));
    EXPECT_EQ(table["2"]["jackpot"], 80000);
    EXPECT_EQ(table["2"]["boundspool"], 8000);
    EXPECT_EQ(table["2"]["diamoncount"], 0);
    EXPECT_EQ(table["2"]["firstgetdiamontime"], "");
    // The running pool moves to 8123 while the level's starting amount, read last, stays 8000.
    PlayerDataMannager::PlayerGameCoinForDiamon(8123);
    PlayerDataMannager::playerGameDiamonCount(3);
    EXPECT_EQ(PlayerDataMannager::PlayerGameCoinForDiamon(), 8123);
    EXPECT_EQ(PlayerDataMannager::playerGameDiamonCount(), 3);
    EXPECT_EQ(PlayerDataMannager::PlayerStartGameCoinForDiamon(), 8000);
}

TEST_F(BingoData, AnUnreadableJackpotTableIsLoggedAndSeededAgain) {
    // The text breaks off inside the object. The read must replace it as well as log it, since the
    // last check parses what is stored afterwards.
    engine::Prefs::SetString(PrefsKeys::gameDataBigJiangData.name, "{\"2\": {\"jackpot\":");
    LogCapture log;
    EXPECT_EQ(PlayerDataMannager::DaJiangNumber(), 80000);
    EXPECT_NE(log.Text().find("unreadable"), std::string::npos);
    EXPECT_EQ(engine::Json::Read(Stored(PrefsKeys::gameDataBigJiangData.name))["2"]["jackpot"], 80000);
}

TEST_F(BingoData, JackpotAndPoolAre64BitAndSaturate) {
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold, so it survives
    // only when read as an integer. 1e40 lies beyond 64 bits and is held at the largest value.
    engine::Prefs::SetString(PrefsKeys::gameDataBigJiangData.name,
                             R"({"2": {"jackpot": 9007199254740993, "boundspool": 1e40, "diamoncount": 0,
                             "firstgetdiamontime": ""}})");
    EXPECT_EQ(PlayerDataMannager::DaJiangNumber(), 9007199254740993);
    EXPECT_EQ(PlayerDataMannager::PlayerGameCoinForDiamon(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(BingoData, AMissingLevelHasNoDataAndSaysSo) {
    // The level table has no level 9: the number falls back to 0, the bet list to empty and the
    // title path to no value.
    PlayerGlobalData::gameNowPlayLevel = 9;
    LogCapture log;
    EXPECT_EQ(PlayerDataMannager::DaJiangNumber(), 0);
    EXPECT_TRUE(PlayerDataMannager::yaZhuLevel().empty());
    EXPECT_FALSE(PlayerDataMannager::titlePath());
    EXPECT_NE(log.Text().find("no entry"), std::string::npos);
    PlayerGlobalData::gameNowPlayLevel = 2;
}

// An unreadable first-diamond time counts as now; one in the future (a clock set back) is kept.
TEST_F(BingoData, UnreadableFirstDiamondTimesCountAsNowAndFutureOnesAreKept) {
    const std::int64_t now = TickText::Now();
    const struct {
        std::string stored;
        bool asNow;
    } cases[] = {{"", false},
                 {"soon", true},
                 {TickText::Format(now + 36'000'000'000), false},
                 {TickText::Format(now - 10'000'000), false}};
    for (const auto& c : cases) {
        LogCapture log;
        PlayerDataMannager::PlayerGetFirstGetGameDiamonTime(c.stored);
        const auto ticks = PlayerDataMannager::FirstDiamondTicks();
        // Empty text means that no first diamond was recorded, so there is neither a time nor an
        // age; only text that is present but unreadable turns into now.
        if (c.stored.empty()) {
            EXPECT_FALSE(ticks);
            EXPECT_FALSE(PlayerDataMannager::FirstDiamondAge());
        } else if (c.asNow) {
            ASSERT_TRUE(ticks) << c.stored;
            // The clock moves on between the two readings, so the difference is bounded and not
            // compared for equality.
            EXPECT_LE(*ticks - now, 50'000'000) << c.stored;
        } else {
            EXPECT_EQ(ticks, TickText::Parse(c.stored));
        }
    }
}

TEST_F(BingoData, RoundLengthsAndCallSpeeds) {
    EXPECT_EQ(PlayerDataMannager::GetCardUsedTime(1), 60);
    EXPECT_EQ(PlayerDataMannager::GetCardUsedTime(2), 70);
    EXPECT_EQ(PlayerDataMannager::GetCardUsedTime(4), 80);
    EXPECT_EQ(PlayerDataMannager::GetCardUsedTime(6), 90);
    // Levels 1 to 4 shorten the wait from 6 seconds to 3; a level outside them, tried on both
    // sides with 0 and 5, gives 1 second.
    const struct {
        int level;
        float seconds;
    } speeds[] = {{1, 6}, {2, 5}, {3, 4}, {4, 3}, {0, 1}, {5, 1}};
    for (const auto& s : speeds) {
        // The level is kept as static state, and the next call converts whichever level was set
        // last.
        PlayerDataMannager::systemyCallNumberSpeedLevel(s.level);
        EXPECT_EQ(PlayerDataMannager::callNumberSpeedToTime(), s.seconds) << s.level;
    }
}

TEST_F(BingoData, NumbersOfARangeAreDistinctAndTheRangeBoundsThem) {
    const auto many = PlayerDataMannager::CreateNumbersForRange(1, 76, 74, true);
    EXPECT_EQ(many.size(), 74u);
    EXPECT_EQ(std::set<int>(many.begin(), many.end()).size(), 74u);
    // Twenty numbers are asked of a range that holds fifteen, as the upper bound 46 is left out.
    // Each of the fifteen must turn up and the call must still end.
    const auto all = PlayerDataMannager::CreateNumbersForRange(31, 46, 20, true);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()),
              (std::set<int>{31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45}));
}

TEST_F(BingoData, ResetOnGameStartClearsTheRound) {
    // Each field is first moved off its reset value, so one that the reset skipped would show. The
    // card count goes back to 2, not to 0.
    PlayerDataMannager::CardCount = 6;
    PlayerDataMannager::UserIsGetBigJiangDiao = true;
    PlayerDataMannager::poolWonForNowBureau = 50;
    PlayerDataMannager::gameState = GameState::GameOver;
    PlayerDataMannager::ResetOnGameStart();
    EXPECT_EQ(PlayerDataMannager::CardCount, 2);
    EXPECT_FALSE(PlayerDataMannager::UserIsGetBigJiangDiao);
    EXPECT_EQ(PlayerDataMannager::poolWonForNowBureau, 0);
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::Init);
}

} // namespace
