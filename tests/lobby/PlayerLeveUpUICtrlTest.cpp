/*
 * Runs the level-up popup on a real engine and checks its timing, texts, sounds, reported gems and
 * callbacks. Most tests give the player enough experience and call the level check, which credits
 * the gems at once and opens the popup; the popup then only shows them and tells the top bar.
 * Others open the popup directly or boot an engine whose resources cannot provide it. Time moves
 * only when a test steps frames, and static callbacks tie the shared player data to the fixture.
 */
#include "lobby/PlayerLeveUpUICtrl.h"

#include "app/data/PlayerGlobalData.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/clip/AnimationSystem.h"
#include "engine/core/Object.h"
#include "engine/host/EngineComponents.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "support/ScopedPrefsStore.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using engine::Object;
using engine::Ref;
using engine::testing::TempFolder;
using engine::testing::TestEngine;
using Data = PlayerGlobalData;

namespace {

constexpr double frame = 1.0 / 60.0;
// Two frames on either side of an expected moment, so a step that lands one frame early or late
// does not fail the test.
constexpr double margin = 2 * frame;

// The popup over a resource folder (the real one unless a test boots another) under
// "Canvas/UIRoot", opened by the level check, with its sounds written down.
class PlayerLeveUpUICtrlTest : public ::testing::Test {
protected:
    PlayerLeveUpUICtrlTest() {
        // Components and game hooks are registered before the engine boots, so they are in place
        // when templates are built.
        engine::RegisterEngineComponents();
        SetUpGame();
        Boot(ORVANTA_RESOURCE_DIR);
        PlayerLeveUpUICtrl::lerpAddGemsOnTopBar =
            engine::Callback<int>::Closure(nullptr, [this](int gems) { topBarGems.push_back(gems); });
    }
    // The static callbacks outlive the fixture and one captures it. They are cleared here, before
    // the members go, because topBarGems is destroyed before the engine and a late call would
    // write to a dead list.
    ~PlayerLeveUpUICtrlTest() override {
        Data::showPlayerLevelUpUI = nullptr;
        PlayerLeveUpUICtrl::lerpAddGemsOnTopBar = {};
    }

    void Boot(const std::filesystem::path& resources) {
        // The old engine is destroyed before the new one is made, so two never exist at once.
        // Pointers into the old scene are dead from here until they are set again below.
        engine.reset();
        engine = std::make_unique<TestEngine>(resources);
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // The plain pointer is taken before ownership moves to the audio system, and it is valid
        // only as long as this engine.
        recording = backend.get();
        (*engine)->AddSystem<engine::AudioSystem>(std::move(backend));
        (*engine)->AddSystem<engine::TweenSystem>((*engine)->GetClock());
        (*engine)->AddSystem<engine::AnimationSystem>((*engine)->GetClock());
        Object* canvas = engine->scene().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->EnsureRect().sizeDelta = {1334, 750};
        uiRoot = engine->scene().CreateObject("UIRoot", canvas);
        uiRoot->EnsureRect().anchorMax = {1, 1};
    }

    // Level 1 with its need of experience reached, and the default 20 gems.
    static void ReachLevelTwo() {
        // The level is set before its experience need is read, so the need belongs to level 1.
        // Setting everything again also lets a test call this more than once.
        Data::PlayerCurrentLevel(1);
        Data::PlayerCurrenrExpNumber(Data::LevelUpNeedExpNumber());
        Data::PlayerDiamonCount(20);
    }
    // The counter is held by reference, so it must outlive the popup that keeps the callback.
    engine::Callback<> Count(int& calls) {
        return engine::Callback<>::Closure(nullptr, [&calls] { ++calls; });
    }
    Object* Popup() const { return uiRoot->Find("PlayerUpLevel"); }
    // Steps until `seconds` after `from`, in the game's scaled time.
    void RunTo(double from, double seconds) {
        // The tolerance stops rounding in the summed frame times from adding one frame too many. A
        // `from` of 0 counts from the boot of the current engine.
        while (engine::Time::Now() + engine::timeTolerance < from + seconds) {
            engine->Frame();
        }
    }
    static std::string TextOf(const Object& popup, const char* child) {
        const Object* found = popup.Find(child);
        const auto* text = found != nullptr ? found->GetComponent<engine::Text>() : nullptr;
        // The marker tells a missing child or text component apart from a text that is merely
        // blank.
        return text != nullptr ? text->text : "<missing>";
    }
    static float Alpha(const Object& popup) { return popup.GetComponent<engine::CanvasGroup>()->alpha; }
    int LevelUpSounds() const {
        const auto& entries = recording->Entries();
        return static_cast<int>(std::count(entries.begin(), entries.end(), "oneshot:Sound/Bingo/level_up"));
    }

    // Declared before the engine so that the store is still there while the engine closes.
    ScopedPrefsStore prefs;
    std::unique_ptr<TestEngine> engine;
    engine::RecordingAudioBackend* recording = nullptr;
    Object* uiRoot = nullptr;
    std::vector<int> topBarGems;
};

TEST_F(PlayerLeveUpUICtrlTest, TemplateBuildsCleanlyWithEveryChildThePopupLooksUp) {
    const auto source =
        (*engine)->GetResources().Load<engine::Template>(UIType::BingoTimePayerUpLevel.prefabName);
    ASSERT_TRUE(source);
    // Builds the template directly, without opening the popup, so build errors can be read from
    // the builder.
    engine::TemplateBuilder builder((*engine)->GetResources(), engine::ComponentRegistry::Global());
    const Object* popup = builder.Instantiate(*source, *uiRoot);
    // The message is evaluated only when the check fails, and then there is at least one error for
    // front() to return.
    EXPECT_TRUE(builder.Errors().empty()) << builder.Errors().front();
    EXPECT_NE(popup->GetComponent<PlayerLeveUpUICtrl>(), nullptr);
    EXPECT_NE(popup->GetComponent<engine::CanvasGroup>(), nullptr);
    for (const char* text : {"PlayerLevel", "PlayerOldLevel", "ReWard"}) {
        EXPECT_NE(TextOf(*popup, text), "<missing>") << text;
    }
}

TEST_F(PlayerLeveUpUICtrlTest, ReachingLevelTwoCreditsTwoGemsAtOnceCountsThemAndEndsAtFourSeconds) {
    ReachLevelTwo();
    std::vector<bool> reports;
    Data::CheckLevelUpStates(
        engine::Callback<bool>::Closure(nullptr, [&reports](bool levelled) { reports.push_back(levelled); }));
    // This reference turns false once the object is destroyed, so it can be tested after the popup
    // has closed.
    const Ref<Object> popup(Popup());
    ASSERT_TRUE(popup);
    EXPECT_EQ(Data::PlayerDiamonCount(), 22) << "credited with the level";

    engine->Frame();
    // Taken after the first frame, so that the times below count from the popup's first visible
    // frame.
    const double shown = engine::Time::Now();
    EXPECT_EQ(Alpha(*popup), 0) << "fully transparent on its first frame";
    EXPECT_EQ(TextOf(*popup, "PlayerLevel"), "VIP.2");
    EXPECT_EQ(TextOf(*popup, "PlayerOldLevel"), "VIP.1");
    EXPECT_EQ(TextOf(*popup, "ReWard"), "0");
    EXPECT_EQ(LevelUpSounds(), 1);

    // The reward counts up over the first second: at 0.6 it is 2 * 0.6 = 1.2, shown as 1. It
    // counts down from 1.5 to 2.5: at 1.9 it is 2 - 2 * 0.4 = 1.2, again 1. The text is not
    // checked right after 1.5, where the count has only just begun to fall. The opener hears
    // nothing until the end.
    const struct {
        const char* name;
        double at;
        const char* reward; // null: not checked
        std::size_t barCounts;
        float alpha; // negative: not checked
        std::size_t reports;
    } steps[] = {
        {"counting up", 0.6, "1", 0, 0.6f, 0},
        {"counted up and opaque", 1 + frame, "2", 0, 1, 0},
        {"just before the count down", 1.5 - margin, "2", 0, 1, 0},
        {"the bar counts in", 1.5 + margin, nullptr, 1, 1, 0},
        {"counting down", 1.9, "1", 1, 1, 0},
        {"counted down", 2.5 + margin, "0", 1, 1, 0},
        {"fading out", 3.75, "0", 1, 0.5f, 0},
        {"just before the end", 4 - margin, "0", 1, -1, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        RunTo(shown, step.at);
        ASSERT_TRUE(popup);
        if (step.reward != nullptr) {
            EXPECT_EQ(TextOf(*popup, "ReWard"), step.reward);
        }
        EXPECT_EQ(Data::PlayerDiamonCount(), 22);
        EXPECT_EQ(topBarGems.size(), step.barCounts);
        if (step.alpha >= 0) {
            EXPECT_NEAR(Alpha(*popup), step.alpha, 0.05);
        }
        EXPECT_EQ(reports.size(), step.reports);
    }
    RunTo(shown, 4 + margin);
    EXPECT_FALSE(popup);
    EXPECT_EQ(reports, std::vector<bool>{true});
    // The bar was told once with the full 2 gems, not once per counted gem.
    EXPECT_EQ(topBarGems, std::vector<int>{2});
    EXPECT_EQ(Data::PlayerDiamonCount(), 22) << "credited once";
    EXPECT_EQ(Data::PlayerCurrentLevel(), 2);
}

TEST_F(PlayerLeveUpUICtrlTest, OpenersActionRunsOnceWhileThePopupStillStands) {
    int calls = 0;
    bool popupStood = false;
    Ref<Object> popup;
    const auto action = engine::Callback<>::Closure(nullptr, [&] {
        ++calls;
        // Reads the reference that is filled only after the popup has opened. Had the action run
        // during opening, it would still be null and the check below would fail.
        popupStood = static_cast<bool>(popup);
    });
    ASSERT_TRUE(PlayerLeveUpUICtrl::ShowPlayerLevelUpUI(3, 3, action));
    popup = Ref<Object>(Popup());
    RunTo(0, 6);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(popupStood);
    EXPECT_FALSE(popup);
}

TEST_F(PlayerLeveUpUICtrlTest, LevelCheckStillCreditsAndReportsWhenThePopupCannotOpen) {
    const struct {
        const char* name;
        // The second template builds an object with the right name but no popup component, so
        // opening fails after something was created and must be cleaned up.
        const char* popupTemplate; // null: none at all
    } cases[] = {
        {"no template", nullptr},
        {"a template without the popup", R"({"name": "PlayerUpLevel"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        if (c.popupTemplate != nullptr) {
            folder.Write("Prefabs/Common/PlayerUpLevel.prefab", c.popupTemplate);
        }
        Boot(folder.path);
        // Needed in each round, as the previous one left the player at level 2.
        ReachLevelTwo();
        std::vector<bool> reports;
        Data::CheckLevelUpStates(engine::Callback<bool>::Closure(
            nullptr, [&reports](bool levelled) { reports.push_back(levelled); }));
        // No frame has run yet, so the report came from the level check itself rather than from a
        // timed step.
        EXPECT_EQ(reports, std::vector<bool>{true}) << "reported at once";
        EXPECT_EQ(Data::PlayerDiamonCount(), 22);
        EXPECT_EQ(Data::PlayerCurrentLevel(), 2);
        engine->Frame();
        EXPECT_EQ(Popup(), nullptr) << "nothing is left standing";
        // Closed before the temporary folder it was booted from is removed at the end of the
        // round.
        engine.reset();
    }
}

TEST_F(PlayerLeveUpUICtrlTest, PopupClosedBeforeItsCountDownKeepsTheGemsAndCreditsNothingMore) {
    ReachLevelTwo();
    int reports = 0;
    Data::CheckLevelUpStates(engine::Callback<bool>::Closure(nullptr, [&reports](bool) { ++reports; }));
    const Ref<Object> popup(Popup());
    // One second in, the count down at 1.5 has not started, so the bar has not been told about the
    // gems.
    RunTo(0, 1);
    UIManager::instance().Close(UIType::BingoTimePayerUpLevel, true, false);
    engine->Frame();
    EXPECT_FALSE(popup);
    EXPECT_EQ(Data::PlayerDiamonCount(), 22);
    RunTo(0, 6);
    EXPECT_EQ(Data::PlayerDiamonCount(), 22) << "credited once";
    EXPECT_TRUE(topBarGems.empty()) << "a popup closed early drops its pending steps";
    // The opener's report is one of the dropped steps, so an early close means it is never called.
    EXPECT_EQ(reports, 0);
}

TEST_F(PlayerLeveUpUICtrlTest, ThePopupItselfCreditsNothing) {
    Data::PlayerDiamonCount(20);
    int calls = 0;
    ASSERT_TRUE(PlayerLeveUpUICtrl::ShowPlayerLevelUpUI(2, 2, Count(calls)));
    RunTo(0, 1);
    // Showing again while the first popup is open settles the first one, which is why the bar gets
    // its 2. The second is closed about one second in, before its own count down, so its 3 never
    // arrives.
    ASSERT_TRUE(PlayerLeveUpUICtrl::ShowPlayerLevelUpUI(3, 3, Count(calls)));
    RunTo(0, 2);
    UIManager::instance().Close(UIType::BingoTimePayerUpLevel, true, false);
    RunTo(0, 6);
    EXPECT_EQ(Data::PlayerDiamonCount(), 20);
    EXPECT_EQ(topBarGems, (std::vector<int>{2})) << "the bar counts in what the popup showed";
}

TEST_F(PlayerLeveUpUICtrlTest, ASecondLevelUpOnTheOpenPopupCreditsBothAndRunsBothActions) {
    ReachLevelTwo();
    int firstCalls = 0;
    int secondCalls = 0;
    const auto report = [](int& calls) {
        return engine::Callback<bool>::Closure(nullptr, [&calls](bool) { ++calls; });
    };
    Data::CheckLevelUpStates(report(firstCalls));
    const Ref<Object> popup(Popup());
    RunTo(0, 0.5);

    // The player is now at level 2, so the need read here is that of the next level.
    Data::PlayerCurrenrExpNumber(Data::LevelUpNeedExpNumber());
    Data::CheckLevelUpStates(report(secondCalls));
    // The timeline starts again from here, so the second popup ends four seconds after this
    // moment, not after the first opening.
    const double reshown = engine::Time::Now();
    EXPECT_EQ(uiRoot->ChildCount(), 1u) << "the open popup is reused";
    EXPECT_EQ(TextOf(*popup, "PlayerLevel"), "VIP.3");
    // 20 + 2 for level 2 + 3 for level 3 = 25.
    EXPECT_EQ(Data::PlayerDiamonCount(), 25) << "each level-up credits with its level";
    // Only half a second has passed, so the 2 cannot come from the count down at 1.5; reopening
    // hands it over early.
    EXPECT_EQ(topBarGems, std::vector<int>{2}) << "the first level-up is settled at once";
    engine->Frame();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(Alpha(*popup), 0) << "the second level-up shows from the start";

    RunTo(reshown, 1.5 + margin);
    EXPECT_EQ(Data::PlayerDiamonCount(), 25);
    RunTo(reshown, 4 - margin);
    EXPECT_TRUE(popup);
    EXPECT_EQ(secondCalls, 0);
    RunTo(reshown, 4 + margin);
    EXPECT_FALSE(popup);
    // Still one call: the first action ran when it was settled and must not run again with the
    // second at the end.
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(topBarGems, (std::vector<int>{2, 3}));
    // The sound plays once per showing, even though both used the same popup object.
    EXPECT_EQ(LevelUpSounds(), 2);
}

} // namespace
