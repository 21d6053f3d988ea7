/*
 * Checks how a flock of fish moves between points: a leader travels leg by leg, and a follower
 * copies its movement after a delay. The fixture builds both members under one flock object; Start
 * chooses the leader, subscribes to its changes and sets it off, and the tests step the clock and
 * compare recorded legs, speeds and facings. One test replaces Start with FishFlockCtrl, which
 * does the set-up from marker objects.
 */
#include "app/motion/FlockCtrl.h"

#include "app/motion/FishFlockCtrl.h"
#include "app/motion/FlockItem.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Vector2;
using engine::testing::LogCapture;
using engine::testing::TestEngine;

namespace {

// A flock of a leader and a follower 4 units behind it, over four points.
class FlockCtrlTest : public ::testing::Test {
protected:
    FlockCtrlTest() {
        engine::Random::Default().Seed(3);
        flockObject = engine.scene().CreateObject("Flock");
        flock = flockObject->AddComponent<FlockCtrl>();
        flock->targetPoss = points;
        leader = Member("Leader", {0, 0}, FlockItem::FlockItemType::Head);
        follower = Member("Follower", {4, 0}, FlockItem::FlockItemType::Follow);
        // One frame lets the new components run before a test touches them.
        engine.Frame();
    }
    FlockItem* Member(const std::string& name, Vector2 at, FlockItem::FlockItemType type) {
        engine::Object* object = engine.scene().CreateObject(name, flockObject);
        object->SetLocalPosition(at);
        auto* item = object->AddComponent<FlockItem>();
        item->type = type;
        return item;
    }
    // Records the leader's targets and when it took them.
    void Watch() {
        // A null owner ties the subscription to no object. The target is copied at the moment of
        // the event, since the leader changes it on the next leg.
        leader->onMoveStateChange.Subscribe(
            engine::Callback<FlockItem*>::Closure(nullptr, [this](FlockItem* item) {
                legs.push_back({item->target, engine::Time::Now()});
            }));
    }
    // The order matters: members are collected before a leader is chosen, and Watch comes before
    // StartMove, or the first leg would go unrecorded. The -1 names no member and leaves the
    // choice to the flock, which settles on the leader here.
    void Start() {
        flock->SetAllItems(std::nullopt);
        flock->Sethead(-1);
        Watch();
        flock->StartMove();
    }

    struct Leg {
        Vector2 target;
        double at;
    };
    TestEngine engine;
    // The leader stands on the first point, so its first leg goes to the second.
    std::vector<Vector2> points{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    engine::Object* flockObject = nullptr;
    FlockCtrl* flock = nullptr;
    FlockItem* leader = nullptr;
    FlockItem* follower = nullptr;
    std::vector<Leg> legs;
};

TEST_F(FlockCtrlTest, LoopVisitsThePointsForwardAndBackLegByLeg) {
    Start();
    engine->StepSeconds(36, 1.0 / 60);
    // After the last point the path turns round instead of jumping to the first. The seventh leg
    // starts after six legs of at most 5 seconds, so by 30 seconds, and the 36 stepped above are
    // enough.
    const std::vector<int> order{1, 2, 3, 2, 1, 0, 1};
    ASSERT_GE(legs.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(legs[i].target, points[static_cast<std::size_t>(order[i])]) << "leg " << i;
        if (i > 0) {
            const double length = legs[i].at - legs[i - 1].at;
            // A leg lasts 3 to 5 seconds. The allowance is two frames, since events can fall only
            // on frames.
            EXPECT_GE(length, 3 - 1.0 / 30) << "leg " << i;
            EXPECT_LE(length, 5 + 1.0 / 30) << "leg " << i;
        }
    }
}

TEST_F(FlockCtrlTest, FollowerCopiesTheLeaderAfterItsReactionTime) {
    Start();
    // The delay is 2 seconds for a follower 4 units away. The steps below stop at 1.9 and 2.05
    // seconds, just before and just after it.
    EXPECT_FLOAT_EQ(follower->reactionTime, 2);
    EXPECT_EQ(follower->head.Get(), leader);
    // Taken right after the start. A leg lasts at least 3 seconds, so the leader still has this
    // speed when the follower copies it.
    const Vector2 leaderSpeed = leader->speed;
    engine->StepSeconds(1.9, 1.0 / 60);
    EXPECT_EQ(follower->speed, Vector2{});
    engine->StepSeconds(0.15, 1.0 / 60);
    EXPECT_EQ(follower->speed, leaderSpeed);
    EXPECT_EQ(follower->Owner().LocalScale(), leader->Owner().LocalScale());
    // A follower does not look for the target itself; its moves come from the leader.
    EXPECT_FALSE(follower->isCheckArriedTarget);
}

TEST_F(FlockCtrlTest, OnceStopsTheLeaderAtTheLastPoint) {
    flock->moveType = FlockCtrl::MoveType::Once;
    Start();
    // Three legs of at most 5 seconds are over by 15, so the leader has stopped by now.
    engine->StepSeconds(20, 1.0 / 60);
    const Vector2 stopped = leader->Owner().LocalPosition();
    // Arrival is judged by distance, so the leader may stop a little short of the point.
    EXPECT_LT((stopped - points.back()).Length(), 2);
    engine->StepSeconds(5, 1.0 / 60);
    EXPECT_EQ(leader->Owner().LocalPosition(), stopped);
    EXPECT_EQ(legs.size(), 3u);
}

TEST_F(FlockCtrlTest, JourneyOfFewerThanTwoPointsDoesNotStart) {
    for (const auto& few : {std::vector<Vector2>{}, std::vector<Vector2>{{50, 50}}}) {
        // A new capture for each list, so the warning of the first cannot satisfy the check of the
        // second.
        LogCapture log;
        flock->targetPoss = few;
        Start();
        EXPECT_FALSE(leader->isCanMove);
        EXPECT_NE(log.Text().find("two points"), std::string::npos);
        engine->StepSeconds(1, 1.0 / 60);
        EXPECT_EQ(leader->Owner().LocalPosition(), Vector2{});
    }
}

TEST_F(FlockCtrlTest, NewLeaderTakesOverAndTheOldOneFollows) {
    Start();
    // Members are numbered in the order they were added, so 1 is the follower.
    flock->Sethead(1);
    EXPECT_EQ(flock->Head(), follower);
    EXPECT_EQ(leader->type, FlockItem::FlockItemType::Follow);
    EXPECT_EQ(leader->head.Get(), follower);
    // Watch subscribed to the old leader alone, so the one listener here is the old leader itself.
    EXPECT_EQ(follower->onMoveStateChange.Count(), 1u) << "the old leader listens once";
}

TEST_F(FlockCtrlTest, LegsLastAtLeastAFrameAndAZeroDirectionKeepsTheFacing) {
    // Values unlike the defaults, so a facing that was reset instead of kept would show.
    follower->Owner().SetLocalRotation(20);
    follower->Owner().SetLocalScale({-1, 1});
    // The target is where the follower already stands and the time is 0, so both the direction and
    // the divisor of the speed would be zero.
    follower->ChangeTarget({4, 0}, 0);
    EXPECT_EQ(follower->speed, Vector2{});
    EXPECT_FLOAT_EQ(follower->Owner().LocalRotation(), 20);
    EXPECT_EQ(follower->Owner().LocalScale(), (Vector2{-1, 1}));

    // No frame runs between the cases, so the follower stays at {4, 0} and the directions are {10,
    // 0}, {-10, 0}, {10, 10} and {0, 10}. Straight up is not a move to the right, so the picture
    // is not mirrored, and turning its left-facing side by -90 degrees points it up.
    const struct {
        Vector2 to;
        Vector2 scale;
        float rotation;
    } facings[] = {
        // Drawn facing left: mirrored to go right, tilted into the way it goes.
        {{14, 0}, {-1, 1}, 0},
        {{-6, 0}, {1, 1}, 0},
        {{14, 10}, {-1, 1}, 45},
        {{4, 10}, {1, 1}, -90},
    };
    for (const auto& f : facings) {
        follower->ChangeTarget(f.to, 0);
        EXPECT_TRUE(std::isfinite(follower->speed.x) && std::isfinite(follower->speed.y));
        EXPECT_EQ(follower->Owner().LocalScale(), f.scale) << f.to.x << "," << f.to.y;
        EXPECT_NEAR(follower->Owner().LocalRotation(), f.rotation, 1e-3) << f.to.x << "," << f.to.y;
    }
}

TEST_F(FlockCtrlTest, DestroyedMembersDropTheirPendingCopies) {
    Start();
    // Destroyed before its copy is due at 2 seconds; the next step passes that moment.
    engine.scene().Destroy(&follower->Owner());
    engine->StepSeconds(3, 1.0 / 60);
    engine.scene().Destroy(&leader->Owner());
    engine->StepSeconds(6, 1.0 / 60);
    EXPECT_EQ(flock->Head(), nullptr);
    // With no leader left, these calls have nothing to move and must simply return.
    flock->OnArrivedTarget(nullptr);
    flock->StartMove();
}

TEST_F(FlockCtrlTest, MarkersSetUpTheFlockWhenItFirstRuns) {
    std::vector<engine::Ref<engine::Object>> markers;
    for (const Vector2 p : points) {
        engine::Object* marker = engine.scene().CreateObject("Point", flockObject);
        marker->SetLocalPosition(p);
        markers.emplace_back(marker);
    }
    // The markers are set after the component is added, so it has to read them when it first runs
    // and not on creation.
    flockObject->AddComponent<FishFlockCtrl>()->targetPoss = markers;
    // A single frame has to copy the marker positions, choose the leader and start it towards the
    // second point.
    engine.Frame();
    EXPECT_EQ(flock->Head(), leader);
    EXPECT_EQ(flock->targetPoss, points);
    EXPECT_TRUE(leader->isCanMove);
    EXPECT_EQ(leader->target, points[1]);
}

} // namespace
