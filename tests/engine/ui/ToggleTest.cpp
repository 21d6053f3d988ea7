/*
 * Clicks toggles, alone and in groups, and checks their state, their checkmark and the order in
 * which they report changes. A helper builds a toggle with its mark and subscribes it to one
 * shared log of entries such as "Sound:on", so the order between several toggles can be read from
 * a single list. Groups are added to the fixture's canvas and passed to the helper.
 */
#include "engine/ui/Toggle.h"
#include "support/UiFixture.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::UiFixture;

namespace {

using Log = std::vector<std::string>;

class ToggleTest : public ::testing::Test {
protected:
    Toggle* MakeToggle(const std::string& name, Vector2 centre, bool on = false,
                       ToggleGroup* group = nullptr) {
        Object* box = ui.Box(name, centre, {80, 80});
        Object* mark = ui.Box("Checkmark", {40, 40}, {40, 40}, box, false);
        auto* toggle = box->AddComponent<Toggle>();
        toggle->checkmark = Ref<Object>(mark);
        // The group is joined before the state is set, so that the group already applies when a
        // toggle starts on. Subscribing comes last, which keeps a toggle's own starting state out
        // of the log.
        toggle->SetGroup(group);
        toggle->SetIsOn(on);
        toggle->onValueChanged.Subscribe(Callback<bool>::Closure(
            nullptr, [this, name](bool isOn) { log.push_back(name + (isOn ? ":on" : ":off")); }));
        return toggle;
    }

    // Declared before the fixture so that it is destroyed after it, as toggles may still report
    // while the engine closes.
    Log log;
    UiFixture ui;
};

TEST_F(ToggleTest, ClickFlipsItAndShowsTheCheckmark) {
    Toggle* toggle = MakeToggle("Sound", {100, 100});
    Object* mark = toggle->checkmark.Get();
    ui.Frame();
    EXPECT_FALSE(mark->ActiveSelf());
    ui.Click({100, 100});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->ActiveSelf());
    ui.Click({100, 100});
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_EQ(log, (Log{"Sound:on", "Sound:off"}));
}

TEST_F(ToggleTest, ChangesReportOnlyRealChangesAndOnlyWhenAsked) {
    Toggle* toggle = MakeToggle("Music", {100, 100});
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(toggle->checkmark->ActiveSelf());
    // The silent set has already turned it on, so this is no change and nothing may be logged.
    toggle->SetIsOn(true);
    EXPECT_TRUE(log.empty());
}

TEST_F(ToggleTest, GroupSwitchReportsTheOldOneOffThenTheNewOneOn) {
    auto* group = ui.canvas->AddComponent<ToggleGroup>();
    MakeToggle("One", {100, 100}, true, group);
    Toggle* two = MakeToggle("Two", {300, 100}, false, group);
    // Drops anything logged during construction, so that only the click is compared.
    log.clear();
    ui.Click({300, 100});
    EXPECT_EQ(log, (Log{"One:off", "Two:on"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{two});
}

TEST_F(ToggleTest, GroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
    for (const bool allowOff : {false, true}) {
        log.clear();
        auto* group = ui.canvas->AddComponent<ToggleGroup>();
        group->allowSwitchOff = allowOff;
        Toggle* only = MakeToggle(allowOff ? "Free" : "Kept", {500, 500}, true, group);
        log.clear();
        // The click lands on the only toggle that is on: it stays on when switching off is
        // forbidden and goes off otherwise.
        ui.Click({500, 500});
        EXPECT_EQ(only->IsOn(), !allowOff) << "allowSwitchOff " << allowOff;
        // Both rounds use the same spot and canvas, so the toggle and group must be gone before
        // the next round clicks there.
        ui.engine.scene().Destroy(&only->Owner());
        ui.engine.scene().Destroy(group);
        ui.Frame();
    }
}

TEST_F(ToggleTest, GroupStartingWithNoneOnTurnsTheFirstOn) {
    auto* group = ui.canvas->AddComponent<ToggleGroup>();
    Toggle* first = MakeToggle("First", {100, 100}, false, group);
    MakeToggle("Second", {300, 100}, false, group);
    // Both toggles were made off; the group picks the first one during this frame, not when they
    // join.
    ui.Frame();
    EXPECT_TRUE(first->IsOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

} // namespace
