/*
 * Checks single cloud crossings and the spawner that creates them. The first test calls Cloud
 * directly with a given band and examines many random paths; the others add CloudCreateCtrl to the
 * sky object, run engine frames and watch the number of clouds and child objects. The band is
 * static in CloudCreateCtrl, so the fixture clears it before and after a test.
 */
#include "app/motion/CloudCreateCtrl.h"
#include "engine/json/Json.h"

#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/resources/Template.h"
#include "engine/tween/TweenSystem.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using engine::Vector2;
using engine::testing::TestEngine;

namespace {

// A spawner at the centre of a 1334 x 750 screen: its local band spans -667..667 by -375..375.
class CloudCreateCtrlTest : public ::testing::Test {
protected:
    CloudCreateCtrlTest() {
        // The crossings are driven by tweens, so this system has to be in the engine before a
        // cloud starts to move.
        engine->AddSystem<engine::TweenSystem>(engine->GetClock());
        CloudCreateCtrl::moveRect = {};
        // A fixed seed makes the random paths the same on each run, so a failure can be repeated.
        engine::Random::Default().Seed(7);
        sky = engine.scene().CreateObject("Sky");
        sky->SetLocalPosition({667, 375});
    }
    ~CloudCreateCtrlTest() override { CloudCreateCtrl::moveRect = {}; }

    static std::shared_ptr<const engine::Template> CloudTemplate() {
        return engine::Template::FromJson({{"name", "Cloud"}, {"active", false}}, "Prefabs/Test/Cloud");
    }

    TestEngine engine;
    engine::Object* sky = nullptr;
};

TEST_F(CloudCreateCtrlTest, CloudsCrossTheUpperHalfFromBeyondOneEdgeToBeyondTheOther) {
    // The order is top, bottom, left, right.
    const Vector4 band{375, -375, -667, 667};
    // Many draws, because heights are random and the limits below have to hold for them; even
    // draws go right and odd ones go left.
    for (int draw = 0; draw < 400; ++draw) {
        engine::Object* object = engine.scene().CreateObject("Cloud", sky);
        const int dir = draw % 2;
        auto cloud = std::make_shared<Cloud>(object, dir, 5.0f);
        cloud->SartMove(band);
        // Sorting the ends by side lets one set of limits serve both directions. The ends lie 100
        // beyond the band: -667 - 100 = -767. The left end is between 0 and 0.75 * 375 = 281.25 in
        // height, and the right end differs from it by -100 to 99.
        const Vector2 left = dir == 0 ? cloud->starPos : cloud->endPos;
        const Vector2 right = dir == 0 ? cloud->endPos : cloud->starPos;
        EXPECT_FLOAT_EQ(left.x, -767);
        EXPECT_FLOAT_EQ(right.x, 767);
        EXPECT_GE(left.y, 0);
        EXPECT_LE(left.y, 281.25f);
        EXPECT_GE(right.y - left.y, -100);
        EXPECT_LE(right.y - left.y, 99);
        // The cloud stands at its start and is visible as soon as SartMove returns, before a frame
        // has run.
        EXPECT_EQ(object->LocalPosition(), cloud->starPos);
        EXPECT_TRUE(object->ActiveSelf());
        engine.scene().Destroy(object);
    }
}

TEST_F(CloudCreateCtrlTest, AtMostTwoCloudsAtLeastTwoSecondsApartAndEachGoesWhenItIsOver) {
    auto* spawner = sky->AddComponent<CloudCreateCtrl>();
    spawner->cloudPrefabs = {CloudTemplate()};
    // Equal limits take the chance out of the crossing time, so each cloud lasts 3 seconds.
    spawner->minMoveTime = spawner->maxMoveTime = 3;
    std::vector<double> spawns;
    std::size_t seen = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        engine.Frame();
        const std::size_t count = spawner->CloudCount();
        // A rise in the count marks a spawn.
        if (count > seen) {
            spawns.push_back(engine::Time::Now());
        }
        seen = count;
        EXPECT_LE(count, 2u);
        std::size_t live = 0;
        // A destroyed child can remain in the list while its removal is pending, so those are left
        // out of the comparison.
        for (const auto& child : sky->Children()) {
            live += child->IsDestroyPending() ? 0 : 1;
        }
        EXPECT_EQ(live, count) << "a finished cloud's picture is destroyed";
    }
    // The fixture cleared the band, so these values were worked out by the spawner from the screen
    // and the place of the sky.
    EXPECT_FLOAT_EQ(CloudCreateCtrl::moveRect.x, 375);
    EXPECT_FLOAT_EQ(CloudCreateCtrl::moveRect.z, -667);
    ASSERT_GE(spawns.size(), 4u);
    for (std::size_t i = 1; i < spawns.size(); ++i) {
        // The second cloud comes about 2 seconds after the first, and the first ends at 3. The
        // free place can then be filled about 1 second after the last spawn, so the limit for
        // later gaps is lower than the 2 seconds checked below.
        EXPECT_GT(spawns[i] - spawns[i - 1], 1.0) << "a spawn follows a finished cloud at once";
    }
    // The small allowance covers rounding in the summed frame times.
    EXPECT_GE(spawns[1] - spawns[0], 2.0 - 1e-9);
}

TEST_F(CloudCreateCtrlTest, SpawnerWithoutTemplatesSwitchesItselfOff) {
    auto* spawner = sky->AddComponent<CloudCreateCtrl>();
    engine.Frame();
    engine.Frame();
    EXPECT_FALSE(spawner->isCanDo);
    EXPECT_EQ(sky->ChildCount(), 0u);
}

TEST_F(CloudCreateCtrlTest, ClosingTheScreenDropsTheCrossingsEnd) {
    auto* spawner = sky->AddComponent<CloudCreateCtrl>();
    spawner->cloudPrefabs = {CloudTemplate()};
    spawner->minMoveTime = spawner->maxMoveTime = 1;
    engine.Frame();
    engine.scene().Destroy(sky);
    // Runs on past the 1 second crossing. There is no value left to compare, so reaching the end
    // is the check.
    for (int frame = 0; frame < 120; ++frame) {
        engine.Frame();
    }
    SUCCEED() << "the scheduled end of the crossing was dropped with its cloud";
}

} // namespace
