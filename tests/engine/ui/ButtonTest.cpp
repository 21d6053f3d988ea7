/*
 * Sends simulated clicks through a UI fixture and counts the calls that reach a button's onClick
 * listeners. A click has to come from the right mouse button and pass both the button's own
 * interactable flag and that of the canvas group above it; it then runs the listeners in the order
 * they subscribed. A listener bound to a destroyed object is skipped.
 */
#include "engine/ui/Button.h"
#include "support/UiFixture.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::UiFixture;

namespace {

struct ButtonCase {
    const char* name;
    bool interactable;
    bool groupInteractable;
    int button;
    int clicks;
};

TEST(Button, ClickRaisesOnClickOnlyWhenInteractable) {
    const ButtonCase cases[] = {
        {"interactable", true, true, 0, 1},
        {"right button", true, true, 1, 0},
        {"not interactable", false, true, 0, 0},
        {"under a non-interactable group", true, false, 0, 0},
    };
    for (const ButtonCase& c : cases) {
        UiFixture ui;
        // Covers 100 to 500 on both axes, which puts a child at {200, 200} from its corner under
        // the click at {300, 300}.
        Object* panel = ui.Box("Panel", {300, 300}, {400, 400}, nullptr, false);
        panel->AddComponent<CanvasGroup>()->interactable = c.groupInteractable;
        auto* button = ui.Box("Button", {200, 200}, {100, 50}, panel)->AddComponent<Button>();
        button->interactable = c.interactable;
        int clicks = 0;
        // A null owner ties the listener to no object, so it can't lapse the way the closed
        // screen's listener does.
        button->onClick.Subscribe(Callback<>::Closure(nullptr, [&] { ++clicks; }));
        ui.Click({300, 300}, c.button);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST(Button, ListenersRunInOrderOncePerClick) {
    UiFixture ui;
    auto* button = ui.Box("Button", {100, 100}, {100, 50})->AddComponent<Button>();
    std::vector<int> calls;
    button->onClick.Subscribe(Callback<>::Closure(nullptr, [&] { calls.push_back(1); }));
    button->onClick.Subscribe(Callback<>::Closure(nullptr, [&] { calls.push_back(2); }));
    ui.Click({100, 100});
    ui.Click({100, 100});
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
}

TEST(Button, ClosedScreenListeningToAButtonIsNotCalled) {
    UiFixture ui;
    auto* button = ui.Box("Button", {100, 100}, {100, 50})->AddComponent<Button>();
    Object* screen = ui.engine.scene().CreateObject("Screen");
    int clicks = 0;
    button->onClick.Subscribe(Callback<>::Closure(screen, [&] { ++clicks; }));
    // The subscription is left in place; destroying the owner is all that silences it.
    ui.engine.scene().Destroy(screen);
    ui.Click({100, 100});
    EXPECT_EQ(clicks, 0);
}

} // namespace
