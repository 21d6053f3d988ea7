#include "app/screens/GamePlayPosManager.h"
#include "engine/input/InputSystem.h"
#include "support/TestEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <set>

using engine::testing::TestEngine;

namespace {

struct Outcome {
    std::vector<double> singles; // frame times of the single presses
    int doubles = 0;
};

// Releases the back key in the given frames (0.05 s each) and records what the manager raises.
Outcome PressBackAt(const std::set<int>& releaseFrames, bool gateOpen = true) {
    TestEngine engine;
    auto& input = engine->AddSystem<engine::InputSystem>(*engine);
    auto& manager = GamePlayPosManager::instance();
    manager.canUseEscapeBack = gateOpen;
    Outcome outcome;
    engine::Object* listener = engine.scene().CreateObject("Listener");
    manager.onAnglePress.Subscribe(
        engine::Callback<>::Closure(listener, [&] { outcome.singles.push_back(engine::Time::Now()); }));
    manager.onDoublePrss.Subscribe(engine::Callback<>::Closure(listener, [&] { ++outcome.doubles; }));
    for (int frame = 1; frame <= 40; ++frame) {
        if (releaseFrames.count(frame) != 0) {
            input.OnKeyDown(SDLK_ESCAPE); // pressed and released within the frame
            input.OnKeyUp(SDLK_ESCAPE);
        }
        engine.Frame(0.05);
    }
    return outcome;
}

TEST(GamePlayPosManager, BackKeyPressesAroundTheWindow) {
    const struct {
        const char* name;
        std::set<int> releases;
        std::vector<double> singles;
        int doubles;
    } cases[] = {
        // The first frame more than 0.2 s after a release at 0.1 s is the one at 0.35 s.
        {"one release", {2}, {0.35}, 0},
        {"two releases 0.1 s apart", {2, 4}, {}, 1},
        {"two releases 0.15 s apart", {2, 5}, {}, 1},
        // Exactly on the edge the second release starts a new wait; the first raises nothing.
        {"two releases 0.2 s apart", {2, 6}, {0.55}, 0},
        {"three quick releases", {2, 3, 4}, {0.45}, 1},
    };
    for (const auto& c : cases) {
        const Outcome outcome = PressBackAt(c.releases);
        EXPECT_EQ(outcome.doubles, c.doubles) << c.name;
        ASSERT_EQ(outcome.singles.size(), c.singles.size()) << c.name;
        for (std::size_t i = 0; i < c.singles.size(); ++i) {
            EXPECT_NEAR(outcome.singles[i], c.singles[i], 1e-9) << c.name;
        }
    }
}

TEST(GamePlayPosManager, ClosedGateIgnoresTheBackKey) {
    const Outcome outcome = PressBackAt({2, 4}, false);
    EXPECT_TRUE(outcome.singles.empty());
    EXPECT_EQ(outcome.doubles, 0);
}

} // namespace
