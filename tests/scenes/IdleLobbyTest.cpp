#include "app/data/TimeHelper.h"
#include "engine/host/FrameLoop.h"
#include "engine/render/RenderSystem.h"
#include "lobby/progression/SpecailBouns.h"
#include "support/CountingRenderer.h"
#include "support/FakeLoopPlatform.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::testing;

// The lobby in a window of the test's, its loop on a fake clock: while the credit bonus counts
// down, its one changing text is drawn once a second and nothing else is.
TEST(IdleLobby, PresentsAFrameASecondWhileTheBonusCountsDown) {
    TempFolder data;
    FakeLoopPlatform platform;
    // The wall clock keeps to the loop's, so the bonus counts down with it.
    const TimeHelper::Reading start = TimeHelper::Read();
    TimeHelper::SetClock([&] {
        const auto passed = std::chrono::duration_cast<TimeHelper::Ticks>(platform.now.time_since_epoch());
        return TimeHelper::Reading{start.local + passed, start.utcOffset, start.steady + passed};
    });
    GameSession game(data.path, ORVANTA_RESOURCE_DIR, GameSession::Player::Returning, false, "Scenes/Main",
                     std::make_unique<CountingRenderer>());
    auto& output =
        static_cast<CountingRenderer&>(game.engine().GetSystem<engine::RenderSystem>()->GetRenderer());
    engine::FrameLoop loop(game.engine(), platform.Make());
    RunLoopUntil(loop, platform, 3.2); // start-up: the loading screen closes
    const auto bonuses = game.engine().GetScene().FindComponents<SpecailBouns>();
    ASSERT_EQ(bonuses.size(), 1u);
    bonuses.front()->OnClickCollectSpecilBoundsButtonCollectCoin(); // the next bonus counts down
    RunLoopUntil(loop, platform, 8);                                // the credit is shown and settles
    const std::size_t before = output.Frames();
    RunLoopUntil(loop, platform, 28);
    const std::size_t frames = output.Frames() - before;
    EXPECT_GE(frames, 19u);
    EXPECT_LE(frames, 21u);
    TimeHelper::SetClock({});
}

} // namespace
