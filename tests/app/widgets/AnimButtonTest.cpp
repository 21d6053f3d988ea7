/*
 * Drives an AnimButton through simulated pointer input and through direct calls, then checks its
 * scale, clicks and tint. Bench builds the button with its child graphics and subscribes a click
 * listener that records the scale at the moment it runs, so one vector shows both how many clicks
 * came and when each was raised relative to the scale reset. The table test makes a new Bench for
 * each row, while the fixture tests inherit one and call its input helpers directly. Where the
 * event route is not the subject, tests call the handlers themselves.
 */
#include "app/widgets/AnimButton.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Callback;
using engine::Color;
using engine::Object;
using engine::PointerEventData;
using engine::Vector2;
using BtnType = AnimButton::AaimBtnType;

namespace {

constexpr Color grey{0.5f, 0.5f, 0.5f, 1};
constexpr Vector2 onButton{200, 200};
constexpr Vector2 offButton{600, 600};

// Event data for tests that call OnPointerDown directly and so skip hit testing. Button 0 is the
// one that operates the widget; the press table uses 1 for the right button, which neither scales
// nor clicks.
PointerEventData Pointer(int button = 0) {
    PointerEventData data;
    data.button = button;
    return data;
}

// A canvas in screen pixels with one button (an image of 100 x 50 centred on `onButton`) that
// has a child image and a child text, driven through the input and event systems.
class Bench : public engine::testing::UiFixture {
public:
    Bench() {
        Object* object = Box("Deal", onButton, {100, 50}, nullptr, false);
        ownImage = object->AddComponent<engine::Image>();
        childImage = engine.scene().CreateObject("Icon", object)->AddComponent<engine::Image>();
        // Taking both child graphics out of hit testing leaves the button's own image as the
        // pointer target, even where a child overlaps it.
        childImage->raycastTarget = false;
        childText = engine.scene().CreateObject("Label", object)->AddComponent<engine::Text>();
        childText->raycastTarget = false;
        button = object->AddComponent<AnimButton>();
        // Storing the scale rather than counting lets a test tell a click raised while still
        // pressed (1.1) from one raised after the reset (1).
        button->onClick().Subscribe(Callback<>::Closure(object, [this] { clicks.push_back(Scale()); }));
        Frame();
    }

    float Scale() const { return button->Owner().LocalScale().x; }

    AnimButton* button = nullptr;
    engine::Image* ownImage = nullptr;
    engine::Image* childImage = nullptr;
    engine::Text* childText = nullptr;
    // The scale each click listener saw when it ran.
    std::vector<float> clicks;
};

class AnimButtonTest : public ::testing::Test, public Bench {};

struct PressCase {
    const char* name;
    BtnType type;
    bool banClickAima;
    bool interactable;
    int pointerButton;
    float whileHeld;
    std::vector<float> clicks;
};

TEST(AnimButton, ScalesWhileHeldAndClicksOnReleaseOverIt) {
    const PressCase cases[] = {
        {"grows", BtnType::Zoom_Big, false, true, 0, 1.1f, {1.1f}},
        {"shrinks", BtnType::Zoom_Small, false, true, 0, 0.9f, {0.9f}},
        {"press scaling banned", BtnType::Zoom_Big, true, true, 0, 1, {1}},
        {"right button", BtnType::Zoom_Big, false, true, 1, 1, {}},
        {"not interactable", BtnType::Zoom_Big, false, false, 0, 1, {}},
    };
    for (const PressCase& c : cases) {
        // A new bench per row starts with no recorded clicks, a scale of 1 and default flags, so
        // no row depends on the one before.
        Bench bench;
        bench.button->aaimBtnType = c.type;
        bench.button->interactable(c.interactable);
        // Set after interactable() because switching interactability can lift this ban, as
        // BecomingNonInteractableOnceAllowsPressScalingAgain shows. The other order could lose the
        // ban in a row that combines both settings.
        bench.button->banClickAima = c.banClickAima;
        bench.Press(onButton, c.pointerButton);
        EXPECT_FLOAT_EQ(bench.Scale(), c.whileHeld) << c.name;
        bench.Release(onButton, c.pointerButton);
        EXPECT_EQ(bench.Scale(), 1) << c.name;
        EXPECT_EQ(bench.clicks, c.clicks) << c.name; // listeners run before the scale returns
    }
}

// The scale follows the pointer leaving, before any release, and the later release counts as a
// click only over the button. Both halves matter: a press can be cancelled by sliding off.
TEST_F(AnimButtonTest, LeavingWhilePressedRestoresTheSizeAndReleasingElsewhereDoesNotClick) {
    Press(onButton);
    EXPECT_FLOAT_EQ(Scale(), 1.1f);
    Move(offButton);
    EXPECT_EQ(Scale(), 1);
    Release(offButton);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(AnimButtonTest, ReleaseScaleIsOneWhateverTheTemplateSet) {
    // The release writes 1 instead of restoring the size found at the press, so a button authored
    // at scale 2 ends at 1 after its first click.
    button->Owner().SetLocalScale({2, 2});
    Press(onButton);
    Release(onButton);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(AnimButtonTest, BecomingNonInteractableOnceAllowsPressScalingAgain) {
    // The ban does not survive a trip through non-interactable: after false and then true, a press
    // scales to 1.1 although nobody reset the flag.
    button->banClickAima = true;
    button->interactable(false);
    button->interactable(true);
    PointerEventData press = Pointer();
    button->OnPointerDown(press);
    EXPECT_FLOAT_EQ(Scale(), 1.1f);
}

TEST_F(AnimButtonTest, DisabledButtonDoesNotScale) {
    button->SetEnabled(false);
    PointerEventData press = Pointer();
    button->OnPointerDown(press);
    // This is the widget's own Press(), not the fixture's Press(position). Both it and the pointer
    // handler have to respect the enabled state.
    button->Press();
    EXPECT_EQ(Scale(), 1);
    button->SetEnabled(true);
    button->Press();
    EXPECT_FLOAT_EQ(Scale(), 1.1f);
}

TEST_F(AnimButtonTest, InvokeOnClickActionRaisesWithoutChecks) {
    // The button is non-interactable here, so a pointer click would be dropped; the direct call
    // still reaches the listener.
    button->interactable(false);
    button->InvokeOnClickAction();
    EXPECT_EQ(clicks.size(), 1U);
}

TEST_F(AnimButtonTest, VisibleButtonTintsItselfAndItsSubtreeGreyOrWhite) {
    // A colour unlike both tints, alpha included, shows that tinting overwrites the whole colour.
    // The red is not remembered either: enabling the button later gives white.
    childImage->color = Color{1, 0, 0, 0.25f};
    button->interactable(false);
    EXPECT_EQ(ownImage->color, grey);
    EXPECT_EQ(childImage->color, grey);
    EXPECT_EQ(childText->color, grey);
    // Black serves as a probe: it survives only if the repeated interactable(false) does no
    // tinting.
    childImage->color = Color::Black();
    button->interactable(false); // no change, no tint
    EXPECT_EQ(childImage->color, Color::Black());
    button->interactable(true);
    EXPECT_EQ(ownImage->color, Color::White());
    EXPECT_EQ(childImage->color, Color::White());
    EXPECT_EQ(childText->color, Color::White());
}

TEST_F(AnimButtonTest, InvisibleHitAreaTintsOnlyTheFirstChildImage) {
    // Zero alpha on the button's own image selects the other tint mode. That image must keep alpha
    // 0, or tinting would make the hit area visible, and the label stays white because only the
    // child image is changed.
    ownImage->color = Color{1, 1, 1, 0};
    button->interactable(false);
    EXPECT_EQ(childImage->color, grey);
    EXPECT_EQ(childText->color, Color::White());
    EXPECT_EQ(ownImage->color.a, 0);
    button->interactable(true);
    EXPECT_EQ(childImage->color, Color::White());
}

TEST_F(AnimButtonTest, ChildrenAddedAfterTheFirstTintAreNotTinted) {
    button->interactable(false);
    // Added after the first tint, which fixed the set of graphics to colour. Code that adds
    // children later has to colour them itself.
    auto* late = engine.scene().CreateObject("Late", &button->Owner())->AddComponent<engine::Image>();
    late->color = Color::Black();
    button->interactable(true);
    EXPECT_EQ(late->color, Color::Black());
}

TEST_F(AnimButtonTest, ClosedScreenListeningToTheButtonIsNotCalled) {
    Object* screen = engine.scene().CreateObject("Screen");
    int calls = 0;
    // The closure is tied to the screen object, so destroying that object silences this listener
    // while the bench's own listener still gets the click.
    button->onClick().Subscribe(Callback<>::Closure(screen, [&] { ++calls; }));
    engine.scene().Destroy(screen);
    Press(onButton);
    Release(onButton);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(clicks.size(), 1U);
}

} // namespace
