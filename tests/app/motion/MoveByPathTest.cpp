/*
 * Runs MoveByPath over small sets of points and checks which point it heads for, when it stays
 * put, and how it turns the object it moves. The fixture puts the path component, its points and
 * the mover under one root. Make builds a path, then Targets steps the engine and records each
 * change of target for comparison with the expected order. The mover outlives the paths within a
 * test, so where it stands when a path starts is part of the setup.
 */
#include "app/motion/MoveByPath.h"

#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <ranges>
#include <vector>

using engine::Vector2;
using engine::testing::LogCapture;
using engine::testing::TestEngine;

namespace {

class MoveByPathTest : public ::testing::Test {
protected:
    MoveByPathTest() {
        engine::Random::Default().Seed(5);
        root = engine.scene().CreateObject("Path");
        mover = engine.scene().CreateObject("Fish", root);
    }
    MoveByPath* Make(MoveByPath::MoveType type, std::vector<Vector2> at) {
        auto* path = root->AddComponent<MoveByPath>();
        path->moveType = type;
        path->obj = engine::Ref<engine::Object>(mover);
        for (const Vector2 p : at) {
            engine::Object* point = engine.scene().CreateObject("Point", root);
            point->SetLocalPosition(p);
            path->path.emplace_back(point);
        }
        return path;
    }
    // The points headed for, in order, over some seconds.
    std::vector<Vector2> Targets(const MoveByPath& path, double seconds) {
        // NowTarget is read once after each frame and a repeat of the last entry is dropped, so a
        // stay on point 1, then 2, then 1 again is kept as 1, 2, 1.
        std::vector<Vector2> targets;
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            engine.Frame(1.0 / 30);
            if (targets.empty() || targets.back() != path.NowTarget()) {
                targets.push_back(path.NowTarget());
            }
        }
        return targets;
    }

    TestEngine engine;
    engine::Object* root = nullptr;
    engine::Object* mover = nullptr;
    const std::vector<Vector2> three{{0, 0}, {200, 0}, {200, 200}};
};

TEST_F(MoveByPathTest, EachTypeVisitsThePointsInItsOrder) {
    const struct {
        MoveByPath::MoveType type;
        // Indices into three, compared with the first targets seen. The mover starts on point 0,
        // so 1 comes first; Rest goes from 2 straight to 0, while Loop turns back through 1.
        std::vector<int> order;
    } cases[] = {
        {MoveByPath::MoveType::Rest, {1, 2, 0, 1, 2, 0}},
        {MoveByPath::MoveType::Loop, {1, 2, 1, 0, 1, 2}},
        {MoveByPath::MoveType::Once, {1, 2}},
    };
    for (const auto& c : cases) {
        mover->SetLocalPosition({});
        MoveByPath* path = Make(c.type, three);
        const auto targets = Targets(*path, 31);
        ASSERT_GE(targets.size(), c.order.size());
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(targets[i], three[static_cast<std::size_t>(c.order[i])]) << i;
        }
        if (c.type == MoveByPath::MoveType::Once) {
            EXPECT_EQ(targets.size(), 2u);
            EXPECT_LT((mover->LocalPosition() - three[2]).Length(), 40) << "stopped near the last point";
        }
        engine.scene().Destroy(path);
        for (engine::Object* point :
             root->Children() | std::views::transform([](const auto& c) { return c.get(); })) {
            // The mover is a child of root too and must survive for the next case.
            if (point != mover) {
                engine.scene().Destroy(point);
            }
        }
        engine.Frame();
    }
}

TEST_F(MoveByPathTest, JourneyOfOnePointStartsOnlyToRestOnIt) {
    for (const auto type : {MoveByPath::MoveType::Loop, MoveByPath::MoveType::Once}) {
        // A new capture for each type, so the message has to come from this path.
        LogCapture log;
        MoveByPath* path = Make(type, {{50, 0}});
        Targets(*path, 1);
        EXPECT_FALSE(path->isCanMove);
        EXPECT_EQ(mover->LocalPosition(), Vector2{});
        EXPECT_NE(log.Text().find("two points"), std::string::npos);
        engine.scene().Destroy(path);
    }
    // Rest accepts a single point: the mover, still at the origin, has 12 seconds to come within 5
    // units of (50, 0).
    MoveByPath* rest = Make(MoveByPath::MoveType::Rest, {{50, 0}});
    Targets(*rest, 12);
    EXPECT_LT((mover->LocalPosition() - Vector2{50, 0}).Length(), 5);
}

TEST_F(MoveByPathTest, NoPointsNoMotionAndTheFacingPointsAtTheTarget) {
    MoveByPath* none = Make(MoveByPath::MoveType::Loop, {});
    engine.Frame();
    EXPECT_FALSE(none->isCanMove);
    engine.scene().Destroy(none);
    // Drawn facing left and never mirrored: heading left it stays upright.
    MoveByPath* path = Make(MoveByPath::MoveType::Loop, {{0, 0}, {-100, 0}});
    engine.Frame();
    EXPECT_NEAR(std::abs(mover->LocalRotation()), 0, 1e-3);
    EXPECT_EQ(mover->LocalScale(), (Vector2{1, 1}));
    (void)path;
}

} // namespace
