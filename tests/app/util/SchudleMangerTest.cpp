#include "app/util/SchudleManger.h"
#include "engine/time/Clock.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <spdlog/fmt/fmt.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using engine::Callback;
using engine::Time;
using engine::testing::TestEngine;

using engine::testing::LogCapture;

namespace {

// Binary fractions, so frame times are exact and boundaries fall on frames.
constexpr double step = 0.25;

using Log = std::vector<std::string>;

// Two decimals show a multiple of 0.25 exactly, so the entries can be compared as text.
std::string At(const std::string& what) {
    return fmt::format("{}@{:.2f}", what, Time::Now());
}

// A screen-like target: its bound methods note their calls with the frame time.
class Target final : public engine::Component {
public:
    Log* log = nullptr;
    std::string name = "target";
    std::function<void(Target&)> onFire;
    int trueAnswers = 0;

    void Fire() {
        // The entry is written before the hook runs, so a call shows in the log even if its hook
        // cancels requests or destroys objects.
        log->push_back(At(name));
        if (onFire) {
            const auto hook = onFire; // the hook may replace itself
            hook(*this);
        }
    }
    void Finish() { log->push_back(At(name + ".finish")); }
    // Failing calls write nothing to the log, so this count is the evidence that they ran.
    int throws = 0;
    void Throw() {
        ++throws;
        throw std::runtime_error("broken step");
    }
    bool KeepGoing() {
        log->push_back(At(name + ".ask"));
        // The counter is tested before it drops: with 2 the answers are true, true, false, which
        // makes three entries in the log.
        return trueAnswers-- > 0;
    }
    bool ThrowingCondition() { throw std::runtime_error("broken condition"); }
};

// Runs one request from its own per-frame step.
struct Requester final : engine::Component {
    std::function<void()> once;
    void Update() override {
        if (once) {
            // The function is taken out before it is called, so it runs in one frame only.
            std::exchange(once, nullptr)();
        }
    }
};

// A stateless function carries no data, so it finds the log through this pointer. Rig sets it and
// clears it again, which means that only one Rig may exist at a time.
Log* staticLog = nullptr;
void StaticFire() {
    staticLog->push_back(At("static"));
}

// One engine with the scheduler on its host, a log of calls and a clock stepped by `step`.
struct Rig {
    Rig() { staticLog = &log; }
    ~Rig() { staticLog = nullptr; }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    Target& MakeTarget(const std::string& name) {
        // The scene owns the object; the reference returned holds until that object is destroyed.
        auto* target = engine.scene().CreateObject(name)->AddComponent<Target>();
        target->log = &log;
        target->name = name;
        return *target;
    }
    void StepTo(double time) {
        // The time is absolute, not a distance, and a time already reached runs no frame. The
        // tolerance keeps a rounding error from adding one frame too many.
        while (Time::Now() + engine::timeTolerance < time) {
            engine.Frame(step);
        }
    }
    static SchudleManger& scheduler() { return SchudleManger::instance(); }

    Log log; // before the engine: shutdown may still note calls
    TestEngine engine;
};

TEST(SchudleManger, ARepeatedRequestOfOneKeyIsDropped) {
    using Make = std::function<Callback<>(Target & a, Target & b)>;
    // The second request comes at 0.5, while the first is still waiting. If it is accepted, its
    // call shows at 1.50; if it counts as a repeat, there is no second entry. Closures are never
    // taken as equal, even when they do the same.
    const Make boundA = [](Target& a, Target&) { return Callback<>::Bind(&a, &Target::Fire); };
    const Make boundB = [](Target&, Target& b) { return Callback<>::Bind(&b, &Target::Fire); };
    const Make stateless = [](Target&, Target&) { return Callback<>::Stateless(nullptr, StaticFire); };
    const Make closure = [](Target& a, Target&) { return Callback<>::Closure(&a, [&a] { a.Fire(); }); };
    const struct {
        const char* name;
        Make first;
        Make second;
        Log expected;
    } cases[] = {
        {"same method of the same object", boundA, boundA, {"a@1.00"}},
        {"a stateless function reused", stateless, stateless, {"static@1.00"}},
        {"capturing closures", closure, closure, {"a@1.00", "a@1.50"}},
        {"the method of another object", boundA, boundB, {"a@1.00", "b@1.50"}},
    };
    for (const auto& c : cases) {
        Rig rig;
        Target& a = rig.MakeTarget("a");
        Target& b = rig.MakeTarget("b");
        rig.scheduler().Schudle(c.first(a, b), 1.0);
        rig.StepTo(0.5);
        rig.scheduler().Schudle(c.second(a, b), 1.0);
        rig.StepTo(3.0);
        EXPECT_EQ(rig.log, c.expected) << c.name;
    }
}

TEST(SchudleManger, AOneShotRunsAtTheFirstFrameAtLeastItsDelayLater) {
    const struct {
        double frameStep;
        double delay;
        int expectedFrame;
    } cases[] = {
        {0.25, 0.5, 2},     // exactly on a frame: "at least", not "more than"
        {0.25, 0.6, 3},     // between frames: the next one
        {0.1, 1.0, 10},     // ten steps of 0.1 fall short of 1.0 by rounding only
        {0.25, 0.0, 1},     // no delay: the next frame, never the requesting one
        {0.25, -1.0, 1},    // a negative delay is no delay
        {0.25, INFINITY, 1} // a wait without end would hold its key for ever
    };
    for (const auto& c : cases) {
        // Expected frames count from the start of an engine, so each case gets its own.
        TestEngine engine;
        int calledInFrame = 0;
        SchudleManger::instance().Schudle(
            Callback<>::Closure(nullptr, [&] { calledInFrame = static_cast<int>(Time::Frame()); }), c.delay);
        // Ten frames suffice for the longest case, ten steps of 0.1. If no call comes, the loop
        // ends and calledInFrame stays 0, which matches no case.
        for (int frame = 0; frame < 10 && calledInFrame == 0; ++frame) {
            engine.Frame(c.frameStep);
        }
        EXPECT_EQ(calledInFrame, c.expectedFrame) << "step " << c.frameStep << ", delay " << c.delay;
    }
}

TEST(SchudleManger, ARequestMadeInAFrameWaitsAtLeastUntilTheNext) {
    TestEngine engine;
    // Made before the scheduler's host, so its update runs first in the frame.
    auto* requester = engine.scene().CreateObject("Requester")->AddComponent<Requester>();
    std::uint64_t requestFrame = 0;
    std::uint64_t callFrame = 0;
    requester->once = [&] {
        requestFrame = Time::Frame();
        SchudleManger::instance().Schudle(Callback<>::Closure(nullptr, [&] { callFrame = Time::Frame(); }),
                                          0);
    };
    engine.Frame(step);
    engine.Frame(step);
    // Makes sure that the request was really made; otherwise both frame numbers would still be 0.
    ASSERT_NE(requestFrame, 0U);
    EXPECT_EQ(callFrame, requestFrame + 1);
}

TEST(SchudleManger, ACallThatRequestsItsOwnKeyIsNotRepeated) {
    Rig rig;
    Target& target = rig.MakeTarget("t");
    // The hook asks for its own key during the call at 0.50. Were that accepted, entries would
    // follow at 1.00, 1.50 and 2.00.
    target.onFire = [](Target& self) {
        Rig::scheduler().Schudle(Callback<>::Bind(&self, &Target::Fire), 0.5);
    };
    rig.scheduler().Schudle(Callback<>::Bind(&target, &Target::Fire), 0.5);
    rig.StepTo(2.0);
    EXPECT_EQ(rig.log, (Log{"t@0.50"})) << "the key is still pending during its own call";

    target.onFire = nullptr;
    rig.scheduler().Schudle(Callback<>::Bind(&target, &Target::Fire), 0.5);
    rig.StepTo(3.0);
    EXPECT_EQ(rig.log, (Log{"t@0.50", "t@2.50"})) << "the key is free once the call has returned";
}

TEST(SchudleManger, LoopsMakeTheirCallsThenFinish) {
    // −1 does not mean endless: it makes one call, just like 1. With 0 the finish runs inside the
    // request itself, before any frame.
    const struct {
        int loopCount;
        Log expected;
    } cases[] = {
        {0, {"t.finish@0.00"}},            // finished inside the request
        {-1, {"t@1.50", "t.finish@1.50"}}, // one call, then the finish
        {1, {"t@1.50", "t.finish@1.50"}},
        {2, {"t@1.50", "t@3.00", "t.finish@3.00"}}, // the finish right after the last call
    };
    for (const auto& c : cases) {
        Rig rig;
        Target& target = rig.MakeTarget("t");
        rig.scheduler().Schudle(Callback<>::Bind(&target, &Target::Fire), 1.5, true, c.loopCount,
                                Callback<>::Bind(&target, &Target::Finish));
        rig.StepTo(6.0);
        EXPECT_EQ(rig.log, c.expected) << "loopCount " << c.loopCount;
    }
}

TEST(SchudleManger, ALoopOfNoCallsLeavesNothingPending) {
    Rig rig;
    Target& target = rig.MakeTarget("t");
    const auto fire = Callback<>::Bind(&target, &Target::Fire);
    const auto finish = Callback<>::Bind(&target, &Target::Finish);
    // Both requests finish at once and leave no key behind, so the second is not taken for a
    // repeat and the plain request after them is accepted.
    rig.scheduler().Schudle(fire, 1.0, true, 0, finish);
    rig.scheduler().Schudle(fire, 1.0, true, 0, finish);
    rig.scheduler().Schudle(fire, 1.0);
    rig.StepTo(2.0);
    EXPECT_EQ(rig.log, (Log{"t.finish@0.00", "t.finish@0.00", "t@1.00"}));
}

TEST(SchudleManger, APausedLoopMakesItsDueCallThenWaitsForResume) {
    Rig rig;
    Target& target = rig.MakeTarget("t");
    const auto fire = Callback<>::Bind(&target, &Target::Fire);
    rig.scheduler().Schudle(fire, 1.0, true, 3, Callback<>::Bind(&target, &Target::Finish));
    rig.StepTo(0.5);
    // The pause comes in the middle of the first wait. It holds back the waits that follow, not
    // the one already running, so the call at 1.00 is still made.
    rig.scheduler().StopLoopSchudle(fire);
    rig.StepTo(3.0);
    EXPECT_EQ(rig.log, (Log{"t@1.00"})) << "the call at the end of the paused wait still comes";

    // The loop goes on with its own period of 1.0 and its two remaining calls: resumed at 3.0,
    // noticed at 3.25, called at 4.25 and 5.25. With the 9.0 given here nothing more would come
    // before 6.0.
    rig.scheduler().StartLoopSchudle(fire, 9.0, 9);
    rig.StepTo(6.0);
    // Noticed at the next frame (3.25); the other arguments of the resume are ignored.
    EXPECT_EQ(rig.log, (Log{"t@1.00", "t@4.25", "t@5.25", "t.finish@5.25"}));
}

TEST(SchudleManger, StartLoopSchudleStartsALoopWhenNonePends) {
    Rig rig;
    Target& target = rig.MakeTarget("t");
    rig.scheduler().StartLoopSchudle(Callback<>::Bind(&target, &Target::Fire), 0.5, 2,
                                     Callback<>::Bind(&target, &Target::Finish));
    rig.StepTo(2.0);
    EXPECT_EQ(rig.log, (Log{"t@0.50", "t@1.00", "t.finish@1.00"}));
}

// StopLoopSchudle has no effect on a request that is not a loop.
TEST(SchudleManger, APausedOneShotStillRuns) {
    Rig rig;
    Target& target = rig.MakeTarget("t");
    const auto fire = Callback<>::Bind(&target, &Target::Fire);
    rig.scheduler().Schudle(fire, 1.0);
    rig.scheduler().StopLoopSchudle(fire);
    rig.StepTo(2.0);
    EXPECT_EQ(rig.log, (Log{"t@1.00"}));
}

TEST(SchudleManger, CancelledRequestsNeverRun) {
    const struct {
        const char* name;
        std::function<void(SchudleManger&, const Callback<>&)> cancel;
    } cases[] = {
        {"UnSchudle", [](SchudleManger& s, const Callback<>& fire) { s.UnSchudle(fire); }},
        {"ClearAll", [](SchudleManger& s, const Callback<>&) { s.ClearAll(); }},
    };
    for (const auto& c : cases) {
        Rig rig;
        Target& target = rig.MakeTarget("t");
        Target& looper = rig.MakeTarget("loop");
        const auto fire = Callback<>::Bind(&target, &Target::Fire);
        rig.scheduler().Schudle(fire, 1.0);
        rig.scheduler().Schudle(Callback<>::Bind(&looper, &Target::Fire), 0.5, true, 3,
                                Callback<>::Bind(&looper, &Target::Finish));
        // At 0.75 the loop has made its first call and the one-shot has made none, so the cancel
        // meets both kinds while they wait.
        rig.StepTo(0.75);
        c.cancel(rig.scheduler(), fire);
        // UnSchudle drops a single key, so the loop needs a call of its own. The newly made
        // binding works because it equals the one that was scheduled.
        if (std::string(c.name) == "UnSchudle") {
            rig.scheduler().UnSchudle(Callback<>::Bind(&looper, &Target::Fire));
        }
        rig.StepTo(3.0);
        EXPECT_EQ(rig.log, (Log{"loop@0.50"})) << c.name << ": no call and no finish after the cancel";

        // Accepted at 3.0, so the call falls at 3.50.
        rig.scheduler().Schudle(fire, 0.5);
        rig.StepTo(4.0);
        EXPECT_EQ(rig.log.back(), "t@3.50") << c.name << ": the key is free again";
    }
}

TEST(SchudleManger, ClearAllLeavesMustExecuteCallsAndConditionLoops) {
    Rig rig;
    Target& target = rig.MakeTarget("t");
    const auto fire = Callback<>::Bind(&target, &Target::Fire);
    target.trueAnswers = 0;
    // The ordinary request is the control: no finish entry in the expected log proves that
    // ClearAll did drop something.
    rig.scheduler().Schudle(Callback<>::Bind(&target, &Target::Finish), 1.0);
    rig.scheduler().MustExecuteSchudle(fire, 1.0);
    rig.scheduler().MustExecuteSchudle(fire, 1.0); // no key: both run
    // With trueAnswers at 0 the loop asks once, at 1.00, and then ends.
    rig.scheduler().LoopSchudle(LoopCondition::Bind(&target, &Target::KeepGoing), 1.0);
    rig.scheduler().ClearAll();
    rig.StepTo(2.0);
    EXPECT_EQ(rig.log, (Log{"t@1.00", "t@1.00", "t.ask@1.00"}));
}

TEST(SchudleManger, ConditionLoopsAskEveryPeriodUntilFalse) {
    const struct {
        const char* name;
        int trueAnswers;
        bool pauseAtStart;
        bool remove;
        Log expected;
    } cases[] = {
        {"false at once", 0, false, false, {"t.ask@1.00", "t.finish@1.00"}},
        {"true twice", 2, false, false, {"t.ask@1.00", "t.ask@2.00", "t.ask@3.00", "t.finish@3.00"}},
        {"paused until 2.5", 0, true, false, {"t.ask@3.00", "t.finish@3.00"}},
        {"removed", 5, false, true, {"t.ask@1.00", "t.ask@2.00"}},
    };
    for (const auto& c : cases) {
        Rig rig;
        Target& target = rig.MakeTarget("t");
        target.trueAnswers = c.trueAnswers;
        const auto condition = LoopCondition::Bind(&target, &Target::KeepGoing);
        rig.scheduler().LoopSchudle(condition, 1.0, Callback<>::Bind(&target, &Target::Finish));
        // Were this request accepted, questions would already show at 0.25.
        rig.scheduler().LoopSchudle(condition, 0.25); // a pending key: ignored
        if (c.pauseAtStart) {
            rig.scheduler().StopSchudle(condition);
        }
        rig.StepTo(2.5);
        if (c.pauseAtStart) {
            // The loop keeps its rhythm while paused: resumed at 2.5, it asks at the next full
            // period, 3.00, and not 1.0 after the resume.
            rig.scheduler().Startchudle(condition); // woken unasked at 1.0 and 2.0
        }
        if (c.remove) {
            // The condition would have answered true three more times. Removal ends the loop at
            // once and, unlike a false answer, without the finish.
            rig.scheduler().RemoveSchudle(condition);
        }
        rig.StepTo(6.0);
        EXPECT_EQ(rig.log, c.expected) << c.name;
    }
}

// Four requests of different kinds belong to one screen: a one-shot, a closure loop, a
// must-execute call and a condition loop. The screen goes at 0.25, before the earliest is due at
// 0.5, and takes all of them with it, the finishes included. Must-execute outlasts ClearAll but
// not its target.
TEST(SchudleManger, ClosingScreenDropsPendingCalls) {
    Rig rig;
    Target& screen = rig.MakeTarget("screen");
    const auto finish = Callback<>::Bind(&screen, &Target::Finish);
    rig.scheduler().Schudle(Callback<>::Bind(&screen, &Target::Fire), 1.0);
    // The closure names the screen as its target besides capturing it. The scheduler can tell from
    // the target that the screen is gone; it cannot look into the capture.
    rig.scheduler().Schudle(Callback<>::Closure(&screen, [&screen] { screen.Fire(); }), 0.5, true, 3, finish);
    rig.scheduler().MustExecuteSchudle(Callback<>::Bind(&screen, &Target::Fire), 1.0);
    rig.scheduler().LoopSchudle(LoopCondition::Bind(&screen, &Target::KeepGoing), 1.0, finish);
    rig.StepTo(0.25);
    rig.engine.scene().Destroy(&screen.Owner());
    rig.StepTo(3.0); // under ASan a call into the freed screen would fail here
    EXPECT_TRUE(rig.log.empty());
}

TEST(SchudleManger, ACallDueInTheFrameItsTargetIsDestroyedIsDropped) {
    Rig rig;
    Target& closer = rig.MakeTarget("closer");
    Target& screen = rig.MakeTarget("screen");
    // Both calls are due at 1.00, and the closer was requested first, so the screen is destroyed
    // between the two. A scheduler that checked its targets once at the start of the frame would
    // still call it.
    closer.onFire = [&screen](Target&) { screen.GetScene().Destroy(&screen.Owner()); };
    rig.scheduler().Schudle(Callback<>::Bind(&closer, &Target::Fire), 1.0);
    rig.scheduler().Schudle(Callback<>::Bind(&screen, &Target::Fire), 1.0);
    rig.StepTo(2.0);
    EXPECT_EQ(rig.log, (Log{"closer@1.00"}));
}

TEST(SchudleManger, AFailingCallIsLoggedAndFreesItsKey) {
    LogCapture capture;
    Rig rig;
    Target& target = rig.MakeTarget("t");
    const auto broken = Callback<>::Bind(&target, &Target::Throw);
    const auto finish = Callback<>::Bind(&target, &Target::Finish);
    rig.scheduler().Schudle(broken, 0.5);
    rig.scheduler().Schudle(Callback<>::Closure(&target, [&target] { target.Throw(); }), 0.5, true, 3,
                            finish);
    rig.scheduler().LoopSchudle(LoopCondition::Bind(&target, &Target::ThrowingCondition), 0.5, finish);
    rig.scheduler().Schudle(Callback<>::Bind(&target, &Target::Fire), 0.5);
    rig.StepTo(2.0);
    EXPECT_EQ(rig.log, (Log{"t@0.50"})) << "a failure stops its own request only, without a finish";
    // One throw comes from the one-shot and one from the closure loop, whose other two calls are
    // given up. The throwing condition is not counted here.
    EXPECT_EQ(target.throws, 2);
    EXPECT_NE(capture.Text().find("broken step"), std::string::npos);
    EXPECT_NE(capture.Text().find("broken condition"), std::string::npos);

    rig.scheduler().Schudle(broken, 0.5);
    rig.StepTo(3.0);
    EXPECT_EQ(target.throws, 3) << "the failed call's key was free again";
}

TEST(SchudleManger, CancellingFromInsideACallIsSafe) {
    const struct {
        const char* name;
        // The hook runs inside the call of first at 1.00, while second waits for its turn in the
        // same frame. It therefore changes the scheduler's pending requests in the middle of a
        // pass over them.
        std::function<void(SchudleManger&, Target& self)> during;
        Log expected;
    } cases[] = {
        {"ClearAll drops the calls due later in the frame",
         [](SchudleManger& s, Target&) { s.ClearAll(); },
         {"first@1.00"}},
        {"UnSchudle of its own key",
         [](SchudleManger& s, Target& self) { s.UnSchudle(Callback<>::Bind(&self, &Target::Fire)); },
         {"first@1.00", "second@1.00"}},
        {"UnSchudle then a new request of its own key runs later",
         [](SchudleManger& s, Target& self) {
             const auto own = Callback<>::Bind(&self, &Target::Fire);
             // Cancelling frees the key during the call, so the request two lines below is
             // accepted. Without it the key would still be pending and the request dropped.
             s.UnSchudle(own);
             // Without this the call at 1.50 would run the hook again and schedule another, and so
             // on. Fire calls a copy of the hook, so clearing the member does not destroy the
             // function that is running.
             self.onFire = nullptr;
             s.Schudle(own, 0.5);
         },
         {"first@1.00", "second@1.00", "first@1.50"}},
    };
    for (const auto& c : cases) {
        Rig rig;
        Target& first = rig.MakeTarget("first");
        Target& second = rig.MakeTarget("second");
        first.onFire = [&c](Target& self) { c.during(Rig::scheduler(), self); };
        rig.scheduler().Schudle(Callback<>::Bind(&first, &Target::Fire), 1.0);
        rig.scheduler().Schudle(Callback<>::Bind(&second, &Target::Fire), 1.0);
        rig.StepTo(3.0);
        EXPECT_EQ(rig.log, c.expected) << c.name;
    }
}

// Two of the three calls are still to come when the first one cancels the loop. Neither they nor
// the finish may follow, although the call itself returns normally.
TEST(SchudleManger, ALoopCancelledDuringItsCallEndsWithoutFinish) {
    Rig rig;
    Target& target = rig.MakeTarget("t");
    target.onFire = [](Target& self) { Rig::scheduler().UnSchudle(Callback<>::Bind(&self, &Target::Fire)); };
    rig.scheduler().Schudle(Callback<>::Bind(&target, &Target::Fire), 0.5, true, 3,
                            Callback<>::Bind(&target, &Target::Finish));
    rig.StepTo(3.0);
    EXPECT_EQ(rig.log, (Log{"t@0.50"}));
}

TEST(SchudleManger, PendingWorkSurvivesTheScreenChange) {
    Rig rig;
    int calls = 0;
    // With no target the request is tied to no object, so clearing the scene gives no reason to
    // drop it; a call bound to a screen would go with that screen.
    rig.scheduler().Schudle(Callback<>::Closure(nullptr, [&calls] { ++calls; }), 1.0);
    rig.engine.scene().Clear();
    rig.StepTo(2.0);
    EXPECT_EQ(calls, 1) << "the scheduler lives on the persistent host";
}

} // namespace
