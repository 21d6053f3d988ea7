/*
 * Checks that the clock scales frame time and hands out whole fixed steps.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Clock, ScalesTimeAndCountsFixedSteps) {
    Clock clock;
    clock.SetTimeScale(0.5);
    clock.BeginFrame(0.1);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.05);
    EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 0.1);
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.05);
    EXPECT_EQ(clock.TakeFixedSteps(8), 2) << "0.05 s of game time holds two 0.02 s steps";
    // The 0.01 s left over plus 0.02 s at half speed makes one more step.
    clock.BeginFrame(0.02);
    EXPECT_EQ(clock.TakeFixedSteps(8), 1) << "the remainder carries over";
}

TEST(Clock, DropsAFixedStepBacklogInsteadOfSpiralling) {
    Clock clock;
    clock.BeginFrame(10);
    EXPECT_EQ(clock.TakeFixedSteps(8), 8);
    // This frame adds no time, so further steps could only come from backlog.
    clock.BeginFrame(0);
    EXPECT_LE(clock.TakeFixedSteps(8), 1);
}

} // namespace
