/*
 * Checks who gets a press of the back key: the topmost popup, through a click on its close
 * control, or the screen when no popup is open. TwoPopups builds two popups over a probe that
 * counts what the screen is told, and PressBack sends the key down and up with a frame after each.
 * A closing click only raises a counter here, so a test hides a popup itself to uncover what lies
 * beneath.
 */
#include "app/screens/BackKeyManager.h"
#include "app/screens/BackKeyPopup.h"
#include "engine/ui/Button.h"
#include "support/UiFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

using engine::testing::UiFixture;

namespace {

// Stands for a screen that reads the back key.
class ScreenProbe final : public engine::Component {
public:
    int downs = 0;
    int ups = 0;

protected:
    // Polled once a frame, so a press reported in two frames would count twice; an expected count
    // of 1 also demands that it lasts one frame.
    void Update() override {
        downs += BackKeyManager::ScreenKeyDown() ? 1 : 0;
        ups += BackKeyManager::ScreenKeyUp() ? 1 : 0;
    }
};

// Two popups, one over the other, each with its close control, over a screen.
struct TwoPopups {
    struct Popup {
        engine::Object* root = nullptr;
        engine::Button* close = nullptr;
        int closes = 0;
    };

    TwoPopups() {
        probe = ui.canvas->AddComponent<ScreenProbe>();
        AddPopup(lower, "Lower");
        AddPopup(upper, "Upper");
    }

    void AddPopup(Popup& popup, const std::string& name) {
        popup.root = ui.Box(name, {667, 375}, {600, 400});
        engine::Object* close = ui.Box("Close", {550, 350}, {60, 60}, popup.root);
        popup.close = close->AddComponent<engine::Button>();
        // The closure keeps a reference to the popup, a member of TwoPopups, so the whole struct
        // must stay where it was built.
        popup.close->onClick.Subscribe(engine::Callback<>::Closure(close, [&popup] { ++popup.closes; }));
        popup.root->AddComponent<BackKeyPopup>()->closeButton = engine::Ref<engine::Object>(close);
    }

    void PressBack() {
        ui.input.OnKeyDown(SDLK_ESCAPE);
        ui.Frame();
        // The release comes a frame after the press, so a popup that took the press must also keep
        // this later event from the screen.
        ui.input.OnKeyUp(SDLK_ESCAPE);
        ui.Frame();
    }

    UiFixture ui;
    ScreenProbe* probe = nullptr;
    Popup lower;
    Popup upper;
};

TEST(BackKeyManager, OnlyTheTopmostPopupClosesAndTheScreenNeverSeesThePress) {
    TwoPopups t;
    t.PressBack();
    EXPECT_EQ(t.upper.closes, 1);
    EXPECT_EQ(t.lower.closes, 0);
    EXPECT_EQ(t.probe->downs, 0);
    EXPECT_EQ(t.probe->ups, 0) << "nor the release of the press a popup took";
}

TEST(BackKeyManager, PopupsCloseTopFirstThenTheScreenGetsThePress) {
    TwoPopups t;
    t.PressBack();
    // The click left the popup active; once hidden it no longer takes the key, and the next press
    // goes to the lower one.
    t.upper.root->SetActive(false);
    t.PressBack();
    t.lower.root->SetActive(false);
    t.PressBack();
    EXPECT_EQ(t.upper.closes, 1);
    EXPECT_EQ(t.lower.closes, 1);
    EXPECT_EQ(t.probe->downs, 1);
    EXPECT_EQ(t.probe->ups, 1);
}

// The close control is clicked as the pointer would click it, so one the player could not
// click ignores the key; the popup still takes the press, so the screen beneath stays.
TEST(BackKeyManager, ACloseControlThePointerCannotClickIgnoresTheKey) {
    const struct {
        const char* name;
        void (*change)(TwoPopups&);
    } cases[] = {
        {"not interactable", [](TwoPopups& t) { t.upper.close->interactable = false; }},
        {"hidden", [](TwoPopups& t) { t.upper.close->Owner().SetActive(false); }},
        {"covered",
         [](TwoPopups& t) {
             // Made last and larger than the popups, it lies over the close control.
             t.ui.Box("Overlay", {667, 375}, {1334, 750});
         }},
    };
    for (const auto& c : cases) {
        TwoPopups test;
        c.change(test);
        test.PressBack();
        EXPECT_EQ(test.upper.closes, 0) << c.name;
        EXPECT_EQ(test.lower.closes, 0) << c.name;
        EXPECT_EQ(test.probe->downs, 0) << c.name;
    }
}

TEST(BackKeyManager, WithNoPopupTheScreenGetsThePress) {
    UiFixture ui;
    auto* probe = ui.canvas->AddComponent<ScreenProbe>();
    ui.input.OnKeyDown(SDLK_ESCAPE);
    ui.Frame();
    ui.input.OnKeyUp(SDLK_ESCAPE);
    ui.Frame();
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->ups, 1);
}

} // namespace
