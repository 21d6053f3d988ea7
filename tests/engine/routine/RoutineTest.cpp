/*
 * Starts coroutines on a host component, steps a test engine frame by frame and checks when they
 * resume, when they stop and how their frames are torn down. The routines report through raw
 * pointers to locals of the test, such as frame numbers, a stage or a log, which the test compares
 * afterwards. Where clean-up code writes to such a local while the engine shuts down, the local is
 * declared outside the engine's block so that it outlives the engine.
 */
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "support/TestEngine.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::TestEngine;

namespace {

struct Host final : Component {};

// Records the frame number on both sides of the wait, so one mark means still waiting or stopped
// and two mean the wait ended. The vector must stay alive for as long as the routine can still
// resume.
Routine WaitThenMark(double seconds, std::vector<std::uint64_t>* marks) {
    marks->push_back(Time::Frame());
    co_await WaitForSeconds(seconds);
    marks->push_back(Time::Frame());
}

TEST(Routine, FirstStepRunsInsideTheStartingCall) {
    TestEngine engine;
    auto* host = engine.scene().CreateObject("H")->AddComponent<Host>();
    std::vector<std::uint64_t> marks;
    host->StartRoutine(WaitThenMark(1, &marks));
    EXPECT_EQ(marks.size(), 1u);
}

// A wait ends at the first frame whose time is at least S after the frame it began in.
TEST(Routine, WaitForSecondsEndsAtTheFirstFrameAtLeastThatLate) {
    // For example, 0.25 s in steps of 0.1 has seen only 0.2 s after two frames and so ends on the
    // third. A wait of 0 still costs one frame. The case of 60 steps of 1/60 s would give 61 if
    // rounding in the summed time made the last step fall just short.
    const struct {
        double seconds;
        double step;
        std::uint64_t framesWaited;
    } cases[] = {
        {0.2, 0.1, 2},         {0.2, 0.05, 4}, {0.3, 0.1, 3}, {0.25, 0.1, 3},
        {1.0, 1.0 / 60.0, 60}, {0, 0.1, 1},    {0.5, 1, 1},
    };
    for (const auto& c : cases) {
        TestEngine engine;
        engine->Step(c.step); // begin inside a running frame, not at time zero
        auto* host = engine.scene().CreateObject("H")->AddComponent<Host>();
        std::vector<std::uint64_t> marks;
        host->StartRoutine(WaitThenMark(c.seconds, &marks));
        // The longest case needs 60 frames; the cap of 200 turns a wait that never ends into a
        // failure instead of a hang.
        for (int i = 0; i < 200 && marks.size() < 2; ++i) {
            engine->Step(c.step);
        }
        ASSERT_EQ(marks.size(), 2u) << c.seconds << " by " << c.step;
        // The difference is compared because the first mark is not frame 0: a step has already
        // run.
        EXPECT_EQ(marks[1] - marks[0], c.framesWaited) << c.seconds << " by " << c.step;
    }
}

// The wait also follows the last mark, so the routine needs a third resume to leave the loop and
// finish.
Routine FrameByFrame(std::vector<std::uint64_t>* marks) {
    for (int i = 0; i < 3; ++i) {
        marks->push_back(Time::Frame());
        co_await WaitOneFrame();
    }
}

TEST(Routine, WaitOneFrameResumesOnTheNextFrame) {
    TestEngine engine;
    auto* host = engine.scene().CreateObject("H")->AddComponent<Host>();
    std::vector<std::uint64_t> marks;
    host->StartRoutine(FrameByFrame(&marks));
    engine.Frame();
    engine.Frame();
    // This frame adds no mark. It lets the loop end, which is what brings the routine count to 0.
    engine.Frame();
    EXPECT_EQ(marks, (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_EQ(engine.scene().Routines().Count(), 0u);
}

Routine UntilFlag(const bool* flag, int* stage) {
    *stage = 1;
    // The lambda holds the pointer and not the value, so each check sees what the test has set
    // since.
    co_await WaitUntil([flag] { return *flag; });
    *stage = 2;
}

TEST(Routine, WaitUntilChecksEachFrame) {
    TestEngine engine;
    auto* host = engine.scene().CreateObject("H")->AddComponent<Host>();
    bool flag = true;
    int stage = 0;
    host->StartRoutine(UntilFlag(&flag, &stage));
    EXPECT_EQ(stage, 1) << "a condition already true still waits for the next frame";
    // The flag was true during the starting call and is false again before the first check, so the
    // routine must go by the value at the time of the check and not by an earlier one.
    flag = false;
    engine.Frame();
    EXPECT_EQ(stage, 1);
    flag = true;
    engine.Frame();
    EXPECT_EQ(stage, 2);
}

// The stage shows how far the routine got: 1 while waiting, 2 once resumed after the condition, 3
// a frame later.
Routine UntilThen(std::function<bool()> condition, int* stage) {
    *stage = 1;
    co_await WaitUntil(std::move(condition));
    *stage = 2;
    co_await WaitOneFrame();
    *stage = 3;
}

// A condition that stops its routine, or ends its host, is the routine's last act: the step
// after the wait never runs.
TEST(Routine, ConditionThatStopsItsRoutineGetsNoFurtherStep) {
    const struct {
        const char* name;
        std::function<void(Host&, const RoutineId&)> stop;
    } cases[] = {
        {"stops its routine", [](Host& host, const RoutineId& id) { host.StopRoutine(id); }},
        {"stops every routine of its host", [](Host& host, const RoutineId&) { host.StopAllRoutines(); }},
        {"destroys its host", [](Host& host, const RoutineId&) { host.GetScene().Destroy(&host); }},
        {"destroys its host's object",
         [](Host& host, const RoutineId&) { host.GetScene().Destroy(&host.Owner()); }},
    };
    for (const auto& c : cases) {
        TestEngine engine;
        auto* host = engine.scene().CreateObject("H")->AddComponent<Host>();
        RoutineId id;
        int stage = 0;
        // The condition captures id by reference because it is assigned only when StartRoutine
        // returns. That works because the first check comes in a later frame and not inside the
        // starting call.
        id = host->StartRoutine(UntilThen(
            [&] {
                c.stop(*host, id);
                // Answering true would normally resume the routine, so only the stop can keep the
                // stage at 1.
                return true;
            },
            &stage));
        engine->StepFrames(3, 0.1);
        EXPECT_EQ(stage, 1) << c.name;
        EXPECT_TRUE(id.IsFinished()) << c.name;
        EXPECT_EQ(engine.scene().Routines().Count(), 0u) << c.name;
    }
}

// Reads the host after the wait, so resuming once the host is gone would use a dangling pointer.
// The caller starts touched at -1, a value this routine never writes, to tell that it did not
// resume.
Routine TouchHostLater(Host* host, int* touched) {
    co_await WaitForSeconds(0.1);
    *touched = host->Owner().Name().size() > 0 ? 1 : 0;
}

TEST(Routine, StopsWhenItsHostIsDestroyed) {
    TestEngine engine;
    Object* object = engine.scene().CreateObject("H");
    auto* host = object->AddComponent<Host>();
    int touched = -1;
    host->StartRoutine(TouchHostLater(host, &touched));
    engine.scene().Destroy(object);
    engine->StepFrames(30, 0.02);
    EXPECT_EQ(touched, -1);
    EXPECT_EQ(engine.scene().Routines().Count(), 0u);
}

TEST(Routine, StopRoutineEndsOnlyThatRoutine) {
    TestEngine engine;
    auto* host = engine.scene().CreateObject("H")->AddComponent<Host>();
    std::vector<std::uint64_t> first;
    std::vector<std::uint64_t> second;
    const RoutineId id = host->StartRoutine(WaitThenMark(0.1, &first));
    host->StartRoutine(WaitThenMark(0.1, &second));
    // Both routines wait equally long on the same host, so the only difference left between them
    // is this stop. The 0.2 s stepped below would have ended both waits.
    host->StopRoutine(id);
    EXPECT_TRUE(id.IsFinished());
    engine->StepFrames(10, 0.02);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 2u);
}

using Log = std::vector<std::string>;

// A host whose routine holds a guard that clears the host's busy flag on the way out, as
// controllers do; the log tells whether the host was still whole when the guard ran.
class GuardedHost final : public Component {
public:
    explicit GuardedHost(Log* sink) : log(sink) {}
    // Writes to the log while being destroyed, so the log must outlive the engine that owns the
    // host.
    ~GuardedHost() override { log->push_back("host freed"); }

    bool busy = false;
    Log* log;

protected:
    void OnDestroy() override { log->push_back("OnDestroy"); }
};

// Lives in the routine's frame and is destroyed with it, whether the routine ends or is stopped.
// Its destructor writes to the host and reads the log pointer from it, so frames must be torn down
// before the host is freed.
struct BusyGuard {
    GuardedHost* host;
    ~BusyGuard() {
        host->busy = false;
        host->log->push_back("guard released");
    }
};

Routine HoldBusy(GuardedHost* host, bool destroysHost) {
    BusyGuard guard{host};
    host->busy = true;
    co_await WaitOneFrame();
    if (destroysHost) {
        // Here the routine destroys its own host while it is running, and its body still goes on
        // to the next wait.
        host->GetScene().Destroy(&host->Owner());
    }
    // Far longer than the half second the cases step at most, so the guard is released by teardown
    // and not by the routine finishing.
    co_await WaitForSeconds(1000);
}

TEST(Routine, CleanupRunsAfterOnDestroyWhileTheHostIsWhole) {
    const struct {
        const char* name;
        std::function<void(TestEngine&, GuardedHost&)> run;
    } cases[] = {
        {"from a tween's completion",
         [](TestEngine& engine, GuardedHost& host) {
             host.StartRoutine(HoldBusy(&host, false));
             Object* owner = &host.Owner();
             // The tween lasts 0.1 s and the case steps 0.5 s, so the completion destroys the host
             // while the routine sits in its long wait.
             Tween::Scale(owner, 2.0f, 0.1f).OnComplete(Callback<>::Closure(owner, [&engine, owner] {
                 engine.scene().Destroy(owner);
             }));
             engine->StepFrames(10, 0.05);
         }},
        {"from its own routine",
         [](TestEngine& engine, GuardedHost& host) {
             host.StartRoutine(HoldBusy(&host, true));
             engine->StepFrames(10, 0.05);
         }},
        {"at shutdown", [](TestEngine&, GuardedHost& host) { host.StartRoutine(HoldBusy(&host, false)); }},
    };
    for (const auto& c : cases) {
        Log log;
        {
            // Leaving this block shuts the engine down. The shutdown case never steps, so its
            // whole log comes from here.
            TestEngine engine;
            engine->AddSystem<TweenSystem>(engine->GetClock());
            c.run(engine, *engine.scene().CreateObject("Host")->AddComponent<GuardedHost>(&log));
        }
        // Comparing the whole log checks the order and also that each entry was written once.
        EXPECT_EQ(log, (Log{"OnDestroy", "guard released", "host freed"})) << c.name;
    }
}

// Counts how often its frame is torn down and runs an action on the way out.
struct OnRelease {
    int* releases;
    std::function<void()> action;
    ~OnRelease() {
        ++*releases;
        // Routines without a clean-up pass an empty function, and calling one would throw out of a
        // destructor and end the program.
        if (action) {
            action();
        }
    }
};

Routine HoldUntilStopped(int* releases, std::function<void()> onRelease = {}) {
    OnRelease guard{releases, std::move(onRelease)};
    co_await WaitForSeconds(1000);
}

// A routine's clean-up may stop or start routines while the runner is tearing frames down;
// every frame must still be torn down exactly once.
TEST(Routine, StoppingOrStartingFromACleanupFreesEachFrameOnce) {
    enum class Trigger { StopById, HostDestroyed };
    // What a clean-up needs to reach the other routines. It refers to the ids instead of copying
    // them because ids[2] is filled in only after the middle routine has started.
    struct Setup {
        Host& host;
        std::array<RoutineId, 3>& ids;
        int* lateReleases;
    };
    const struct {
        const char* name;
        Trigger trigger;
        std::function<void(Setup&)> cleanup; // run by the middle routine's frame as it goes
        // Routines left right after the trigger. Of three, stopping the middle one and a sibling
        // leaves 1; stopping the middle one while its clean-up starts another leaves 3 - 1 + 1 =
        // 3.
        std::size_t remaining;
        int lateStarts = 0;
    } cases[] = {
        {"stops a later routine", Trigger::StopById, [](Setup& s) { s.host.StopRoutine(s.ids[2]); }, 1},
        {"stops an earlier routine", Trigger::StopById, [](Setup& s) { s.host.StopRoutine(s.ids[0]); }, 1},
        {"stops every routine of the host", Trigger::StopById, [](Setup& s) { s.host.StopAllRoutines(); }, 0},
        {"starts a routine", Trigger::StopById,
         [](Setup& s) { s.host.StartRoutine(HoldUntilStopped(s.lateReleases)); }, 3, 1},
        {"stops a sibling as the host is destroyed", Trigger::HostDestroyed,
         [](Setup& s) { s.host.StopRoutine(s.ids[2]); }, 0},
    };
    for (const auto& c : cases) {
        std::array<int, 3> releases{};
        int lateReleases = 0;
        {
            TestEngine engine;
            auto* host = engine.scene().CreateObject("H")->AddComponent<Host>();
            std::array<RoutineId, 3> ids;
            Setup setup{*host, ids, &lateReleases};
            ids[0] = host->StartRoutine(HoldUntilStopped(&releases[0]));
            // The clean-up refers to setup, which goes out of scope before the engine does, so
            // this routine must have ended by then; the trigger below sees to that.
            ids[1] = host->StartRoutine(HoldUntilStopped(&releases[1], [&setup, &c] { c.cleanup(setup); }));
            ids[2] = host->StartRoutine(HoldUntilStopped(&releases[2]));
            if (c.trigger == Trigger::StopById) {
                host->StopRoutine(ids[1]);
            } else {
                engine.scene().Destroy(&host->Owner());
                engine.Frame();
            }
            EXPECT_TRUE(ids[1].IsFinished()) << c.name;
            EXPECT_EQ(engine.scene().Routines().Count(), c.remaining) << c.name;
            engine.Frame();
        }
        // The engine is gone by now, so routines that were still waiting count too. A 0 would be a
        // frame never freed and a 2 one freed twice.
        EXPECT_EQ(releases, (std::array<int, 3>{1, 1, 1})) << c.name;
        EXPECT_EQ(lateReleases, c.lateStarts) << c.name;
    }
}

} // namespace
