#include "engine/core/Scene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::TestEngine;

namespace {

struct Host final : Component {};

Routine WaitThenMark(double seconds, std::vector<std::uint64_t>* marks) {
    marks->push_back(Time::Frame());
    co_await WaitForSeconds(seconds);
    marks->push_back(Time::Frame());
}

TEST(Routine, FirstStepRunsInsideTheStartingCall) {
    TestEngine engine;
    auto* host = engine.scene().CreateObject("H")->AddComponent<Host>();
    std::vector<std::uint64_t> marks;
    host->StartRoutine(WaitThenMark(1, &marks));
    EXPECT_EQ(marks.size(), 1u);
}

// A wait ends at the first frame whose time is at least S after the frame it began in.
TEST(Routine, WaitForSecondsEndsAtTheFirstFrameAtLeastThatLate) {
    const struct {
        double seconds;
        double step;
        std::uint64_t framesWaited;
    } cases[] = {
        {0.2, 0.1, 2},         {0.2, 0.05, 4}, {0.3, 0.1, 3}, {0.25, 0.1, 3},
        {1.0, 1.0 / 60.0, 60}, {0, 0.1, 1},    {0.5, 1, 1},
    };
    for (const auto& c : cases) {
        TestEngine engine;
        engine->Step(c.step); // begin inside a running frame, not at time zero
        auto* host = engine.scene().CreateObject("H")->AddComponent<Host>();
        std::vector<std::uint64_t> marks;
        host->StartRoutine(WaitThenMark(c.seconds, &marks));
        for (int i = 0; i < 200 && marks.size() < 2; ++i) {
            engine->Step(c.step);
        }
        ASSERT_EQ(marks.size(), 2u) << c.seconds << " by " << c.step;
        EXPECT_EQ(marks[1] - marks[0], c.framesWaited) << c.seconds << " by " << c.step;
    }
}

Routine FrameByFrame(std::vector<std::uint64_t>* marks) {
    for (int i = 0; i < 3; ++i) {
        marks->push_back(Time::Frame());
        co_await WaitOneFrame();
    }
}

TEST(Routine, WaitOneFrameResumesOnTheNextFrame) {
    TestEngine engine;
    auto* host = engine.scene().CreateObject("H")->AddComponent<Host>();
    std::vector<std::uint64_t> marks;
    host->StartRoutine(FrameByFrame(&marks));
    engine.Frame();
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(marks, (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_EQ(engine.scene().Routines().Count(), 0u);
}

Routine UntilFlag(const bool* flag, int* stage) {
    *stage = 1;
    co_await WaitUntil([flag] { return *flag; });
    *stage = 2;
}

TEST(Routine, WaitUntilChecksEachFrame) {
    TestEngine engine;
    auto* host = engine.scene().CreateObject("H")->AddComponent<Host>();
    bool flag = true;
    int stage = 0;
    host->StartRoutine(UntilFlag(&flag, &stage));
    EXPECT_EQ(stage, 1) << "a condition already true still waits for the next frame";
    flag = false;
    engine.Frame();
    EXPECT_EQ(stage, 1);
    flag = true;
    engine.Frame();
    EXPECT_EQ(stage, 2);
}

Routine TouchHostLater(Host* host, int* touched) {
    co_await WaitForSeconds(0.1);
    *touched = host->Owner().Name().size() > 0 ? 1 : 0;
}

TEST(Routine, StopsWhenItsHostIsDestroyed) {
    TestEngine engine;
    Object* object = engine.scene().CreateObject("H");
    auto* host = object->AddComponent<Host>();
    int touched = -1;
    host->StartRoutine(TouchHostLater(host, &touched));
    engine.scene().Destroy(object);
    engine->StepFrames(30, 0.02);
    EXPECT_EQ(touched, -1);
    EXPECT_EQ(engine.scene().Routines().Count(), 0u);
}

TEST(Routine, StopRoutineEndsOnlyThatRoutine) {
    TestEngine engine;
    auto* host = engine.scene().CreateObject("H")->AddComponent<Host>();
    std::vector<std::uint64_t> first;
    std::vector<std::uint64_t> second;
    const RoutineId id = host->StartRoutine(WaitThenMark(0.1, &first));
    host->StartRoutine(WaitThenMark(0.1, &second));
    host->StopRoutine(id);
    EXPECT_TRUE(id.IsFinished());
    engine->StepFrames(10, 0.02);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 2u);
}

} // namespace
