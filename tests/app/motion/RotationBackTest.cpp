/*
 * Checks that RotationBack, left at its defaults, turns its object 30 degrees a second: 90 after 3
 * seconds and a full turn after 12.
 */
#include "app/motion/RotationBack.h"

#include "engine/core/Object.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::testing::TestEngine;

namespace {

TEST(RotationBack, DefaultSpeedTurnsOnceAboutZEveryTwelveSeconds) {
    TestEngine engine;
    engine::Object* glow = engine.scene().CreateObject("Glow");
    glow->AddComponent<RotationBack>();
    engine->StepSeconds(3, 0.25);
    EXPECT_NEAR(glow->LocalRotation(), 90, 1e-3);
    engine->StepSeconds(9, 0.25);
    // The remainder by 360 accepts a rotation kept as 0 or as 360.
    EXPECT_NEAR(std::fmod(glow->LocalRotation() + 360, 360), 0, 1e-3);
}

} // namespace
