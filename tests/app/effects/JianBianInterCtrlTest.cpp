/*
 * Checks the two popup transitions, by scale and by alpha, and the callback that follows after the
 * requested time. A request sets the start value at once; frames then carry the popup to its end,
 * scale through a tween and alpha through a ColorAnimation on a CanvasGroup. The callback is timed
 * apart from the animation and hangs on the listener's life, not the popup's. Bench adds the tween
 * system, so it must exist before a request is made.
 */
#include "app/effects/JianBianInterCtrl.h"
#include "app/effects/ColorAnimation.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Callback;
using engine::Object;
using engine::Time;
using engine::testing::TestEngine;

namespace {

// A binary fraction, so frame times are exact and the ends fall on frames.
constexpr double step = 0.125;

// A screen whose bound method notes when it was called.
class Screen final : public engine::Component {
public:
    // Holds engine times, so a test can check when a call came as well as how many there were.
    std::vector<double> calls;
    void OnShown() { calls.push_back(Time::Now()); }
};

// One engine with tweens, a popup to animate and a screen that listens; a table test makes one
// per case.
class Bench {
public:
    // The system gets this engine's own clock, so tweens follow the fixed steps the tests run.
    Bench() { engine->AddSystem<engine::TweenSystem>(engine->GetClock()); }
    void Frames(int count) { engine->StepFrames(count, step); }
    // Binds the call to the screen component, which makes the screen its owner.
    Callback<> Listener() { return Callback<>::Bind(screen, &Screen::OnShown); }

    TestEngine engine;
    Object* popup = engine.scene().CreateObject("Popup");
    Screen* screen = engine.scene().CreateObject("Screen")->AddComponent<Screen>();
};

class JianBianInterCtrlTest : public ::testing::Test, public Bench {};

struct ScaleCase {
    const char* name;
    float from;
    float to;
    std::vector<float> perFrame; // every 0.125 s over 0.5 s
};

TEST(JianBianInterCtrl, ScaleRunsLinearlyAndCallsBackAfterItsTime) {
    const ScaleCase cases[] = {
        {"open", 0, 1, {0.25f, 0.5f, 0.75f, 1}},
        {"close", 1, 0, {0.75f, 0.5f, 0.25f, 0}},
    };
    for (const ScaleCase& c : cases) {
        Bench bench;
        // A scale that is neither end, so the check before the first frame proves that the request
        // itself sets the start scale.
        bench.popup->SetLocalScale({3, 3});
        JianBianInterCtrl::JianBianByScale(bench.popup, {c.from, c.from, c.from}, {c.to, c.to, c.to}, 0.5f,
                                           bench.Listener());
        EXPECT_EQ(bench.popup->LocalScale().x, c.from) << c.name;
        for (std::size_t frame = 0; frame < c.perFrame.size(); ++frame) {
            // Checked before the frame runs: on the last pass 0.375 s have gone by and the call
            // must still be outstanding.
            EXPECT_TRUE(bench.screen->calls.empty()) << c.name << " frame " << frame;
            bench.Frames(1);
            EXPECT_FLOAT_EQ(bench.popup->LocalScale().x, c.perFrame[frame]) << c.name << " frame " << frame;
            EXPECT_FLOAT_EQ(bench.popup->LocalScale().y, c.perFrame[frame]) << c.name << " frame " << frame;
        }
        EXPECT_EQ(bench.popup->LocalScale().x, c.to) << c.name;
        // Exactly one call, in the frame at 0.5 s that also brings the scale to its end.
        EXPECT_EQ(bench.screen->calls, std::vector<double>{0.5}) << c.name;
    }
}

TEST_F(JianBianInterCtrlTest, EveryRequestGetsItsOwnCallbackEvenWithTheSameMethod) {
    // Two identical requests and one fade, all with the same bound method; merging equal callbacks
    // would give fewer than three calls.
    JianBianInterCtrl::JianBianByScale(popup, {0, 0, 0}, {1, 1, 1}, 0.25f, Listener());
    JianBianInterCtrl::JianBianByScale(popup, {0, 0, 0}, {1, 1, 1}, 0.25f, Listener());
    JianBianInterCtrl::JianBianByAlpha(popup, 0, 1, 0.25f, Listener());
    Frames(4);
    EXPECT_EQ(screen->calls.size(), 3U);
}

TEST_F(JianBianInterCtrlTest, AlphaAddsAGroupFadesItAndCallsBackWhetherOrNotTheFadeHasEnded) {
    JianBianInterCtrl::JianBianByAlpha(popup, 0, 1, 0.5f, Listener());
    auto* group = popup->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The start alpha is in place before a frame has run, so the popup does not flash at full
    // alpha.
    EXPECT_EQ(group->alpha, 0);
    Frames(1); // the fade takes its start on its first frame
    EXPECT_EQ(group->alpha, 0);
    Frames(3);
    // The fade spends its first frame at the start value and so runs one frame late: after four
    // frames it has covered 0.375 of 0.5 s, alpha 0.75, while the callback has already come at 0.5
    // s.
    EXPECT_FLOAT_EQ(group->alpha, 0.75f);
    EXPECT_EQ(screen->calls, std::vector<double>{0.5});
    Frames(1);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(popup->GetComponent<ColorAnimation>(), nullptr);
}

TEST_F(JianBianInterCtrlTest, ZeroLengthFadeEndsOnItsEndAlpha) {
    JianBianInterCtrl::JianBianByAlpha(popup, 0, 1, 0, Listener());
    // With no time to fade, the end alpha is set by the request itself, and the next frame must
    // not take it back.
    EXPECT_EQ(popup->GetComponent<engine::CanvasGroup>()->alpha, 1);
    Frames(1);
    EXPECT_EQ(popup->GetComponent<engine::CanvasGroup>()->alpha, 1);
    EXPECT_EQ(screen->calls.size(), 1U);
}

// One row says which side is destroyed midway and how many calls must still arrive.
struct LifetimeCase {
    const char* name;
    bool destroyPopup;
    bool destroyScreen;
    std::size_t calls;
};

TEST(JianBianInterCtrl, CallbackIsDroppedWithItsOwnerOnly) {
    const LifetimeCase cases[] = {
        {"popup destroyed mid-scale: the call still comes", true, false, 1},
        {"listening screen closed: no call", false, true, 0},
    };
    for (const LifetimeCase& c : cases) {
        Bench bench;
        std::size_t calls = 0;
        Object* listener = bench.engine.scene().CreateObject("Listener");
        // The closure belongs to the listener object, so destroying that object is what cancels
        // the call.
        JianBianInterCtrl::JianBianByScale(bench.popup, {1, 1, 1}, {0, 0, 0}, 0.5f,
                                           Callback<>::Closure(listener, [&] { ++calls; }));
        // Two frames are 0.25 s, half of the scale time; the four frames further down go past its
        // end to 0.75 s.
        bench.Frames(2);
        if (c.destroyPopup) {
            bench.engine.scene().Destroy(bench.popup);
        }
        if (c.destroyScreen) {
            bench.engine.scene().Destroy(listener);
        }
        bench.Frames(4);
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

TEST_F(JianBianInterCtrlTest, MissingObjectRunsNothing) {
    // Without an object the callback is dropped too, so a caller cannot count on it to carry on a
    // sequence.
    JianBianInterCtrl::JianBianByScale(nullptr, {0, 0, 0}, {1, 1, 1}, 0.25f, Listener());
    JianBianInterCtrl::JianBianByAlpha(nullptr, 0, 1, 0.25f, Listener());
    Frames(4);
    EXPECT_TRUE(screen->calls.empty());
}

} // namespace
