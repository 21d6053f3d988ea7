/*
 * Checks that a selectable follows the pointer and its interactable flags, and shows its state by
 * tinting a graphic. The fixture's pointer calls move it through its states, while changed flags
 * are given a frame to take effect. The tint is kept apart from the graphic's own colour, which
 * must stay as set.
 */
#include "engine/ui/Selectable.h"
#include "support/UiFixture.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::UiFixture;

namespace {

TEST(Selectable, TintsItsGraphicForEachStateAndKeepsTheAuthoredColour) {
    UiFixture ui;
    Object* box = ui.Box("Button", {100, 100}, {100, 50});
    auto* graphic = box->GetComponent<Graphic>();
    graphic->color = {1, 0, 0, 1};
    // No target graphic is set, so the tint goes to the graphic on the same object.
    auto* selectable = box->AddComponent<Selectable>();
    using State = Selectable::State;
    struct Step {
        const char* name;
        std::function<void()> act;
        State state;
        Color tint;
    };
    // The expected colours are copied when this table is built, so changing the selectable's
    // colours afterwards would not reach them.
    const Step steps[] = {
        {"idle", [] {}, State::Normal, selectable->normalColor},
        {"hovered",
         [&] {
             ui.Move({100, 100});
         },
         State::Highlighted, selectable->highlightedColor},
        {"pressed",
         [&] {
             ui.Press({100, 100});
         },
         State::Pressed, selectable->pressedColor},
        {"released over it",
         [&] {
             ui.Release({100, 100});
         },
         State::Highlighted, selectable->highlightedColor},
        {"left",
         [&] {
             ui.Move({500, 500});
         },
         State::Normal, selectable->normalColor},
        {"not interactable",
         [&] {
             selectable->interactable = false;
             ui.Frame();
         },
         State::Disabled, selectable->disabledColor},
        {"group not interactable",
         [&] {
             selectable->interactable = true;
             // The selectable's own flag is true again by now, so only the group on the same
             // object can disable it.
             box->AddComponent<CanvasGroup>()->interactable = false;
             ui.Frame();
         },
         State::Disabled, selectable->disabledColor},
    };
    // The steps share one object and build on each other: releasing gives Highlighted and not
    // Normal only because the pointer is still over the box.
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(selectable->CurrentState(), step.state) << step.name;
        EXPECT_EQ(graphic->tint, step.tint) << step.name;
        EXPECT_EQ(graphic->color, (Color{1, 0, 0, 1})) << step.name;
    }
}

TEST(Selectable, TintsItsTargetGraphicRatherThanItsOwn) {
    UiFixture ui;
    Object* box = ui.Box("Slider", {100, 100}, {200, 50});
    Object* handle = ui.Box("Handle", {100, 25}, {20, 50}, box);
    auto* selectable = box->AddComponent<Selectable>();
    // The handle is a child with its own graphic, so the box and the handle can be told apart
    // below.
    selectable->targetGraphic = Ref<Graphic>(handle->GetComponent<Graphic>());
    selectable->interactable = false;
    ui.Frame();
    EXPECT_EQ(handle->GetComponent<Graphic>()->tint, selectable->disabledColor);
    // White is the untouched tint: once a target is set, the selectable leaves the graphic on its
    // own object alone.
    EXPECT_EQ(box->GetComponent<Graphic>()->tint, Color::White());
}

} // namespace
