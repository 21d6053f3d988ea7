#include "app/startup/GameSetup.h"

#include "poker/legacy/VideoPukerDataMannager.h"
#include "support/ScopedPrefsStore.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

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

} // namespace
