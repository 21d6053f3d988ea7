#include "game/GameSetup.h"

#include "app/data/TimeHelper.h"
#include "app/util/RandTools.h"
#include "platform/SandboxStore.h"
#include "poker/intcard/VideoPukerDataMannager.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefsStore.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

// The older poker engine is connected by the game's set-up itself, with no start-up object in
// the scene, so its line count lasts beyond one run.
TEST(GameSetup, OlderPokerSettingsReachTheStoreWithoutAStartUpObject) {
    SetUpGame();
    engine::testing::TestEngine engine(ORVANTA_RESOURCE_DIR);
    ScopedPrefsStore store;

    VideoPukerDataMannager::mulitPukerNowPlayerLineCount(2);
    EXPECT_EQ(engine::Prefs::GetInt(VideoPukerDataMannager::mulitPukerNowPlayerLineCountkey), 2);
    engine::Prefs::SetInt(VideoPukerDataMannager::mulitPukerNowPlayerLineCountkey, 1);
    EXPECT_EQ(VideoPukerDataMannager::mulitPukerNowPlayerLineCount(), 1);
}

// The older screens' rules file, unreadable, counts as missing, and the warning names it.
TEST(GameSetup, PokerRulesWithAnOutOfRangeNumberCountAsMissing) {
    SetUpGame();
    const struct {
        const char* name;
        std::string text;
        const char* logged;
    } cases[] = {
        {"a number beyond a double", R"({"levels": [{"level": 1e400}]})",
         "The poker rules GameData/VideoPukerRuler is not readable JSON at byte 27 (number overflow parsing "
         "'1e400'); they count as missing"},
        {"nested 100,000 deep",
         R"({"levels": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         "(lists and objects nest deeper than 512); they count as missing"},
    };
    for (const auto& c : cases) {
        engine::testing::TempFolder resources;
        resources.Write("GameData/VideoPukerRuler.json", c.text);
        engine::testing::TestEngine engine(resources.path);
        engine::testing::LogCapture log;
        EXPECT_EQ(VideoPukerDataMannager::rulersReader(), std::nullopt) << c.name;
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << c.name << ": " << log.Text();
    }
}

// Under --seed the draws that are cryptographic otherwise come from the seed, and the wall clock
// starts at one fixed moment and runs with the game's time, so two seeded runs replay.
TEST(GameSetup, ASeededRunDrawsFromItsSeedAndRunsOnTheGamesClock) {
    const engine::ProgramHooks hooks = GameProgramHooks();
    ASSERT_TRUE(hooks.seeded);
    EXPECT_EQ(RandTools::SourceInUse(), RandTools::Source::Cryptographic) << "before any seed";
    engine::testing::TestEngine engine;
    hooks.seeded(7);
    EXPECT_EQ(RandTools::SourceInUse(), RandTools::Source::Seeded);
    const TimeHelper::Moment start = TimeHelper::Now();
    engine->StepFrames(120, 1.0 / 60.0);
    EXPECT_EQ(TimeHelper::Now() - start, std::chrono::seconds(2));
    EXPECT_EQ(TimeHelper::Format(start).substr(0, 19), seededRunStart.substr(0, 19));

    RandTools::UseSeed(std::nullopt);
    SandboxStore::UseSeed(std::nullopt);
    TimeHelper::SetClock({});
}

} // namespace
