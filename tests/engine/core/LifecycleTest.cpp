/*
 * Pins down when a scene runs component callbacks, and how it copes when those callbacks move, add
 * or destroy objects during a running pass. Most tests attach Recorder components that append
 * "label:Callback" entries to a Log owned by the test, drive the engine through SetActive, Destroy
 * and Frame, then compare the log or count entries in it. Hooks on a Recorder let a test act from
 * inside a chosen callback. The table-driven tests build a new engine per case, so no scene state
 * carries over. Anything a hook may still touch at engine shutdown has to outlive the engine.
 */
#include "engine/core/Scene.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

using namespace engine;
using engine::testing::TestEngine;

namespace {

// Writes every callback it receives, tagged with its label, into a shared log.
class Recorder final : public Component {
public:
    // Without a sink the component stays silent but its hooks still run, which lets a test react
    // to callbacks without adding entries to the log it compares.
    Recorder() = default;
    Recorder(std::vector<std::string>* sink, std::string tag) : log(sink), label(std::move(tag)) {}

    // Not owned: the vector has to outlive the component. Null turns logging off.
    std::vector<std::string>* log = nullptr;
    std::string label;
    std::function<void(Recorder&)> onAwake;
    // Runs after the "Update" entry is written and after onCallback has returned.
    std::function<void(Recorder&)> onUpdate;
    // Called after every callback is noted, with the callback's name.
    std::function<void(Recorder&, std::string_view)> onCallback;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) {
            onAwake(*this);
        }
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Writes the entry before calling the hook, so whatever the hook sets off is logged behind the
    // callback that caused it. The hook receives the bare callback name, without the label, and as
    // a string_view it compares by content.
    void Note(const char* what) {
        if (log != nullptr) {
            log->push_back(label + ":" + what);
        }
        if (onCallback) {
            onCallback(*this, what);
        }
    }
};

using Log = std::vector<std::string>;

// Matches whole entries, so "b:Awake" is not confused with another label's Awake. A result of 0
// means a callback was skipped and 2 that it ran twice, which is why the tests ask for exactly 1.
long Count(const Log& log, const std::string& entry) {
    return std::count(log.begin(), log.end(), entry);
}

TEST(Lifecycle, CallbacksRunInOrderAcrossFrames) {
    Log log; // before the engine: its shutdown still reports to the log
    TestEngine engine;
    Object* object = engine.scene().CreateObject("A");
    object->AddComponent<Recorder>(&log, "a");
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"})) << "creation and enabling run inside AddComponent";

    // A marker in the log: the entries before it were made by AddComponent, while Start shows up
    // behind it because it waits for the first frame.
    log.push_back("opener callback");
    engine.Frame();
    engine.Frame();
    // Both switches call back at once, between frames. Turning the object on again brings a second
    // OnEnable but no second Awake or Start.
    object->SetActive(false);
    object->SetActive(true);
    engine.scene().Destroy(object);
    // Separates the request from its effect: OnDisable and OnDestroy land behind this marker,
    // inside the next Frame. That frame also brings no third "a:Update", since the object is
    // already pending destruction.
    log.push_back("destroy requested");
    engine.Frame();
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "opener callback", "a:Start", "a:Update", "a:Update",
                        "a:OnDisable", "a:OnEnable", "destroy requested", "a:OnDisable", "a:OnDestroy"}));
}

// The child's own active flag is untouched; it is inactive through its parent alone. That is
// enough to hold back Awake in AddComponent and to keep the frame silent.
TEST(Lifecycle, InactiveObjectWaitsForActivationBeforeAwake) {
    Log log; // before the engine: its shutdown still reports to the log
    TestEngine engine;
    Object* parent = engine.scene().CreateObject("Parent");
    parent->SetActive(false);
    Object* child = engine.scene().CreateObject("Child", parent);
    child->AddComponent<Recorder>(&log, "c");
    engine.Frame();
    EXPECT_TRUE(log.empty());

    // Awake and OnEnable run inside this call, before any further frame.
    parent->SetActive(true);
    EXPECT_EQ(log, (Log{"c:Awake", "c:OnEnable"}));
    engine.Frame();
    EXPECT_EQ(log.back(), "c:Update");
}

TEST(Lifecycle, DisabledComponentGetsAwakeButNotEnableOrStart) {
    Log log; // before the engine: its shutdown still reports to the log
    TestEngine engine;
    Object* object = engine.scene().CreateObject("A");
    auto* recorder = object->AddComponent<Recorder>(&log, "a");
    recorder->SetEnabled(false);
    // Drops everything written by adding and disabling the component, so the next check sees the
    // frame's calls alone.
    log.clear();
    engine.Frame();
    EXPECT_EQ(log, (Log{})) << "a disabled component neither starts nor updates";
    recorder->SetEnabled(true);
    engine.Frame();
    // Start was put off, not lost: it runs in the first frame that finds the component enabled,
    // ahead of Update. Awake is not repeated.
    EXPECT_EQ(log, (Log{"a:OnEnable", "a:Start", "a:Update"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    Log log; // before the engine: its shutdown still reports to the log
    TestEngine engine;
    Object* object = engine.scene().CreateObject("A");
    auto* first = object->AddComponent<Recorder>(&log, "a");
    first->onUpdate = [&](Recorder& self) {
        // Adds "b" once: the first frame finds one Recorder on the object, later frames find two
        // and leave it alone.
        if (self.Owner().GetComponents<Recorder>().size() == 1) {
            self.Owner().AddComponent<Recorder>(&log, "b");
        }
    };
    engine.Frame();
    log.clear();
    engine.Frame();
    // "b:Start" precedes even the update of the older "a", so pending Starts are run before the
    // frame's updates begin, not just before the component's own.
    EXPECT_EQ(log, (Log{"b:Start", "a:Update", "b:Update"}));
}

TEST(Lifecycle, DestructionIsDeferredAndHandlesReadEmptyAtOnce) {
    TestEngine engine;
    Object* parent = engine.scene().CreateObject("Parent");
    Object* child = engine.scene().CreateObject("Child", parent);
    auto* recorder = child->AddComponent<Recorder>();
    // The handles are taken while both targets are alive, one to the destroyed object itself and
    // one to a component on its child, to show that the request reaches down the tree.
    Ref<Object> parentRef(parent);
    Ref<Recorder> recorderRef(recorder);

    engine.scene().Destroy(parent);
    EXPECT_FALSE(parentRef) << "pending destruction counts as absent";
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(engine.scene().FindObject("Child"), nullptr);
    EXPECT_EQ(child->Name(), "Child") << "memory lives until the end of the frame";
    // Both objects still count although lookups and handles treat them as gone. The scene's root
    // is not part of this number.
    EXPECT_EQ(engine.scene().ObjectCount(), 2u);

    // The frame releases the objects. From here on the raw pointers dangle and just the handles
    // may be read.
    engine.Frame();
    EXPECT_EQ(engine.scene().ObjectCount(), 0u);
    EXPECT_FALSE(parentRef);
}

// One object is freed and eight are created, which gives the scene the chance to hand out the old
// slot again. The handle therefore has to tell its own object from a later one in the same place.
TEST(Lifecycle, HandleToReusedSlotStaysEmpty) {
    TestEngine engine;
    Ref<Object> old(engine.scene().CreateObject("Old"));
    engine.scene().Destroy(old.Get());
    engine.Frame();
    // Fill freed slots again; the old handle must not resolve to a newcomer.
    for (int i = 0; i < 8; ++i) {
        engine.scene().CreateObject("New");
    }
    EXPECT_FALSE(old);
}

TEST(Lifecycle, GetOrAddIgnoresComponentPendingDestruction) {
    TestEngine engine;
    Object* object = engine.scene().CreateObject("A");
    auto* first = object->AddComponent<Recorder>();
    // Destroys the component, not its object. It stays in memory until the frame, so comparing its
    // address with the new one below is meaningful: the two exist side by side.
    engine.scene().Destroy(first);
    auto* second = object->GetOrAddComponent<Recorder>();
    EXPECT_NE(first, second);
    EXPECT_EQ(object->GetComponent<Recorder>(), second);
    engine.Frame();
    // The frame removed the doomed component and kept the one added in its place.
    EXPECT_EQ(object->Components().size(), 1u);
}

TEST(Lifecycle, OnDestroyMayDestroyOthersInTheSamePass) {
    Log log; // before the engine: its shutdown still reports to the log
    TestEngine engine;
    Object* a = engine.scene().CreateObject("A");
    Object* b = engine.scene().CreateObject("B");
    b->AddComponent<Recorder>(&log, "b");
    // Requests another object's destruction while the scene is already working through its pending
    // ones.
    struct Chain final : Component {
        Ref<Object> next;
        void OnDestroy() override { GetScene().Destroy(next.Get()); }
    };
    a->AddComponent<Chain>()->next = Ref<Object>(b);
    engine.scene().Destroy(a);
    // A single frame has to finish both: "a" was requested before it, "b" during its destruction
    // pass. If late requests waited for the next frame, the count below would be 1.
    engine.Frame();
    EXPECT_EQ(engine.scene().ObjectCount(), 0u);
    EXPECT_EQ(log.back(), "b:OnDestroy");
}

TEST(Lifecycle, ObjectDestroyedDuringUpdateGetsNoLaterCalls) {
    Log log; // before the engine: its shutdown still reports to the log
    TestEngine engine;
    Object* a = engine.scene().CreateObject("A");
    Object* b = engine.scene().CreateObject("B");
    // "a" is created first and updates first, so "b" is doomed after the frame has begun but
    // before its own turn comes.
    a->AddComponent<Recorder>(&log, "a")->onUpdate = [&](Recorder&) { engine.scene().Destroy(b); };
    b->AddComponent<Recorder>(&log, "b");
    engine.Frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:Update"), 0);
    // The request made during Update is carried out at the end of the same frame, not one frame
    // later.
    EXPECT_EQ(log.back(), "b:OnDestroy");
}

TEST(Lifecycle, PersistentObjectsSurviveClear) {
    TestEngine engine;
    Object* keep = engine.scene().CreateObject("[GameManager]");
    keep->SetPersistent(true);
    engine.scene().CreateObject("Screen");
    engine.scene().Clear();
    // Lets any destruction that Clear merely requested run to its end before the lookups.
    // Comparing with the pointer then shows that the same object survived, not a new one of that
    // name.
    engine.Frame();
    EXPECT_EQ(engine.scene().FindObject("[GameManager]"), keep);
    EXPECT_EQ(engine.scene().FindObject("Screen"), nullptr);
}

// A screen manager moves every screen it shows to the end; a child that moves itself while the
// walk is at it must not make the walk skip the sibling behind it.
TEST(Lifecycle, ChildMovingItselfDuringACallbackDoesNotHideItsNextSibling) {
    // Each move takes "a" away from index 0 of a, b, c, d. The order becomes b, c, d, a or b, c,
    // a, d, or just b, c, d under a new parent. A walk that simply went on to index 1 would find
    // "c" and miss "b".
    const struct {
        const char* name;
        std::function<void(Object&)> move;
    } moves[] = {
        {"to the end", [](Object& o) { o.SetAsLastSibling(); }},
        {"to a later index", [](Object& o) { o.SetSiblingIndex(2); }},
        {"to a new parent", [](Object& o) { o.SetParent(o.GetScene().FindObject("Elsewhere")); }},
    };
    const char* const tags[] = {"a", "b", "c", "d"};
    for (const std::string phase : {"Awake", "OnEnable", "OnDisable"}) {
        for (const auto& m : moves) {
            Log log; // before the engine: its shutdown still reports to the log
            // Declared ahead of the engine because the hook refers to it and can still be called
            // while the engine shuts down.
            bool moved = false;
            TestEngine engine;
            engine.scene().CreateObject("Elsewhere");
            Object* screens = engine.scene().CreateObject("Screens");
            // Must come before the children are added: it holds back their Awake, so that the walk
            // started by SetActive(true) delivers it.
            screens->SetActive(false);
            for (const char* tag : tags) {
                engine.scene().CreateObject(tag, screens)->AddComponent<Recorder>(&log, tag);
            }
            screens->Child(0)->GetComponent<Recorder>()->onCallback = [&](Recorder& self,
                                                                          std::string_view what) {
                // The flag is set before the move begins, so a callback triggered by the move
                // itself cannot start another. The order of the operands matters too: the exchange
                // has to wait for the right phase.
                if (what == phase && !std::exchange(moved, true)) {
                    m.move(self.Owner());
                }
            };
            // On and off together pass through all three phases: Awake and OnEnable in the first
            // walk, OnDisable in the second.
            screens->SetActive(true);
            screens->SetActive(false);
            for (const char* tag : tags) {
                EXPECT_EQ(Count(log, std::string(tag) + ":" + phase), 1)
                    << m.name << " in " << phase << ": " << tag;
            }
        }
    }
}

// A tree for the walk tests: "Screens" holds "a" and "b", with "Elsewhere" beside it; "a"
// moves "b" from inside one of its callbacks, before the walk has reached "b".
struct MoveAheadTree {
    Object* screens;
    Object* a;
    Object* b;
    Object* elsewhere;
};

struct MoveAheadCase {
    const char* name;
    const char* phase;                         // the callback of "a" that moves "b"
    // A null result stands for the scene's root, as SetParent takes it.
    std::function<Object*(MoveAheadTree&)> to; // where "b" goes
};

// Sets both parents' activity before any component exists, so components added under an inactive
// "Screens" get no Awake yet. "a" is created before "b", which puts it first in the walk and
// leaves "b" still ahead when "a" calls back.
MoveAheadTree BuildMoveAheadTree(Scene& scene, Log& log, bool screensActive, bool elsewhereActive) {
    MoveAheadTree tree{};
    tree.elsewhere = scene.CreateObject("Elsewhere");
    tree.elsewhere->SetActive(elsewhereActive);
    tree.screens = scene.CreateObject("Screens");
    tree.screens->SetActive(screensActive);
    tree.a = scene.CreateObject("a", tree.screens);
    tree.b = scene.CreateObject("b", tree.screens);
    tree.a->AddComponent<Recorder>(&log, "a");
    tree.b->AddComponent<Recorder>(&log, "b");
    return tree;
}

// Holds tree and c by reference. The callback keeps being called until the engine has shut down,
// when the caller's tree is already gone; that works because tree is no longer read once moved is
// set. The move must therefore happen while the caller's tree is alive.
void MoveBOnce(MoveAheadTree& tree, const MoveAheadCase& c) {
    tree.a->GetComponent<Recorder>()->onCallback = [&tree, &c, moved = false](Recorder&,
                                                                              std::string_view what) mutable {
        if (what == c.phase && !std::exchange(moved, true)) {
            tree.b->SetParent(c.to(tree));
        }
    };
}

TEST(Lifecycle, ChildMovedDuringTheActivationWalkIsWoken) {
    const MoveAheadCase cases[] = {
        {"from Awake to an active object outside the walk", "Awake", [](auto& t) { return t.elsewhere; }},
        {"from OnEnable to an active object outside the walk", "OnEnable",
         [](auto& t) { return t.elsewhere; }},
        {"from OnEnable to the scene's root", "OnEnable",
         [](auto&) { return static_cast<Object*>(nullptr); }},
        {"from Awake under the sibling the walk is at", "Awake", [](auto& t) { return t.a; }},
        {"from OnEnable under the sibling the walk is at", "OnEnable", [](auto& t) { return t.a; }},
    };
    for (const auto& c : cases) {
        Log log; // before the engine: its shutdown still reports to the log
        TestEngine engine;
        // "Screens" starts inactive, so neither child is awake before the walk; "Elsewhere" is
        // active, so "b" ends up active wherever a case sends it.
        MoveAheadTree tree = BuildMoveAheadTree(engine.scene(), log, false, true);
        MoveBOnce(tree, c);
        tree.screens->SetActive(true);
        // Proves that the hook really moved "b". Without this check the counts below would also
        // hold for an ordinary walk.
        ASSERT_NE(tree.b->Parent(), tree.screens) << c.name;
        ASSERT_TRUE(tree.b->ActiveInHierarchy()) << c.name;
        // "b" is no longer where the walk would have met it, yet it must be woken, and by one
        // party: the walk and the reparenting may not both do it.
        EXPECT_EQ(Count(log, "b:Awake"), 1) << c.name;
        EXPECT_EQ(Count(log, "b:OnEnable"), 1) << c.name;

        log.clear();
        engine.Frame();
        const auto start = std::find(log.begin(), log.end(), "b:Start");
        const auto update = std::find(log.begin(), log.end(), "b:Update");
        EXPECT_NE(start, log.end()) << c.name;
        // A missing entry leaves its iterator at the end. Without Start this comparison fails, as
        // the end is less than nothing; without Update it would pass, so the check after it is
        // needed.
        EXPECT_LT(start, update) << c.name << ": Start comes before the first Update";
        EXPECT_NE(update, log.end()) << c.name;
    }
}

TEST(Lifecycle, ChildMovedDuringTheDeactivationWalkIsDisabled) {
    const MoveAheadCase cases[] = {
        {"to an inactive object outside the walk", "OnDisable", [](auto& t) { return t.elsewhere; }},
        {"under the sibling the walk is at", "OnDisable", [](auto& t) { return t.a; }},
    };
    for (const auto& c : cases) {
        Log log; // before the engine: its shutdown still reports to the log
        TestEngine engine;
        // The reverse of the activation test: "Screens" starts active and "Elsewhere" inactive, so
        // "b" has to be off after the move in both cases.
        MoveAheadTree tree = BuildMoveAheadTree(engine.scene(), log, true, false);
        MoveBOnce(tree, c);
        // Runs one frame so that Start is over before the walk, then the log is emptied to leave
        // just the deactivation.
        engine.Frame();
        log.clear();

        tree.screens->SetActive(false);
        ASSERT_NE(tree.b->Parent(), tree.screens) << c.name;
        EXPECT_EQ(Count(log, "b:OnDisable"), 1) << c.name;

        log.clear();
        // Two calls serve both cases. When "b" sits under "Elsewhere", the first one enables it.
        // When it sits under "a", which is inactive merely through "Screens", the second one does.
        // Either way one OnEnable is due.
        tree.b->Parent()->SetActive(true);
        tree.screens->SetActive(true);
        ASSERT_TRUE(tree.b->ActiveInHierarchy()) << c.name;
        EXPECT_EQ(Count(log, "b:OnEnable"), 1) << c.name << ": enabled again when reactivated";
        engine.Frame();
        // One update per frame shows that the moved component was not registered twice.
        EXPECT_EQ(Count(log, "b:Update"), 1) << c.name;
    }
}

TEST(Lifecycle, ComponentsAddedWhileAnObjectIsDestroyedLeaveThePassIntact) {
    for (const std::string phase : {"OnDisable", "OnDestroy"}) {
        Log log; // before the engine: its shutdown still reports to the log
        TestEngine engine;
        Object* object = engine.scene().CreateObject("A");
        object->AddComponent<Recorder>(&log, "first")->onCallback = [&](Recorder& self,
                                                                        std::string_view what) {
            if (what == phase) {
                for (int i = 0; i < 8; ++i) { // enough to move the component list
                    // These have no sink, so they add nothing to the log and the counts below
                    // concern "first" and "second" alone.
                    self.Owner().AddComponent<Recorder>();
                }
            }
        };
        // The component at risk: it follows "first" in the list, so the pass must still find it
        // after the list has grown and possibly moved in memory.
        object->AddComponent<Recorder>(&log, "second");
        engine.scene().Destroy(object);
        engine.Frame();
        for (const std::string tag : {"first", "second"}) {
            EXPECT_EQ(Count(log, tag + ":OnDisable"), 1) << phase << ": " << tag;
            EXPECT_EQ(Count(log, tag + ":OnDestroy"), 1) << phase << ": " << tag;
        }
        EXPECT_EQ(engine.scene().ObjectCount(), 0u) << phase;
    }
}

// Reports its own end through a local object whose destructor runs when the coroutine's frame is
// destroyed. The log is passed as a pointer, which the coroutine copies, so nothing refers back to
// the caller's variables apart from the log itself.
Routine NoteWhenStopped(Log* log) {
    struct Note {
        Log* log;
        ~Note() { log->push_back("late:routine ended"); }
    } note{log};
    // Far longer than the test lets pass, so the entry can come from the routine being stopped and
    // not from it finishing. The note exists just once the body has begun, hence the test depends
    // on that happening before shutdown.
    co_await WaitForSeconds(1000);
}

// Works the same before shutdown and from inside an OnDestroy, which is what allows all three
// cases to share one expected log.
Recorder& AddLate(Object& object, Log& log) {
    auto* late = object.AddComponent<Recorder>(&log, "late");
    late->StartRoutine(NoteWhenStopped(&log));
    return *late;
}

// Shutdown reaches everything: components on the root and whatever an OnDestroy makes while
// the scene is torn down, each with its callbacks and its routines stopped after OnDestroy.
TEST(Lifecycle, ShutdownDestroysTheRootsComponentsAndWhatOnDestroyMakes) {
    const struct {
        const char* name;
        std::function<void(Scene&, Log&)> arrange;
    } cases[] = {
        {"a component on the root", [](Scene& scene, Log& log) { AddLate(scene.Root(), log); }},
        {"an object made by an OnDestroy",
         [](Scene& scene, Log& log) {
             // The maker has no sink, so the entries of "late" stand alone in the log.
             scene.CreateObject("Maker")->AddComponent<Recorder>()->onCallback =
                 [&log](Recorder& self, std::string_view what) {
                     if (what == "OnDestroy") {
                         AddLate(*self.GetScene().CreateObject("Late"), log);
                     }
                 };
         }},
        {"a root component added by an OnDestroy",
         [](Scene& scene, Log& log) {
             scene.CreateObject("Maker")->AddComponent<Recorder>()->onCallback =
                 [&log](Recorder& self, std::string_view what) {
                     if (what == "OnDestroy") {
                         AddLate(self.GetScene().Root(), log);
                     }
                 };
         }},
    };
    for (const auto& c : cases) {
        Log log;
        {
            // No frame is run: whatever the log holds beyond the arranging comes from the engine's
            // destructor at the end of this block.
            TestEngine engine;
            c.arrange(engine.scene(), log);
        }
        // Start is absent because no frame ran. The routine's entry comes last: its coroutine
        // outlives OnDisable and OnDestroy.
        EXPECT_EQ(log, (Log{"late:Awake", "late:OnEnable", "late:OnDisable", "late:OnDestroy",
                            "late:routine ended"}))
            << c.name;
    }
}

// Replaces itself whenever it is destroyed, so the chain has no end of its own and teardown has to
// set a limit. All links share one counter, which must outlive the engine.
class Respawner final : public Component {
public:
    explicit Respawner(int* counter) : made(counter) {}

protected:
    void OnDestroy() override {
        ++*made;
        GetScene().CreateObject("Again")->AddComponent<Respawner>(made);
    }

private:
    int* made;
};

TEST(Lifecycle, ShutdownGivesUpOnAnEndlessChainOfObjectsMadeByOnDestroy) {
    engine::testing::LogCapture capture; // before the engine: the report comes at its shutdown
    int made = 0;
    {
        TestEngine engine;
        engine.scene().CreateObject("First")->AddComponent<Respawner>(&made);
    }
    // The first object brings the counter to 1. A value of 2 takes the OnDestroy of its
    // replacement, an object that did not exist when shutdown began.
    EXPECT_GT(made, 1) << "what an OnDestroy makes at shutdown is destroyed in turn";
    // Leaves the engine's exact limit open: anything from 2 to 999 passes.
    EXPECT_LT(made, 1000);
    EXPECT_NE(capture.Text().find("teardown"), std::string::npos) << capture.Text();
}

// An object that leaves a doomed parent is still destroyed; one that joins it is doomed too.
// Either way it gets its callbacks once and nothing is left behind.
TEST(Lifecycle, ReparentingAcrossAPendingDestructionLeavesNothingBehind) {
    struct Tree {
        Object* doomed;
        Object* child;
        Object* later;
        Object* keeper;
        Object* outsider;
    };
    // When the move happens: between Destroy and the frame, inside the OnDestroy of the doomed
    // parent, or inside that of its second child, when the pass is already beyond the first.
    enum class When { AfterRequest, InDoomedOnDestroy, InLaterChildOnDestroy };
    const struct {
        const char* name;
        When when;
        // Pointers to members, because the table is written before any tree exists; each case
        // applies them to the tree it builds.
        Object* Tree::*moved;
        Object* Tree::*to;
        // Five objects are created. Moving the child out still loses Doomed, Child and Later,
        // which leaves 2; moving the outsider in loses that one as well, which leaves 1.
        std::size_t survivors;
    } cases[] = {
        {"a child moved out after the request", When::AfterRequest, &Tree::child, &Tree::keeper, 2},
        {"a child moved out by its parent's OnDestroy", When::InDoomedOnDestroy, &Tree::child, &Tree::keeper,
         2},
        {"an object moved into the doomed parent", When::AfterRequest, &Tree::outsider, &Tree::doomed, 1},
        {"an object moved in by the doomed parent's OnDestroy", When::InDoomedOnDestroy, &Tree::outsider,
         &Tree::doomed, 1},
        {"an object moved into a doomed child already passed", When::InLaterChildOnDestroy, &Tree::outsider,
         &Tree::child, 1},
    };
    for (const auto& c : cases) {
        Log log; // before the engine: its shutdown still reports to the log
        TestEngine engine;
        Scene& scene = engine.scene();
        Tree tree{};
        tree.doomed = scene.CreateObject("Doomed");
        tree.child = scene.CreateObject("Child", tree.doomed);
        tree.later = scene.CreateObject("Later", tree.doomed);
        tree.keeper = scene.CreateObject("Keeper");
        tree.outsider = scene.CreateObject("Outsider");
        for (Object* o : {tree.doomed, tree.child, tree.later, tree.keeper, tree.outsider}) {
            o->AddComponent<Recorder>(&log, o->Name());
        }
        const auto move = [&] { (tree.*c.moved)->SetParent(tree.*c.to); };
        Object* mover = c.when == When::InLaterChildOnDestroy ? tree.later : tree.doomed;
        // Refers to locals declared after the engine. That is sound because the mover, Doomed or
        // Later, is destroyed by the frame below, while they still exist. For AfterRequest the
        // hook does nothing.
        mover->GetComponent<Recorder>()->onCallback = [&](Recorder&, std::string_view what) {
            if (c.when != When::AfterRequest && what == "OnDestroy") {
                move();
            }
        };
        // The name is copied and the handle taken before the request, since the object itself is
        // gone after the frame.
        const std::string tag = (tree.*c.moved)->Name();
        const Ref<Object> movedRef(tree.*c.moved);
        scene.Destroy(tree.doomed);
        if (c.when == When::AfterRequest) {
            move();
            EXPECT_FALSE(movedRef) << c.name << ": reads as absent at once";
            EXPECT_EQ(scene.FindObject(tag), nullptr) << c.name;
        }
        engine.Frame();
        EXPECT_EQ(Count(log, tag + ":OnDisable"), 1) << c.name;
        EXPECT_EQ(Count(log, tag + ":OnDestroy"), 1) << c.name;
        EXPECT_EQ(scene.ObjectCount(), c.survivors) << c.name;
        // A child that moved to the keeper must also disappear from its child list, or a pointer
        // to a destroyed object would remain there.
        EXPECT_EQ(tree.keeper->ChildCount(), 0u) << c.name;
    }
}

} // namespace
