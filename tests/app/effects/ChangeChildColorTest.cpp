/*
 * Checks that a change of a selectable's own interactable flag gives its child images and texts
 * the normal or disabled colour, while the image beside the selectable keeps its own. Bench builds
 * the object tree and runs one frame, so the component has already seen its first state when a
 * test begins. A test then changes the flag or the tree, steps a frame and reads the colours.
 */
#include "app/effects/ChangeChildColor.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Object;
using engine::testing::TestEngine;

namespace {

// Both differ from white, the colour the graphics start with, so an untouched graphic can be told
// from a tinted one.
constexpr Color normal{0.9f, 0.8f, 0.7f, 1};
constexpr Color disabled{0.3f, 0.3f, 0.3f, 0.5f};

// A selectable with an image of its own, a child image, a child text and a hidden child image.
class Bench {
public:
    explicit Bench(bool includeInactive = false, bool startInteractable = true) {
        ownImage = button->AddComponent<engine::Image>();
        selectable = button->AddComponent<engine::Selectable>();
        selectable->normalColor = normal;
        selectable->disabledColor = disabled;
        selectable->interactable = startInteractable;
        childImage = engine.scene().CreateObject("Icon", button)->AddComponent<engine::Image>();
        childText = engine.scene().CreateObject("Label", button)->AddComponent<engine::Text>();
        Object* hidden = engine.scene().CreateObject("Hidden", button);
        hiddenImage = hidden->AddComponent<engine::Image>();
        hidden->SetActive(false);
        // The option is set before the first frame runs, as is the selectable's flag above.
        button->AddComponent<ChangeChildColor>()->isCantainNoAcitiveChild = includeInactive;
        Frame();
    }
    void Frame() { engine->Step(0.25); }

    // Must stay ahead of button, whose initializer creates its object in this engine's scene.
    TestEngine engine;
    Object* button = engine.scene().CreateObject("Button");
    engine::Selectable* selectable = nullptr;
    engine::Image* ownImage = nullptr;
    engine::Image* childImage = nullptr;
    engine::Text* childText = nullptr;
    engine::Image* hiddenImage = nullptr;
};

TEST(ChangeChildColor, TintsChildrenButNotItselfWhenTheFlagChanges) {
    for (const bool includeInactive : {false, true}) {
        Bench bench(includeInactive);
        bench.selectable->interactable = false;
        bench.Frame();
        EXPECT_EQ(bench.childImage->color, disabled);
        EXPECT_EQ(bench.childText->color, disabled);
        EXPECT_EQ(bench.ownImage->color, Color::White());
        // The inactive child is tinted only when the component was told to include inactive
        // children.
        EXPECT_EQ(bench.hiddenImage->color, includeInactive ? disabled : Color::White());
        bench.selectable->interactable = true;
        bench.Frame();
        EXPECT_EQ(bench.childImage->color, normal);
        EXPECT_EQ(bench.childText->color, normal);
    }
}

TEST(ChangeChildColor, FirstStateSeenIsNotApplied) {
    // Starts non-interactable; that first state is taken as the baseline, so the children stay
    // white instead of turning to the disabled colour.
    Bench bench(false, false);
    bench.Frame();
    EXPECT_EQ(bench.childImage->color, Color::White());
    EXPECT_EQ(bench.childText->color, Color::White());
}

TEST(ChangeChildColor, FollowsTheOwnFlagNotTheEnclosingGroup) {
    Bench bench;
    // The group blocks interaction, but the selectable's own flag stays true, so there is no
    // change to react to.
    bench.button->AddComponent<engine::CanvasGroup>()->interactable = false;
    bench.Frame();
    EXPECT_EQ(bench.childImage->color, Color::White());
}

TEST(ChangeChildColor, ChildDestroyedAfterCollectionIsSkipped) {
    Bench bench;
    // Destroys the child object with its image, so childImage must not be read from here on. The
    // frame after it runs before the flag changes, and the text must still be tinted later.
    bench.engine.scene().Destroy(&bench.childImage->Owner());
    bench.Frame();
    bench.selectable->interactable = false;
    bench.Frame();
    EXPECT_EQ(bench.childText->color, disabled);
}

} // namespace
