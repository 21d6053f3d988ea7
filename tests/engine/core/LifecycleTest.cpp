#include "engine/core/Scene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::TestEngine;

namespace {

// Writes every callback it receives, tagged with its label, into a shared log.
class Recorder final : public Component {
public:
    Recorder() = default;
    Recorder(std::vector<std::string>* sink, std::string tag) : log(sink), label(std::move(tag)) {}

    std::vector<std::string>* log = nullptr;
    std::string label;
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onUpdate;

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
    void Note(const char* what) {
        if (log != nullptr) {
            log->push_back(label + ":" + what);
        }
    }
};

using Log = std::vector<std::string>;

TEST(Lifecycle, CallbacksRunInOrderAcrossFrames) {
    Log log; // before the engine: its shutdown still reports to the log
    TestEngine engine;
    Object* object = engine.scene().CreateObject("A");
    object->AddComponent<Recorder>(&log, "a");
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"})) << "creation and enabling run inside AddComponent";

    log.push_back("opener callback");
    engine.Frame();
    engine.Frame();
    object->SetActive(false);
    object->SetActive(true);
    engine.scene().Destroy(object);
    log.push_back("destroy requested");
    engine.Frame();
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "opener callback", "a:Start", "a:Update", "a:Update",
                        "a:OnDisable", "a:OnEnable", "destroy requested", "a:OnDisable", "a:OnDestroy"}));
}

TEST(Lifecycle, InactiveObjectWaitsForActivationBeforeAwake) {
    Log log; // before the engine: its shutdown still reports to the log
    TestEngine engine;
    Object* parent = engine.scene().CreateObject("Parent");
    parent->SetActive(false);
    Object* child = engine.scene().CreateObject("Child", parent);
    child->AddComponent<Recorder>(&log, "c");
    engine.Frame();
    EXPECT_TRUE(log.empty());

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
    log.clear();
    engine.Frame();
    EXPECT_EQ(log, (Log{})) << "a disabled component neither starts nor updates";
    recorder->SetEnabled(true);
    engine.Frame();
    EXPECT_EQ(log, (Log{"a:OnEnable", "a:Start", "a:Update"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    Log log; // before the engine: its shutdown still reports to the log
    TestEngine engine;
    Object* object = engine.scene().CreateObject("A");
    auto* first = object->AddComponent<Recorder>(&log, "a");
    first->onUpdate = [&](Recorder& self) {
        if (self.Owner().GetComponents<Recorder>().size() == 1) {
            self.Owner().AddComponent<Recorder>(&log, "b");
        }
    };
    engine.Frame();
    log.clear();
    engine.Frame();
    EXPECT_EQ(log, (Log{"b:Start", "a:Update", "b:Update"}));
}

TEST(Lifecycle, DestructionIsDeferredAndHandlesReadEmptyAtOnce) {
    TestEngine engine;
    Object* parent = engine.scene().CreateObject("Parent");
    Object* child = engine.scene().CreateObject("Child", parent);
    auto* recorder = child->AddComponent<Recorder>();
    Ref<Object> parentRef(parent);
    Ref<Recorder> recorderRef(recorder);

    engine.scene().Destroy(parent);
    EXPECT_FALSE(parentRef) << "pending destruction counts as absent";
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(engine.scene().FindObject("Child"), nullptr);
    EXPECT_EQ(child->Name(), "Child") << "memory lives until the end of the frame";
    EXPECT_EQ(engine.scene().ObjectCount(), 2u);

    engine.Frame();
    EXPECT_EQ(engine.scene().ObjectCount(), 0u);
    EXPECT_FALSE(parentRef);
}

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
    engine.scene().Destroy(first);
    auto* second = object->GetOrAddComponent<Recorder>();
    EXPECT_NE(first, second);
    EXPECT_EQ(object->GetComponent<Recorder>(), second);
    engine.Frame();
    EXPECT_EQ(object->Components().size(), 1u);
}

TEST(Lifecycle, OnDestroyMayDestroyOthersInTheSamePass) {
    Log log; // before the engine: its shutdown still reports to the log
    TestEngine engine;
    Object* a = engine.scene().CreateObject("A");
    Object* b = engine.scene().CreateObject("B");
    b->AddComponent<Recorder>(&log, "b");
    struct Chain final : Component {
        Ref<Object> next;
        void OnDestroy() override { GetScene().Destroy(next.Get()); }
    };
    a->AddComponent<Chain>()->next = Ref<Object>(b);
    engine.scene().Destroy(a);
    engine.Frame();
    EXPECT_EQ(engine.scene().ObjectCount(), 0u);
    EXPECT_EQ(log.back(), "b:OnDestroy");
}

TEST(Lifecycle, ObjectDestroyedDuringUpdateGetsNoLaterCalls) {
    Log log; // before the engine: its shutdown still reports to the log
    TestEngine engine;
    Object* a = engine.scene().CreateObject("A");
    Object* b = engine.scene().CreateObject("B");
    a->AddComponent<Recorder>(&log, "a")->onUpdate = [&](Recorder&) { engine.scene().Destroy(b); };
    b->AddComponent<Recorder>(&log, "b");
    engine.Frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:Update"), 0);
    EXPECT_EQ(log.back(), "b:OnDestroy");
}

TEST(Lifecycle, PersistentObjectsSurviveClear) {
    TestEngine engine;
    Object* keep = engine.scene().CreateObject("[GameManager]");
    keep->SetPersistent(true);
    engine.scene().CreateObject("Screen");
    engine.scene().Clear();
    engine.Frame();
    EXPECT_EQ(engine.scene().FindObject("[GameManager]"), keep);
    EXPECT_EQ(engine.scene().FindObject("Screen"), nullptr);
}

} // namespace
