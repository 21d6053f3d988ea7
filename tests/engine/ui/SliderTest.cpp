/*
 * Drives a horizontal slider with simulated presses, moves and releases, then compares its value,
 * its handle position and the changes it reported. The fixture builds the slider's object tree by
 * hand and subscribes to its changes, so a test only sends pointer input through the shared UI
 * fixture or sets the value directly. Positions are in pixels, and value 0 to 1 spans x 200 to 600
 * unless a test sets another range.
 */
#include "engine/ui/Slider.h"
#include "support/UiFixture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using engine::testing::UiFixture;

namespace {

// A 400 px slider centred at (400, 300): its track runs from x 200 to x 600.
class SliderTest : public ::testing::Test {
protected:
    SliderTest() {
        Object* root = ui.Box("Slider", {400, 300}, {400, 40}, nullptr, false);
        ui.Box("Background", {200, 20}, {400, 20}, root);
        Object* fillArea = Stretched("FillArea", root);
        Object* fill = Stretched("Fill", fillArea);
        Object* handleArea = Stretched("HandleSlideArea", root);
        Object* handle = ui.Box("Handle", {0, 20}, {30, 50}, handleArea);
        slider = root->AddComponent<Slider>();
        slider->fillRect = Ref<Object>(fill);
        slider->handleRect = Ref<Object>(handle);
        // The starting value is set before subscribing, so the list of changes holds only what the
        // test itself causes.
        slider->SetValue(0);
        slider->onValueChanged.Subscribe(
            Callback<float>::Closure(nullptr, [this](float v) { changes.push_back(v); }));
    }

    // Anchors from 0 to 1 with no size of its own make the rectangle follow its parent, which lets
    // the slider size the fill by moving one anchor.
    Object* Stretched(const std::string& name, Object* parent) {
        Object* object = ui.Box(name, {}, {}, parent, false);
        RectTransform& rect = *object->Rect();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        return object;
    }

    float HandleX() const { return slider->handleRect->WorldPosition().x; }

    std::vector<float> changes; // before the engine, which may report to it while closing
    UiFixture ui;
    Slider* slider = nullptr;
};

TEST_F(SliderTest, PressOnTheTrackSetsTheValueUnderThePointer) {
    // 100 px into the 400 px track gives 100 / 400 = 0.25.
    ui.Click({300, 300});
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(HandleX(), 300);
    EXPECT_FLOAT_EQ(slider->fillRect->Rect()->anchorMax.x, 0.25f);
    EXPECT_EQ(changes, std::vector<float>{0.25f});
}

TEST_F(SliderTest, DragFollowsThePointerFromTheFirstMoveAndStopsAtTheEnds) {
    ui.Press({200, 300});
    ui.Move({204, 300});
    EXPECT_NEAR(slider->Value(), 0.01f, 1e-5) << "no drag threshold for a slider";
    ui.Move({500, 300});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-5);
    ui.Move({900, 300});
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    ui.Release({900, 300});
    EXPECT_FLOAT_EQ(HandleX(), 600);
}

TEST_F(SliderTest, PressOnTheHandleKeepsItsOffset) {
    slider->SetValue(0.5f);
    // The press lies within the 30 px wide handle, so the value stays and the 10 px offset is
    // kept: at 510 the centre goes to 500, and 300 / 400 = 0.75.
    ui.Press({410, 300}); // 10 px right of the handle's centre
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    ui.Move({510, 300});
    ui.Release({510, 300});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-5);
}

TEST_F(SliderTest, RangeAndWholeNumbersShapeTheValue) {
    struct Case {
        float min, max;
        bool whole;
        float pointerX;
        float value;
    };
    // Whole numbers round to the nearest: 130 / 400 of 4 is 1.3, giving 1, and 160 / 400 of 4 is
    // 1.6, giving 2. An empty range yields its single value.
    const Case cases[] = {
        {0, 1, false, 300, 0.25f}, {10, 20, false, 300, 12.5f}, {0, 4, true, 330, 1},
        {0, 4, true, 360, 2},      {5, 5, false, 400, 5},
    };
    for (const Case& c : cases) {
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        slider->SetValueWithoutNotify(c.min); // the handle waits at the left end
        ui.Click({c.pointerX, 300});
        EXPECT_FLOAT_EQ(slider->Value(), c.value) << c.min << ".." << c.max << " at " << c.pointerX;
    }
}

TEST_F(SliderTest, ValuesAreClampedAndNonNumbersIgnored) {
    slider->SetValue(3);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    slider->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    slider->SetValueWithoutNotify(0.5f);
    // Only the clamped 1 is reported; the non-number and the silent set add nothing.
    EXPECT_EQ(changes, std::vector<float>{1});
}

TEST_F(SliderTest, NonInteractableSliderIgnoresThePointer) {
    slider->interactable = false;
    ui.Drag({300, 300}, {100, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    EXPECT_TRUE(changes.empty());
}

} // namespace
