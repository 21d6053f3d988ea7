/*
 * Checks when the frame loop steps the game, draws and sleeps, over a fake platform whose clock
 * the tests can read and move. The fixture joins an engine, a renderer that counts its frames and
 * the loop itself; a test either runs the loop to a given time or calls Step and Wait by hand.
 * Game time comes from the engine's clock and real time from the platform, and the checks hold one
 * against the other. Frame counts tell whether a step also drew.
 */
#include "engine/host/FrameLoop.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "support/CountingRenderer.h"
#include "support/FakeLoopPlatform.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

using RealClock = FrameLoop::RealClock;
using Platform = FakeLoopPlatform;

double Seconds(RealClock::duration d) {
    return Platform::Seconds(d);
}

RealClock::duration After(double seconds) {
    return Platform::After(seconds);
}

struct Host final : Component {};

// An engine with tweens and a counting window, one image on screen, and the loop over a fake
// platform.
struct LoopFixture : ::testing::Test {
    LoopFixture() {
        engine->AddSystem<TweenSystem>(engine->GetClock());
        auto counting = std::make_unique<CountingRenderer>();
        // Taken before the move below empties the unique_ptr; the render system then owns the
        // renderer, and this pointer only observes it.
        output = counting.get();
        render = &engine->AddSystem<RenderSystem>(*engine, std::move(counting));
        Object* canvas = MakeCanvas(engine.scene());
        image = MakeRect(engine.scene(), canvas, "Image", {100, 100})->AddComponent<Image>();
        host = engine.scene().CreateObject("Host")->AddComponent<Host>();
    }

    void RunUntil(double seconds) { RunLoopUntil(loop, platform, seconds); }

    TestEngine engine;
    CountingRenderer* output = nullptr;
    RenderSystem* render = nullptr;
    Image* image = nullptr;
    Host* host = nullptr;
    FakeLoopPlatform platform;
    // Built from the engine and the platform, so it has to stay declared below both. The
    // constructor body adds the systems only after this member exists.
    FrameLoop loop{*engine, platform.Make()};
};

TEST_F(LoopFixture, IdleGameSleepsYetStepsEveryIdleStepWithTheRealTime) {
    RunUntil(10);
    EXPECT_EQ(output->Frames(), 1u) << "only the first frame is drawn";
    EXPECT_EQ(platform.pacedFrames, 1) << "the first frame is paced, then the loop sleeps";
    // No single sleep may outlast an idle step, otherwise game code would go unstepped for longer
    // than the loop promises.
    for (const double wait : platform.idleWaits) {
        EXPECT_LE(wait, Seconds(FrameLoop::idleStep) + 1e-9);
    }
    // The game's clock follows the real one: a 60th for the first step, then real time.
    EXPECT_NEAR(engine->GetClock().Time() - FrameLoop::firstStepDelta, platform.Elapsed(), 0.051);
    EXPECT_GE(loop.GameSteps(), 10 / Seconds(FrameLoop::idleStep));
}

// Loops until its routine is stopped, noting game and real time after each wait. The vectors and
// the platform are held by pointer, so they must outlive its last resumption.
Routine MarkTimes(double seconds, std::vector<double>* gameTimes, std::vector<double>* realTimes,
                  const FakeLoopPlatform* platform) {
    for (;;) {
        co_await WaitForSeconds(seconds);
        gameTimes->push_back(Time::Now());
        realTimes->push_back(platform->Elapsed());
    }
}

TEST_F(LoopFixture, RoutinesFireOnTimeWhileNothingIsDrawn) {
    // Waits are in game seconds: at scale 2 a wait of 1 ends every 0.5 real seconds, at scale 0.5
    // a wait of 0.1 every 0.2. The longest, 1.3 at scale 1, is due at 1.3, 2.6 and 3.9 within the
    // 4 seconds run, which is just the three firings asserted below.
    const struct {
        double timeScale;
        double wait;
    } cases[] = {{1, 1.3}, {1, 0.02}, {2, 1}, {0.5, 0.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.timeScale << ", every " << c.wait << " s");
        engine->GetClock().SetTimeScale(c.timeScale);
        RunUntil(platform.Elapsed() + 0.5); // settled and idle
        loop.Step();                        // the routine starts in a step, as game code does
        const std::size_t framesBefore = output->Frames();
        const double startGame = Time::Now();
        const double startReal = platform.Elapsed();
        std::vector<double> gameTimes;
        std::vector<double> realTimes;
        const RoutineId id = host->StartRoutine(MarkTimes(c.wait, &gameTimes, &realTimes, &platform));
        RunUntil(startReal + 4);
        // The routine writes into vectors local to this pass, so it has to stop before the next
        // pass steps the loop again.
        host->StopRoutine(id);
        EXPECT_EQ(output->Frames(), framesBefore);
        ASSERT_GE(gameTimes.size(), 3u);
        for (std::size_t i = 0; i < gameTimes.size(); ++i) {
            // Due times count from the start and not from the previous firing, so small delays are
            // not allowed to add up: with a wait of 0.02 the tenth firing is due at 0.2.
            const double gameDue = startGame + c.wait * static_cast<double>(i + 1);
            // Each fires at the step after its due time; that step comes within a paced frame.
            EXPECT_GE(gameTimes[i] + 1e-6, gameDue) << "firing " << i;
            // A paced frame of 1/60 real second covers timeScale/60 game seconds, about 0.033 at
            // scale 2.
            EXPECT_LE(gameTimes[i], gameDue + c.timeScale / 60.0 + 1e-6) << "firing " << i;
            EXPECT_NEAR(realTimes[i] - startReal, (gameTimes[i] - startGame) / c.timeScale, 1e-6);
        }
    }
}

TEST_F(LoopFixture, LongGapIsSteppedInPiecesAndDrawnOnce) {
    RunUntil(1);
    loop.Step(); // the gap starts right after a step
    std::vector<double> gameTimes;
    std::vector<double> realTimes;
    const double startGame = Time::Now();
    host->StartRoutine(MarkTimes(0.5, &gameTimes, &realTimes, &platform));
    // Gives the loop something to draw, and a colour by which the frame can be recognised at the
    // end.
    image->color = {1, 0, 0, 1};
    const std::size_t framesBefore = output->Frames();
    const std::uint64_t stepsBefore = loop.GameSteps();
    // Moves the clock without the loop waiting, so the next Step meets all 2 seconds at once: 2 /
    // 0.25 makes 8 pieces, and the 0.5 second routine fires on the 2nd, 4th, 6th and 8th.
    platform.now += After(2); // the window was held still, say while dragged
    loop.Step();
    EXPECT_NEAR(Time::Now() - startGame, 2.0, 1e-6) << "no game time is dropped";
    EXPECT_EQ(loop.GameSteps() - stepsBefore, 8u) << "pieces of at most a quarter second";
    EXPECT_LE(engine->GetClock().DeltaTime(), FrameLoop::maxStepDelta + 1e-9);
    ASSERT_EQ(gameTimes.size(), 4u) << "each due firing on its own piece";
    for (std::size_t i = 0; i < gameTimes.size(); ++i) {
        EXPECT_NEAR(gameTimes[i] - startGame, 0.5 * static_cast<double>(i + 1), 1e-6);
    }
    EXPECT_EQ(output->Frames() - framesBefore, 1u) << "only the last piece is drawn";
    EXPECT_EQ(output->Last().Vertices().front().color, (Color{1, 0, 0, 1}));
}

TEST_F(LoopFixture, AnimationIsPacedAtTheDisplayRateThenTheLoopSleepsAgain) {
    RunUntil(1);
    const std::size_t framesBefore = output->Frames();
    const int pacedBefore = platform.pacedFrames;
    // Half a second at 60 frames a second gives the 30 or so frames expected below.
    Tween::Move(&image->Owner(), {300, 0}, 0.5f);
    RunUntil(3);
    // About 30 frames of movement, each presented and paced; a frame or two either side for the
    // idle step that starts the tween and the one that sees it end.
    const auto frames = output->Frames() - framesBefore;
    EXPECT_GE(frames, 29u);
    EXPECT_LE(frames, 33u);
    EXPECT_EQ(platform.pacedFrames - pacedBefore, static_cast<int>(frames));
    EXPECT_FLOAT_EQ(image->Owner().WorldPosition().x, 300.0f);
    const std::size_t framesAtRest = output->Frames();
    RunUntil(6);
    EXPECT_EQ(output->Frames(), framesAtRest);
}

TEST_F(LoopFixture, InputWakesTheSleepingLoopAtOnce) {
    RunUntil(1);
    const double start = platform.Elapsed();
    // Both inputs are set ahead of time. Each Wait must end at the next one, so the second lasts
    // only 8 ms, from 0.012 to 0.020 on the same start.
    platform.inputs = {platform.now + After(0.012), platform.now + After(0.020)};
    loop.Step();
    loop.Wait();
    EXPECT_NEAR(platform.Elapsed() - start, 0.012, 1e-6);
    loop.Step();
    loop.Wait();
    EXPECT_NEAR(platform.Elapsed() - start, 0.020, 1e-6);
}

} // namespace
