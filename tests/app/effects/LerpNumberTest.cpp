/*
 * Checks the number counter that reports a value to a callback frame by frame while it runs from
 * start to end. Lerp puts the component on the target or retargets the one already there; the loop
 * type then decides whether it removes itself at the end or goes on. Callbacks belong to a
 * separate screen object, so the tests can destroy the counter and the listener independently.
 * Bench collects what the callbacks receive, and the tests compare those lists.
 */
#include "app/effects/LerpNumber.h"
#include "engine/core/Scene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using engine::Callback;
using engine::Object;
using engine::testing::TestEngine;
using LoopType = LerpNumber::LoopType;

namespace {

// A binary fraction, so frame times are exact and pass ends fall on frames.
constexpr double step = 0.25;

// One engine with a counting object and a screen that listens; a table test makes one per case.
class Bench {
public:
    void Frames(int count) { engine->StepFrames(count, step); }
    // The closure is owned by screen: once that object is destroyed, the listener gets no more
    // calls.
    Callback<float> FloatListener() {
        return Callback<float>::Closure(screen, [this](float v) { floats.push_back(v); });
    }
    Callback<int> IntListener() {
        return Callback<int>::Closure(screen, [this](int v) { ints.push_back(v); });
    }
    // True while the component is on the target, so it must not be asked after target is
    // destroyed.
    bool Counting() const { return target->GetComponent<LerpNumber>() != nullptr; }

    TestEngine engine;
    Object* target = engine.scene().CreateObject("Counter");
    Object* screen = engine.scene().CreateObject("Screen");
    std::vector<float> floats;
    std::vector<int> ints;
};

class LerpNumberTest : public ::testing::Test, public Bench {};

// One row of the timeline table; reported lists the values received over the given number of
// frames.
struct TimelineCase {
    const char* name;
    LoopType type;
    float time;
    int frames;
    std::vector<float> reported;
    bool presentAtEnd;
};

TEST(LerpNumber, EachLoopTypeReportsItsTimeline) {
    // At 0.25 s a frame, 1 second is reached in the fifth frame. The one-way count hands over its
    // end value twice and then falls silent. Reset reports 10 and goes on with 2.5, without
    // reporting 0 again. With no length, the start value is never reported.
    const TimelineCase cases[] = {
        {"one way reports the end twice", LoopType::None, 1, 7, {0, 2.5f, 5, 7.5f, 10, 10}, false},
        {"reset starts over", LoopType::Reset, 1, 7, {0, 2.5f, 5, 7.5f, 10, 2.5f, 5}, true},
        {"ping-pong runs back", LoopType::PingPong, 1, 9, {0, 2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}, true},
        {"zero duration ends at once", LoopType::None, 0, 3, {10, 10}, false},
        {"zero-length loop stops at its end", LoopType::PingPong, 0, 3, {10}, false},
        {"negative-length loop stops at its end", LoopType::Reset, -1, 3, {10}, false},
    };
    for (const TimelineCase& c : cases) {
        Bench bench;
        LerpNumber::Lerp(bench.target, 0.0f, 10.0f, c.time, bench.FloatListener(), c.type);
        bench.Frames(c.frames);
        EXPECT_EQ(bench.floats, c.reported) << c.name;
        EXPECT_EQ(bench.Counting(), c.presentAtEnd) << c.name;
    }
}

// ExecuteCallback is called directly and no frame runs, so the count itself adds nothing to the
// list.
TEST_F(LerpNumberTest, IntCallbackGetsValuesRoundedHalfToEvenAndHeldToTheIntRange) {
    LerpNumber* lerp = LerpNumber::Lerp(target, 0, 10, 1, IntListener(), LoopType::None);
    ASSERT_NE(lerp, nullptr);
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Values beyond int are held
    // at its limits, and NaN, which has no nearest int, becomes 0.
    const std::pair<float, int> cases[] = {
        {2.5f, 2},
        {3.5f, 4},
        {-2.5f, -2},
        {2.4f, 2},
        {1e20f, std::numeric_limits<int>::max()},
        {-1e20f, std::numeric_limits<int>::min()},
        {std::nanf(""), 0},
    };
    for (const auto& [value, rounded] : cases) {
        ints.clear();
        lerp->ExecuteCallback(value);
        EXPECT_EQ(ints, std::vector<int>{rounded}) << value;
    }
}

TEST_F(LerpNumberTest, FloatRequestKeepsTheIntCallbackButAnIntRequestDropsTheFloatOne) {
    LerpNumber::Lerp(target, 0, 10, 1, IntListener(), LoopType::Reset);
    LerpNumber::Lerp(target, 0.0f, 10.0f, 1, FloatListener(), LoopType::Reset);
    Frames(2);
    // Both callbacks hear the same two values, 0 and 2.5; the int one gets 2.5 rounded to 2.
    EXPECT_EQ(ints, (std::vector<int>{0, 2}));
    EXPECT_EQ(floats, (std::vector<float>{0, 2.5f}));
    LerpNumber::Lerp(target, 0, 10, 1, IntListener(), LoopType::Reset);
    Frames(1);
    // The new int request removed the float callback, so its list stays at two entries while the
    // int list grows.
    EXPECT_EQ(floats.size(), 2U);
    EXPECT_EQ(ints.size(), 3U);
}

TEST_F(LerpNumberTest, SecondRequestRetargetsKeepingTheClock) {
    LerpNumber::Lerp(target, 0.0f, 10.0f, 1, FloatListener(), LoopType::None);
    Frames(3); // 0, 2.5, 5
    // The three frames so far stand at 0.5 s. The next one is at 0.75 s of the new 2 seconds, a
    // share of 0.375, so 37.5 of 100; a restarted clock would report 0.
    LerpNumber::Lerp(target, 0.0f, 100.0f, 2, FloatListener(), LoopType::None);
    Frames(1);
    EXPECT_EQ(floats.back(), 37.5f); // 0.75 of 2 seconds
    // The second request reused the component instead of adding another.
    EXPECT_EQ(target->GetComponents<LerpNumber>().size(), 1U);
}

TEST_F(LerpNumberTest, TargetDestroyedMidCountCallsNothingMore) {
    LerpNumber::Lerp(target, 0.0f, 10.0f, 1, FloatListener(), LoopType::PingPong);
    Frames(2);
    // The ping-pong would go on reporting, so a list that stays at two values shows that the
    // destruction ended it.
    engine.scene().Destroy(target);
    Frames(6);
    EXPECT_EQ(floats.size(), 2U);
}

TEST_F(LerpNumberTest, ClosedListenerIsNotCalled) {
    LerpNumber::Lerp(target, 0.0f, 10.0f, 1, FloatListener(), LoopType::None);
    Frames(2);
    engine.scene().Destroy(screen);
    // Eight frames in all go past the 1 second length: the count still runs out and removes
    // itself, though nobody hears it.
    Frames(6);
    EXPECT_EQ(floats.size(), 2U);
    EXPECT_FALSE(Counting());
}

TEST_F(LerpNumberTest, MissingObjectGivesNoCount) {
    // The result is null when there is no target, so callers that use the returned component must
    // check it.
    EXPECT_EQ(LerpNumber::Lerp(nullptr, 0, 10, 1, IntListener(), LoopType::None), nullptr);
    EXPECT_EQ(LerpNumber::AddConpment(nullptr, 0, 10, 1, FloatListener(), LoopType::None), nullptr);
}

} // namespace
