/*
 * Checks clips that scale, move, fade and switch objects over time. A test builds an object from a
 * JSON template or by hand and starts a clip through its Animation component, which writes the
 * starting pose inside the call; the AnimationSystem then moves the clip on as the engine steps
 * frames. Clips also call named handlers at set times. Such a handler, or an object that the clip
 * switches on, may destroy the animated object or change the clip list in the middle of a step,
 * and playback has to survive that.
 */
#include "engine/clip/Animation.h"
#include "engine/clip/AnimationSystem.h"
#include "engine/clip/RegisterAnimationComponents.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <functional>
#include <gtest/gtest.h>

using namespace engine;
using engine::testing::TestEngine;

namespace {

// Gives the title a colour whose alpha a clip can write. Drawing stays empty because the tests
// read the colour directly.
class ClipTestGraphic final : public Graphic {
public:
    void Draw(DrawList& /*list*/) const override {}
};

// A popup whose "Open" clip is 0.5 seconds long: the root scales up, the panel fades in, the
// title slides up and fades in late, and the glow switches on at 0.3 seconds.
const char* const popupTemplate = R"({
  "name": "Popup", "rect": {"size": [400, 300]},
  "components": [{"type": "Animation", "clips": [
    {"name": "Open", "curves": [
      {"property": "localScale", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.4, "value": [1, 1]}]},
      {"path": "Panel", "property": "canvasGroupAlpha", "keys": [{"time": 0.2, "value": 1}, {"time": 0, "value": 0}]},
      {"path": "Panel/Title", "property": "anchoredPosition",
       "keys": [{"time": 0, "value": [0, -100]}, {"time": 0.5, "value": [0, 0]}]},
      {"path": "Panel/Title", "property": "graphicAlpha", "keys": [{"time": 0.1, "value": 0}, {"time": 0.3, "value": 1}]},
      {"path": "Glow", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 0.3, "value": true}]}
    ]},
    {"name": "Pulse", "curves": [
      {"property": "localScale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 1, "value": [2, 2]}]}
    ]}
  ]}],
  "children": [
    {"name": "Panel", "rect": {}, "components": [{"type": "CanvasGroup"}],
     "children": [{"name": "Title", "rect": {}, "components": [{"type": "ClipTestGraphic"}]}]},
    {"name": "Glow", "active": false}
  ]
})";

// What the objects should look like at one moment; time only labels a failure. At 0.1 s, for
// example, the scale is 0.1 / 0.4 = 0.25, the panel's alpha 0.1 / 0.2 = 0.5 and the title's y -100
// + 100 * 0.1 / 0.5 = -80.
struct Pose {
    double time;
    float scale;
    float panelAlpha;
    float titleY;
    float titleAlpha;
    bool glow;
};

// The "Open" clip at every tenth of a second.
constexpr Pose openPoses[] = {
    {0.0, 0.00f, 0.0f, -100, 0.0f, false}, {0.1, 0.25f, 0.5f, -80, 0.0f, false},
    {0.2, 0.50f, 1.0f, -60, 0.5f, false},  {0.3, 0.75f, 1.0f, -40, 1.0f, true},
    {0.4, 1.00f, 1.0f, -20, 1.0f, true},   {0.5, 1.00f, 1.0f, 0, 1.0f, true},
};

// Equals the spacing of openPoses, so that one frame at normal speed moves one entry along the
// table.
constexpr double step = 0.1;

class AnimationTest : public ::testing::Test {
protected:
    // The template names its components by string, so their types have to be registered before it
    // is instantiated. The registry is global and this runs for every test of the fixture, so the
    // same names are registered repeatedly.
    AnimationTest() {
        RegisterAnimationComponents();
        ComponentRegistry::Global().Register<CanvasGroup>("CanvasGroup");
        ComponentRegistry::Global().Register<ClipTestGraphic>("ClipTestGraphic");
        popup = engine->Instantiate(
            *Template::FromJson(nlohmann::ordered_json::parse(popupTemplate), "Test/Popup"));
        animation = popup->GetComponent<Animation>();
    }

    // Reads each value back from the object that its curve's path leads to. The title's y has a
    // wider tolerance because it covers 100 units where the others cover 1.
    void ExpectPose(const Pose& pose) const {
        SCOPED_TRACE("pose at " + std::to_string(pose.time));
        EXPECT_NEAR(popup->LocalScale().x, pose.scale, 1e-4f);
        EXPECT_NEAR(popup->Find("Panel")->GetComponent<CanvasGroup>()->alpha, pose.panelAlpha, 1e-4f);
        EXPECT_NEAR(popup->Find("Panel/Title")->Rect()->anchoredPosition.y, pose.titleY, 1e-3f);
        EXPECT_NEAR(popup->Find("Panel/Title")->GetComponent<Graphic>()->color.a, pose.titleAlpha, 1e-4f);
        EXPECT_EQ(popup->Find("Glow")->ActiveSelf(), pose.glow);
    }

    TestEngine engine;
    // Added by a member initialiser, so the system is there before the constructor's body builds
    // the popup. It uses engine, which must therefore stay declared above it.
    AnimationSystem& clips = engine->AddSystem<AnimationSystem>(engine->GetClock());
    // The scene owns the popup and its component; both pointers dangle once a destroyed popup has
    // been freed.
    Object* popup = nullptr;
    Animation* animation = nullptr;
};

// A clip is as long as its latest key in any curve: the scale of "Open" ends at 0.4 s, but the
// title moves until 0.5 s. An unknown name gives 0, and having clips does not start one.
TEST_F(AnimationTest, TemplateClipsAreReadWithTheirLength) {
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->clips.size(), 2u);
    EXPECT_DOUBLE_EQ(animation->Length("Open"), 0.5);
    EXPECT_DOUBLE_EQ(animation->Length("Pulse"), 1.0);
    EXPECT_DOUBLE_EQ(animation->Length(), 0.5) << "the default clip is the first";
    EXPECT_EQ(animation->Length("Missing"), 0);
    EXPECT_FALSE(animation->IsPlaying());
}

// The template lists the panel's alpha key at 0.2 s before the one at 0, so the 0.5 expected at
// 0.1 s also shows that the order of keys in the text does not matter.
TEST_F(AnimationTest, ForwardsFromZeroPassesEveryPoseAndStopsAtTheEnd) {
    ASSERT_TRUE(animation->Play("Open"));
    ExpectPose(openPoses[0]); // written inside the call, before any frame
    for (std::size_t frame = 1; frame < std::size(openPoses); ++frame) {
        EXPECT_TRUE(animation->IsPlaying());
        engine.Frame(step);
        ExpectPose(openPoses[frame]);
    }
    EXPECT_FALSE(animation->IsPlaying());
    // No pose of the clip has a scale of 3, so a single late write would show.
    popup->SetLocalScale({3, 3});
    engine->StepFrames(3, step);
    EXPECT_EQ(popup->LocalScale().x, 3) << "a finished clip writes nothing more";
}

TEST_F(AnimationTest, BackwardsFromTheEndPassesEveryPoseInReverse) {
    ASSERT_TRUE(animation->PlayBackwards("Open"));
    ExpectPose(openPoses[5]);
    for (int frame = 4; frame >= 0; --frame) {
        EXPECT_TRUE(animation->IsPlaying());
        engine.Frame(step);
        ExpectPose(openPoses[frame]);
    }
    EXPECT_FALSE(animation->IsPlaying());
    // Compared exactly: the time has to land on 0, not on a rounding remainder or below it.
    EXPECT_EQ(animation->CurrentTime(), 0);
}

TEST_F(AnimationTest, SpeedScalesPlayback) {
    animation->Play("Open", 0, 2);
    // At speed 2 a frame of 0.1 s moves the clip 0.2 s, to the third pose. Two more would reach
    // 0.6 s, so the clip stops at its end, 0.5 s.
    engine.Frame(step);
    ExpectPose(openPoses[2]);
    engine->StepFrames(2, step);
    ExpectPose(openPoses[5]);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationTest, SampleWritesAPoseWithoutPlaying) {
    EXPECT_TRUE(animation->Sample("Open", 0.3));
    ExpectPose(openPoses[3]);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FALSE(animation->Sample("Missing", 0.3));
}

TEST_F(AnimationTest, MissingClipDoesNotPlay) {
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_FALSE(animation->IsPlaying());
    // The built popup differs from the first pose of "Open", where the scale and both alphas are 0
    // and the title is at -100, so a stray write would be noticed.
    ExpectPose({0, 1, 1, 0, 1, false}); // as built
}

TEST_F(AnimationTest, DefaultClipFieldNamesTheClipPlayedWithoutAName) {
    animation->defaultClip = "Pulse";
    EXPECT_DOUBLE_EQ(animation->Length(), 1.0);
    animation->Play();
    // Half of "Pulse", which grows from 1 to 2 in one second, so the scale is 1.5. Without the
    // field, "Open" would have played as the first clip.
    engine->StepFrames(5, step);
    EXPECT_NEAR(popup->LocalScale().x, 1.5f, 1e-4f);
}

TEST_F(AnimationTest, HiddenClipWaitsWhereItIs) {
    animation->Play("Open");
    engine.Frame(step);
    popup->SetActive(false);
    // Ten frames are twice the clip's length, yet the clip neither ends nor moves on while hidden:
    // the next visible frame goes from 0.1 s to 0.2 s.
    engine->StepFrames(10, step);
    EXPECT_TRUE(animation->IsPlaying());
    popup->SetActive(true);
    engine.Frame(step);
    ExpectPose(openPoses[2]);
}

TEST_F(AnimationTest, PlayingAgainRestartsFromTheNewStart) {
    animation->Play("Open");
    engine->StepFrames(3, step);
    // Starts from the clip's end, not from the 0.3 s that the forward play had reached.
    animation->PlayBackwards("Open");
    ExpectPose(openPoses[5]);
    engine->StepFrames(5, step);
    ExpectPose(openPoses[0]);
}

TEST_F(AnimationTest, ObjectDestroyedWhilePlayingIsDropped) {
    animation->Play("Open");
    engine.Frame(step);
    engine.scene().Destroy(popup);
    engine->StepFrames(10, step); // ASan would report a write to the freed popup
    SUCCEED();
}

// A hint that calls "WillEnd" at 0.3 s and "End" as its last moment, past its last key.
const char* const hintTemplate = R"({
  "name": "Hint", "rect": {"size": [200, 100]},
  "components": [{"type": "Animation", "clips": [{"name": "Show",
    "curves": [{"property": "localScale", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.2, "value": [1, 1]}]}],
    "events": [{"time": 0.5, "function": "End"}, {"time": 0.3, "function": "WillEnd"}]}]}]
})";

// Plays the hint with handlers that write down their names, to check which events fire, how often
// and in what order.
class ClipEventTest : public ::testing::Test {
protected:
    ClipEventTest() {
        RegisterAnimationComponents();
        hint = engine->Instantiate(
            *Template::FromJson(nlohmann::ordered_json::parse(hintTemplate), "Test/Hint"));
        animation = hint->GetComponent<Animation>();
    }
    // Without an owner the handler stays live whichever objects are destroyed. It appends its own
    // name, so calls shows both the order and the number of calls.
    void Handle(const std::string& function) {
        animation->SetEventHandler(
            function, Callback<>::Closure(nullptr, [this, function] { calls.push_back(function); }));
    }

    TestEngine engine;
    AnimationSystem& clips = engine->AddSystem<AnimationSystem>(engine->GetClock());
    Object* hint = nullptr;
    Animation* animation = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ClipEventTest, EventsCallTheirHandlersOnceWhenReachedInEitherDirection) {
    ASSERT_NE(animation, nullptr);
    // The last curve key is at 0.2 s, so the length comes from the "End" event at 0.5 s.
    EXPECT_DOUBLE_EQ(animation->Length("Show"), 0.5) << "the last event counts towards the length";
    Handle("WillEnd");
    Handle("End");
    animation->Play("Show");
    engine->StepFrames(2, 0.1);
    EXPECT_TRUE(calls.empty());
    engine.Frame(0.1);
    EXPECT_EQ(calls, std::vector<std::string>{"WillEnd"});
    // Runs on to 0.8 s, well past the end, to show that a stopped clip does not repeat its last
    // event.
    engine->StepFrames(5, 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"WillEnd", "End"})) << "the end is reached once";

    calls.clear();
    // Playback starts exactly on "End", and an event at the starting point does not count as
    // passed; 0.3 s is crossed on the way down.
    animation->PlayBackwards("Show");
    engine->StepFrames(6, 0.1);
    EXPECT_EQ(calls, std::vector<std::string>{"WillEnd"}) << "backwards from the end, the end is not passed";
}

TEST_F(ClipEventTest, OneLongFrameCallsEveryEventItPassesInOrder) {
    Handle("WillEnd");
    Handle("End");
    animation->Play("Show");
    // One frame jumps over the whole clip. The template lists "End" first, so the expected order
    // comes from the event times and not from the list.
    engine.Frame(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"WillEnd", "End"}));
}

TEST_F(ClipEventTest, UnhandledEventIsLoggedAndAHandlerMayDestroyTheObject) {
    engine::testing::LogCapture log;
    // "WillEnd" is left without a handler, which is logged and does not stop the clip from
    // reaching "End". That handler then destroys the clip's own object while the clip is being
    // stepped.
    animation->SetEventHandler("End", Callback<>::Closure(nullptr, [this] { engine.scene().Destroy(hint); }));
    animation->Play("Show");
    engine->StepFrames(6, 0.1);
    EXPECT_NE(log.Text().find("calls WillEnd, which nothing handles"), std::string::npos) << log.Text();
    EXPECT_EQ(engine.scene().Root().Find("Hint"), nullptr);
    // The object is gone, so the pointer is cleared; the frames that follow must not step the
    // destroyed animation.
    animation = nullptr;
    engine->StepFrames(3, 0.1);
}

TEST_F(ClipEventTest, HandlerOfADestroyedOwnerIsSkipped) {
    Object* owner = engine.scene().CreateObject("Owner");
    animation->SetEventHandler("End", Callback<>::Closure(owner, [this] { calls.push_back("End"); }));
    engine.scene().Destroy(owner);
    // Lets the destroyed owner's memory go before the clip starts. The handler is still set under
    // its name, so playback has to notice by itself that its owner is dead.
    engine.Frame(0.01);
    animation->Play("Show");
    engine->StepFrames(6, 0.1);
    EXPECT_TRUE(calls.empty());
}

// Changes the clip list of an Animation when its object is switched on.
class ClipListChanger final : public Component {
public:
    ClipListChanger(Animation* target, std::function<void(std::vector<AnimationClip>&)> edit)
        : animation(target), change(std::move(edit)) {}

protected:
    // Runs inside the sampling of the clip, because the clip's own active curve is what switches
    // this object on.
    void OnEnable() override { change(animation->clips); }

private:
    Animation* animation;
    std::function<void(std::vector<AnimationClip>&)> change;
};

// Going from 1 to 17 clips makes the vector reallocate, which invalidates references into the old
// storage. Pushing a copy of its own front element is allowed even then.
void GrowClips(std::vector<AnimationClip>& clips) {
    for (int i = 0; i < 16; ++i) { // enough to move the list
        clips.push_back(clips.front());
    }
}

// Destroys the very clip that is being sampled, so the rest of the step cannot read it from the
// list.
void EmptyClips(std::vector<AnimationClip>& clips) {
    clips.clear();
}

// A clip whose active curve switches on an object whose OnEnable changes the clip list while
// the clip is being sampled: the step is finished from the clip as it was, its events fire
// once, and ASan sees no read of the old list.
TEST(AnimationClipList, ChangedByACallbackOfItsOwnClipLeavesTheStepIntact) {
    // After two steps the clip is at 0.2 of 0.4 s, so the scale is 2 * 0.5 = 1 and the event at
    // 0.2 s has fired. In the last row the list is emptied inside Play: the starting scale of 0 is
    // still written, but no later step finds a clip to continue.
    const struct {
        const char* name;
        double lightOnAt; // 0: inside the playing call; later: in a frame's step
        void (*change)(std::vector<AnimationClip>&);
        float scaleAfterTwoSteps;
        int shown;
    } cases[] = {
        {"grown in a step", 0.2, GrowClips, 1, 1},
        {"emptied in a step", 0.2, EmptyClips, 1, 1},
        {"grown as the play starts", 0, GrowClips, 1, 1},
        {"emptied as the play starts", 0, EmptyClips, 0, 0}, // gone before its first step
    };
    RegisterAnimationComponents();
    for (const auto& c : cases) {
        TestEngine engine;
        engine->AddSystem<AnimationSystem>(engine->GetClock());
        Object* box = engine.scene().CreateObject("Box");
        Object* light = engine.scene().CreateObject("Light", box);
        light->SetActive(false);
        auto* animation = box->AddComponent<Animation>();
        AnimationClip clip;
        clip.name = "Reveal";
        ClipCurve lightCurve{"Light", ClipProperty::Active, {{c.lightOnAt, {1, 0}}}};
        if (c.lightOnAt > 0) {
            // An off key at 0 keeps the light dark through the start of the play, so that the list
            // changes in a frame's step and not inside Play.
            lightCurve.keys.insert(lightCurve.keys.begin(), ClipKey{0, {0, 0}});
        }
        clip.curves.push_back(lightCurve);
        // Comes after the light's curve, so the scale is still to be written when the list
        // changes. A correct scale shows that the step went on with the old clip.
        clip.curves.push_back({"", ClipProperty::LocalScale, {{0, {0, 0}}, {0.4, {2, 2}}}});
        clip.events.push_back({0.2, "Shown"});
        animation->clips.push_back(clip);
        int shown = 0;
        animation->SetEventHandler("Shown", Callback<>::Closure(nullptr, [&shown] { ++shown; }));
        // Added while the light is off, so that OnEnable waits for the curve to switch it on.
        light->AddComponent<ClipListChanger>(animation, c.change);

        // Play reports success even when the clip list is emptied during the call.
        ASSERT_TRUE(animation->Play("Reveal")) << c.name;
        engine->StepFrames(2, 0.1);
        EXPECT_TRUE(light->ActiveSelf()) << c.name;
        EXPECT_NEAR(box->LocalScale().x, c.scaleAfterTwoSteps, 1e-4f) << c.name;
        EXPECT_EQ(shown, c.shown) << c.name;
        engine->StepFrames(4, 0.1);
        EXPECT_EQ(shown, c.shown) << c.name << ": an event fires once";
    }
}

TEST(AnimationClipReader, MalformedCurvesAndKeysAreReportedAndTheRestIsKept) {
    RegisterAnimationComponents();
    TestEngine engine;
    const auto source = Template::FromJson(nlohmann::ordered_json::parse(R"({
      "name": "Box",
      "components": [{"type": "Animation", "clips": [{"name": "Grow", "curves": [
        {"property": "spin", "keys": [{"time": 0, "value": 1}]},
        {"property": "localScale", "keys": [
          {"time": 0, "value": [1, 1]}, {"time": -1, "value": [0, 0]}, {"time": 0.5, "value": 2},
          {"time": 1, "value": [2, 2]}]},
        {"path": "Light", "property": "active", "keys": [{"time": 0, "value": 1}]}
      ]}]}]
    })"),
                                           "Test/Box");
    TemplateBuilder builder(engine->GetResources(), ComponentRegistry::Global());
    Object* box = builder.Instantiate(*source, engine.scene().Root());
    // One error each for the unknown property, the negative time, the single number given as a
    // scale, and the 1 given where active needs true or false.
    EXPECT_EQ(builder.Errors().size(), 4u);
    const auto* animation = box->GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    const AnimationClip* grow = animation->FindClip("Grow");
    ASSERT_NE(grow, nullptr);
    // Only the "spin" curve is dropped. The scale curve keeps its keys at 0 and 1 s, hence the
    // length of 1, and the light's curve stays although its only key was reported.
    ASSERT_EQ(grow->curves.size(), 2u);
    EXPECT_EQ(grow->curves[0].keys.size(), 2u);
    EXPECT_DOUBLE_EQ(grow->Length(), 1.0);
    // The box has no child called Light, so the path of the kept curve leads nowhere and is
    // listed.
    EXPECT_EQ(grow->MissingTargets(*box), std::vector<std::string>{"Light"});
}

TEST(AnimationWithoutSystem, StillWritesTheStartPose) {
    RegisterAnimationComponents();
    TestEngine engine;
    Object* box = engine.scene().CreateObject("Box");
    auto* animation = box->AddComponent<Animation>();
    AnimationClip clip;
    clip.name = "Grow";
    clip.curves.push_back({"", ClipProperty::LocalScale, {{0, {2, 2}}, {1, {3, 3}}}});
    animation->clips.push_back(clip);
    // No AnimationSystem was added, so the pose can only come from the call itself. Without a name
    // or a default, the first clip plays.
    EXPECT_TRUE(animation->Play());
    EXPECT_EQ(box->LocalScale(), (Vector2{2, 2}));
}

} // namespace
