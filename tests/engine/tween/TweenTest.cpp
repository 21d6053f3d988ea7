/*
 * Checks how tweens carry a value through time by stepping a test engine in fixed frames and
 * reading the animated property afterwards. The fixture registers a TweenSystem on the engine's
 * clock and creates two scene objects: the target that most tweens write to, and a separate owner
 * to which the completion counters are bound, so that one can be destroyed while the other lives
 * on. Two tables drive parameterised suites, one for the kinds of property and one for easing,
 * delay and loops. The single tests after them cover kills, destroyed objects, time scale, shakes,
 * value tweens and running without the system.
 */
#include "engine/tween/Tween.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "support/TestEngine.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::TestEngine;

namespace {

// A Graphic that draws nothing, there to give the fade and colour tweens a colour to write.
class TestGraphic final : public Graphic {
public:
    void Draw(DrawList& /*list*/) const override {}
};

// Starts tweens from inside a frame, like a controller does.
class Starter final : public Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) {
            // The exchange empties onUpdate before the function runs, so it runs in one frame and
            // later updates find nothing to call.
            std::exchange(onUpdate, {})();
        }
    }
};

// Seconds per frame. Ten steps must finish a 1-second tween although 0.1 has no exact binary form,
// so a small rounding error in the summed time must not cost an extra frame.
constexpr double step = 0.1;

class TweenTest : public ::testing::Test {
protected:
    void Frames(int count) { engine->StepFrames(count, step); }
    // The closure keeps a reference to the caller's counter, so the counter must live as long as
    // the tween can still call back. Binding it to owner instead of target lets a test tell which
    // of the two objects a destroyed callback depends on.
    Callback<> Count(int& calls) {
        return Callback<>::Closure(owner, [&calls] { ++calls; });
    }

    // Must stay the first member: the ones below are initialised from it in declaration order.
    TestEngine engine;
    // Registered before a test body runs, because a tween made without the system is just an empty
    // handle.
    TweenSystem& tweens = engine->AddSystem<TweenSystem>(engine->GetClock());
    Object* target = engine.scene().CreateObject("Target");
    Object* owner = engine.scene().CreateObject("Owner");
};

// Each kind of tween writes its own property, from the value at its start to its end value.
struct PropertyCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<TweenHandle(Object&)> start; // 1 second from the value at 0 to the value at 1
    std::function<float(const Object&)> read;
    // What a newly made object or component already holds. The start functions don't set it, so a
    // changed default (scale 1, alpha 1) fails here.
    float atStart;
    float atEnd;
};

// Rows read a single channel, chosen so that it changes: fading to black is seen in green going
// from 1 to 0, and the local move in y going from 0 to -4.
const PropertyCase propertyCases[] = {
    {"Move",
     [](Object& o) {
         return Tween::Move(&o, {10, 0}, 1);
     },
     [](const Object& o) { return o.WorldPosition().x; }, 0, 10},
    {"LocalMove",
     [](Object& o) {
         return Tween::LocalMove(&o, {0, -4}, 1);
     },
     [](const Object& o) { return o.LocalPosition().y; }, 0, -4},
    {"AnchorMove",
     [](Object& o) {
         // An object without a rect can't be anchor-moved; the tween would come back as an empty
         // handle.
         o.EnsureRect();
         return Tween::AnchorMove(&o, {6, 0}, 1);
     },
     [](const Object& o) { return o.Rect()->anchoredPosition.x; }, 0, 6},
    {"Scale", [](Object& o) { return Tween::Scale(&o, 3.0f, 1); },
     [](const Object& o) { return o.LocalScale().y; }, 1, 3},
    {"Rotate", [](Object& o) { return Tween::Rotate(&o, 90, 1); },
     [](const Object& o) { return o.LocalRotation(); }, 0, 90},
    {"FadeGraphic", [](Object& o) { return Tween::Fade(o.AddComponent<TestGraphic>(), 0, 1); },
     [](const Object& o) { return o.GetComponent<Graphic>()->color.a; }, 1, 0},
    {"FadeCanvasGroup", [](Object& o) { return Tween::Fade(o.AddComponent<CanvasGroup>(), 0.5f, 1); },
     [](const Object& o) { return o.GetComponent<CanvasGroup>()->alpha; }, 1, 0.5f},
    {"ColorTo", [](Object& o) { return Tween::ColorTo(o.AddComponent<TestGraphic>(), Color::Black(), 1); },
     [](const Object& o) { return o.GetComponent<Graphic>()->color.g; }, 1, 0},
};

// The fixture is built anew for each row, so components added by one row don't reach the next.
class TweenProperty : public TweenTest, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(TweenProperty, GoesLinearlyFromStartToEndValue) {
    const PropertyCase& c = GetParam();
    int completed = 0;
    c.start(*target).OnComplete(Count(completed));
    Frames(5);
    // Five of ten frames is halfway in time, and for a linear tween halfway in value: the canvas
    // group, for example, stands at (1 + 0.5) / 2 = 0.75.
    EXPECT_NEAR(c.read(*target), (c.atStart + c.atEnd) / 2, 1e-4f);
    Frames(5);
    // Compared exactly, so the last write has to be the end value itself and not an interpolation
    // that comes close to it.
    EXPECT_EQ(c.read(*target), c.atEnd);
    EXPECT_EQ(completed, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TweenProperty, ::testing::ValuesIn(propertyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Values of a 1-second local move from x = 0 to x = 10, read after each of 0.1-second frames.
struct TimingCase {
    // Names the test and also picks the duration: a row whose name starts with Yoyo runs 0.5
    // seconds per leg, the others 1 second.
    const char* name;
    std::function<void(TweenHandle)> configure;
    std::vector<float> xAfterFrame; // index i: after frame i + 1
    int completionFrame;            // 0: never within the frames listed
};

// OutQuad gives 1 - 0.9 * 0.9 = 0.19 after one frame, so 1.9. A 0.3-second delay holds three
// frames and moves completion from frame 10 to 13. At a restart the boundary belongs to the next
// pass, so frame 10 shows 0 and not 10. A yoyo leg takes five frames of 2 units: three legs
// complete at frame 15 on the end value, two at frame 10 back on the start value. Rows that run
// one frame past completion check that the value then stays put.
const TimingCase timingCases[] = {
    {"Linear", [](TweenHandle) {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}, 10},
    {"OutQuad", [](TweenHandle h) { h.SetEase(EaseType::OutQuad); }, {1.9f, 3.6f, 5.1f, 6.4f, 7.5f}, 0},
    {"Delay", [](TweenHandle h) { h.SetDelay(0.3f); }, {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 13},
    {"RestartTwice", [](TweenHandle h) { h.SetLoops(2); }, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}, 0},
    {"YoyoThree",
     [](TweenHandle h) { h.SetLoops(3, LoopType::Yoyo); },
     {2, 4, 6, 8, 10, 8, 6, 4, 2, 0, 2, 4, 6, 8, 10, 10},
     15},
    {"YoyoTwiceEndsAtStart",
     [](TweenHandle h) { h.SetLoops(2, LoopType::Yoyo); },
     {2, 4, 6, 8, 10, 8, 6, 4, 2, 0, 0},
     10},
    {"YoyoForever",
     [](TweenHandle h) { h.SetLoops(-1, LoopType::Yoyo); },
     {2, 4, 6, 8, 10, 8, 6, 4, 2, 0, 2, 4},
     0},
};

class TweenTiming : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTiming, ValueAtEachFrameAndCompletion) {
    const TimingCase& c = GetParam();
    // Yoyo cases go there and back in 0.5 seconds.
    const float duration = std::string(c.name).starts_with("Yoyo") ? 0.5f : 1.0f;
    int completed = 0;
    int completedAt = 0;
    TweenHandle tween = Tween::LocalMove(target, {10, 0}, duration);
    c.configure(tween);
    tween.OnComplete(Count(completed));
    for (std::size_t i = 0; i < c.xAfterFrame.size(); ++i) {
        Frames(1);
        // Records the first frame after which the counter is set; the index is zero-based, so
        // frame 1 is i = 0.
        if (completed > 0 && completedAt == 0) {
            completedAt = static_cast<int>(i) + 1;
        }
        EXPECT_NEAR(target->LocalPosition().x, c.xAfterFrame[i], 1e-3f) << "after frame " << i + 1;
    }
    // Checked apart from the frame number, since completedAt would not show a second call.
    EXPECT_LE(completed, 1);
    EXPECT_EQ(completedAt, c.completionFrame);
    // A tween that completed within the listed frames has an inactive handle, and one that did not
    // must still be running.
    EXPECT_EQ(tween.IsActive(), c.completionFrame == 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenTiming, ::testing::ValuesIn(timingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, CompletionIsCalledOnceAndTheTweenThenLeaves) {
    int completed = 0;
    TweenHandle tween = Tween::Scale(target, 2.0f, 0.5f).OnComplete(Count(completed));
    Frames(4);
    // Four frames make 0.4 of 0.5 seconds, so the callback belongs to the fifth frame exactly.
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
    Frames(10);
    // The handle outlives its tween. A completing kill through it must not complete the tween a
    // second time.
    tween.Kill(true);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Tween::LocalMove(target, {10, 0}, 1).SetDelay(0.5f);
    Frames(2);
    // Moved during the delay, after 0.2 seconds. At 1 second the tween is halfway from 5 to 10,
    // which is 7.5; a start value read at creation would give 5.
    target->SetLocalPosition({5, 0});
    Frames(8);
    EXPECT_NEAR(target->LocalPosition().x, 7.5f, 1e-3f);
}

TEST_F(TweenTest, TweenMadeDuringAFrameCountsFromThatFrame) {
    auto* starter = owner->AddComponent<Starter>();
    // Creates the tween in the middle of a frame, where the time of that frame has already passed
    // for it.
    starter->onUpdate = [&] { Tween::LocalMove(target, {10, 0}, 0.3f); };
    target->SetLocalPosition({1, 0});
    Frames(1); // Start runs, then Update makes the tween; its animate phase writes the start value
    // Still at the start. Had the creating frame counted, a third of the way from 1 to 10 would
    // already give 4.
    EXPECT_EQ(target->LocalPosition().x, 1);
    Frames(3);
    EXPECT_EQ(target->LocalPosition().x, 10);
}

TEST_F(TweenTest, ZeroDurationCompletesInTheNextAnimatePhase) {
    int completed = 0;
    // Because nothing is written or called inside Rotate, OnComplete can be attached to the
    // returned handle in time even for a tween of no length.
    Tween::Rotate(target, 45, 0).OnComplete(Count(completed));
    EXPECT_EQ(target->LocalRotation(), 0) << "never inside the creating call";
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(target->LocalRotation(), 45);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, NegativeDurationRunsAsZero) {
    Tween::Rotate(target, 45, -1);
    Frames(1);
    EXPECT_EQ(target->LocalRotation(), 45);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCallingBack) {
    int completed = 0;
    TweenHandle tween = Tween::LocalMove(target, {10, 0}, 1).OnComplete(Count(completed));
    Frames(3);
    tween.Kill();
    // Together with the first three frames this is longer than the whole tween, so one that was
    // still running would have reached 10.
    Frames(10);
    EXPECT_NEAR(target->LocalPosition().x, 3, 1e-4f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillCompletingJumpsToTheEndAndCallsBackAtOnce) {
    int completed = 0;
    TweenHandle tween = Tween::LocalMove(target, {10, 0}, 1).SetDelay(2).OnComplete(Count(completed));
    // Killed while still in its 2-second delay and before any frame: the jump to the end skips the
    // delay as well.
    tween.Kill(true);
    EXPECT_EQ(target->LocalPosition().x, 10);
    EXPECT_EQ(completed, 1);
    tween.Kill(true);
    // Three seconds, the delay plus the duration, so a tween left running would have completed
    // once more by now.
    Frames(30);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillAllOfAnObjectIncludesItsComponentsAndSparesOthers) {
    Object* other = engine.scene().CreateObject("Other");
    Tween::LocalMove(target, {10, 0}, 1);
    Tween::Fade(target->AddComponent<TestGraphic>(), 0, 1);
    TweenHandle spared = Tween::LocalMove(other, {10, 0}, 1);
    Frames(2);
    // Counts the move on the object and the fade on its component. Both then keep their values
    // from frame 2, x = 2 and alpha 1 - 0.2 = 0.8, while the other object goes on to 4.
    EXPECT_EQ(Tween::Kill(target), 2);
    Frames(2);
    EXPECT_NEAR(target->LocalPosition().x, 2, 1e-4f);
    EXPECT_NEAR(target->GetComponent<Graphic>()->color.a, 0.8f, 1e-4f);
    EXPECT_TRUE(spared.IsActive());
    EXPECT_NEAR(other->LocalPosition().x, 4, 1e-4f);
}

TEST_F(TweenTest, KillAllCompletingCompletesEach) {
    int completed = 0;
    Tween::LocalMove(target, {10, 0}, 1).OnComplete(Count(completed));
    // Loops without end and so would not complete by itself; a completing kill still takes it to
    // 90 and calls back.
    Tween::Rotate(target, 90, 1).SetLoops(-1).OnComplete(Count(completed));
    Frames(3);
    EXPECT_EQ(Tween::Kill(target, true), 2);
    EXPECT_EQ(target->LocalPosition().x, 10);
    EXPECT_EQ(target->LocalRotation(), 90);
    EXPECT_EQ(completed, 2);
}

// The tween must neither write the freed object nor call back: ASan reports the first.
TEST_F(TweenTest, TargetDestroyedMidTweenIsNeverTouchedAgain) {
    int completed = 0;
    TweenHandle move = Tween::LocalMove(target, {10, 0}, 1).OnComplete(Count(completed));
    TweenHandle fade = Tween::Fade(target->AddComponent<CanvasGroup>(), 0, 1).OnComplete(Count(completed));
    Frames(5);
    engine.scene().Destroy(target);
    // The handle reports the end right after Destroy, before another frame has run.
    EXPECT_FALSE(move.IsActive());
    Frames(10);
    // The owner of the callbacks is still alive, so a count of 0 shows that the lost target alone
    // is enough to silence a completing kill.
    move.Kill(true);
    fade.Kill(true);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, ComponentDestroyedMidTweenEndsOnlyItsTween) {
    auto* graphic = target->AddComponent<TestGraphic>();
    TweenHandle fade = Tween::Fade(graphic, 0, 1);
    TweenHandle move = Tween::LocalMove(target, {10, 0}, 1);
    Frames(2);
    // Destroys the component but not its object, so the move beside it has to run on to 10.
    engine.scene().Destroy(graphic);
    Frames(10);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(target->LocalPosition().x, 10);
}

TEST_F(TweenTest, CallbackOfADestroyedOwnerIsDroppedButTheTweenFinishes) {
    int completed = 0;
    Tween::LocalMove(target, {10, 0}, 0.5f).OnComplete(Count(completed));
    // The tween depends on its target and the callback on its owner, so losing the owner costs the
    // call but not the motion.
    engine.scene().Destroy(owner);
    Frames(6);
    EXPECT_EQ(target->LocalPosition().x, 10);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, TimeScaleSlowsScaledTweensOnly) {
    Object* realTime = engine.scene().CreateObject("RealTime");
    Tween::LocalMove(target, {10, 0}, 1);
    Tween::LocalMove(realTime, {10, 0}, 1).SetIgnoreTimeScale();
    // Set after both tweens were made, so the scale must take effect while they run: 0.4 seconds
    // count as 0.2 for the first and in full for the second.
    engine->GetClock().SetTimeScale(0.5);
    Frames(4);
    EXPECT_NEAR(target->LocalPosition().x, 2, 1e-4f);
    EXPECT_NEAR(realTime->LocalPosition().x, 4, 1e-4f);
}

TEST_F(TweenTest, ShakeSwingsAroundTheStartAndEndsExactlyThere) {
    target->SetLocalRotation(10);
    target->SetLocalPosition({3, 4});
    Tween::ShakeRotation(target, 1, 20, 4);
    Tween::ShakePosition(target, 1, {5, 0}, 4);
    bool swungBelow = false;
    bool swungAbove = false;
    // Nine steps reach 0.5625 of 1 second, so all these readings fall within the shake. The ten
    // frames afterwards run well past its end.
    for (int i = 0; i < 9; ++i) {
        engine->Step(1.0 / 16);
        // The margin of 1 keeps rounding noise around the start from passing as a swing.
        swungBelow = swungBelow || target->LocalRotation() < 10 - 1;
        swungAbove = swungAbove || target->LocalRotation() > 10 + 1;
        EXPECT_LE(std::abs(target->LocalRotation() - 10), 20.0f);
    }
    EXPECT_TRUE(swungBelow && swungAbove);
    Frames(10);
    // Exact, since a small remainder would add up over repeated shakes and let the object drift.
    EXPECT_EQ(target->LocalRotation(), 10);
    EXPECT_EQ(target->LocalPosition(), (Vector2{3, 4}));
}

TEST_F(TweenTest, ValueTweenCountsUpForItsOwner) {
    std::vector<float> seen;
    Tween::Value(owner, 0, 100, 0.5f, [&](float v) { seen.push_back(v); });
    Frames(6);
    // One write per frame until 0.5 seconds are up, and none in the sixth frame. The assertion
    // also stops the test before it indexes an empty vector.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_NEAR(seen[0], 20, 1e-3f);
    EXPECT_EQ(seen.back(), 100);
}

TEST_F(TweenTest, ValueTweenStopsWhenItsOwnerIsDestroyed) {
    int calls = 0;
    Tween::Value(owner, 0, 1, 1, [&](float) { ++calls; });
    Frames(2);
    engine.scene().Destroy(owner);
    Frames(10);
    // One call for each of the two frames before the owner went, none after.
    EXPECT_EQ(calls, 2);
}

// A count-up whose setter kills its own tween: the kill ends it where it stands, or for a
// completing kill at its end value once the running write returns, then calls back.
TEST_F(TweenTest, ValueSetterThatKillsItsOwnTweenEndsIt) {
    enum class Via { Handle, Owner };
    // The count goes up by 0.2 a frame. A plain kill leaves the value where it is and drops the
    // callback, even when made during the last write. A completing kill adds one write of 1 unless
    // that is the write already running, and then calls back once.
    const struct {
        const char* name;
        float killAt; // the first value at which the setter kills
        bool complete;
        Via via;
        std::vector<float> written;
        int completed;
    } cases[] = {
        {"kill halfway", 0.4f, false, Via::Handle, {0.2f, 0.4f}, 0},
        {"completing kill halfway", 0.4f, true, Via::Handle, {0.2f, 0.4f, 1}, 1},
        {"kill of the owner's tweens halfway", 0.4f, false, Via::Owner, {0.2f, 0.4f}, 0},
        {"completing kill of the owner's tweens halfway", 0.4f, true, Via::Owner, {0.2f, 0.4f, 1}, 1},
        {"kill in the final write", 1, false, Via::Handle, {0.2f, 0.4f, 0.6f, 0.8f, 1}, 0},
        {"completing kill in the final write", 1, true, Via::Handle, {0.2f, 0.4f, 0.6f, 0.8f, 1}, 1},
    };
    for (const auto& c : cases) {
        std::vector<float> written;
        int completed = 0;
        // Declared ahead of the assignment so that the setter can capture it by reference. That
        // works because the setter first runs in a later frame, when the handle has been assigned.
        TweenHandle tween;
        tween = Tween::Value(owner, 0, 1, 0.5f, [&](float value) {
                    // Stays true after the first kill, so the closing write of 1 kills again from
                    // inside; that must neither write nor call back a second time. The small
                    // tolerance lets a value just under 0.4 count as 0.4.
                    if (value + 1e-4f >= c.killAt) {
                        if (c.via == Via::Handle) {
                            tween.Kill(c.complete);
                        } else {
                            Tween::Kill(owner, c.complete);
                        }
                    }
                    written.push_back(value); // after the kill, as a label shows what it was given
                }).OnComplete(Count(completed));
        Frames(8);
        ASSERT_EQ(written.size(), c.written.size()) << c.name;
        for (std::size_t i = 0; i < written.size(); ++i) {
            EXPECT_NEAR(written[i], c.written[i], 1e-4f) << c.name << ": write " << i;
        }
        EXPECT_EQ(completed, c.completed) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, TweenStartedByACompletionRunsNext) {
    Tween::LocalMove(target, {10, 0}, 0.2f).OnComplete(Callback<>::Closure(owner, [this] {
        Tween::LocalMove(target, {0, 0}, 0.2f);
    }));
    Frames(2);
    // The new tween was started during this frame's completion but does not advance until the next
    // one, so x is still 10.
    EXPECT_EQ(target->LocalPosition().x, 10);
    Frames(1);
    EXPECT_NEAR(target->LocalPosition().x, 5, 1e-4f);
    Frames(1);
    EXPECT_EQ(target->LocalPosition().x, 0);
}

TEST_F(TweenTest, MissingTargetGivesAnEmptyHandle) {
    // Settings can be chained on an empty handle without effect, so callers need not test for a
    // missing target first.
    TweenHandle none = Tween::LocalMove(nullptr, {1, 1}, 1).SetEase(EaseType::OutBack);
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(Tween::AnchorMove(target, {1, 1}, 1).IsActive()) << "not a UI object";
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Uses no fixture, because TweenTest would register the very system that has to be absent here.
TEST(TweenWithoutSystem, GivesAnEmptyHandle) {
    TestEngine engine;
    Object* target = engine.scene().CreateObject("Target");
    EXPECT_FALSE(Tween::LocalMove(target, {1, 1}, 1).IsActive());
    engine.Frame();
    EXPECT_EQ(target->LocalPosition(), Vector2{});
}

} // namespace
