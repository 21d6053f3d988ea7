/*
 * Drags content larger than its view and checks how far it moves, which normalised position it
 * reports and how it coasts to a stop. The fixture ties the content's top-left corner to the
 * view's and turns inertia off, so that the content stops where a drag leaves it; one test turns
 * inertia back on. World y points up, so dragging up brings the lower part of the content into
 * view and lowers the vertical position from 1 towards 0.
 */
#include "engine/ui/ScrollRect.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::UiFixture;

namespace {

// A 400 x 300 view centred at (400, 300) over a 1200 x 900 content whose top-left corner
// starts at the view's top-left corner.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        Object* view = ui.Box("Scroll", {400, 300}, {400, 300});
        Object* moved = ui.Box("Content", {}, {1200, 900}, view, false);
        RectTransform& rect = *moved->Rect();
        // With the pivot in the top-left corner, the content's world position is that corner,
        // which ContentTopLeft relies on. The joined anchors also make sizeDelta the content's
        // actual size.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = Ref<Object>(moved);
        scroll->inertia = false;
        scroll->onValueChanged.Subscribe(
            Callback<Vector2>::Closure(nullptr, [this](Vector2 p) { positions.push_back(p); }));
    }

    Vector2 ContentTopLeft() const { return scroll->content->WorldPosition(); }

    std::vector<Vector2> positions; // before the engine, which may report to it while closing
    UiFixture ui;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentAlongTheEnabledAxesWithinItsEdges) {
    struct Case {
        const char* name;
        bool horizontal, vertical;
        Vector2 drag;
        Vector2 moved;
    };
    const Case cases[] = {
        {"left and up", true, true, {-200, 100}, {-200, 100}},
        {"past the start", true, true, {150, -50}, {0, 0}},
        {"past the far end", true, true, {-2000, 2000}, {-800, 600}},
        {"vertical only", false, true, {-200, 100}, {0, 100}},
        {"horizontal only", true, false, {-200, 100}, {-200, 0}},
    };
    // The content can travel 1200 - 400 = 800 to the left and 900 - 300 = 600 up, which is where
    // the longest drag stops. At the start it has no room to move right or down.
    for (const Case& c : cases) {
        // Both axes are switched on again and the content is returned to its top-left start, so no
        // case depends on the one before.
        scroll->horizontal = scroll->vertical = true;
        scroll->SetNormalizedPosition({0, 1});
        ui.Frame();
        scroll->horizontal = c.horizontal;
        scroll->vertical = c.vertical;
        const Vector2 start = ContentTopLeft();
        ui.Drag({400, 300}, c.drag);
        const Vector2 moved = ContentTopLeft() - start;
        EXPECT_NEAR(moved.x, c.moved.x, 0.01) << c.name;
        EXPECT_NEAR(moved.y, c.moved.y, 0.01) << c.name;
    }
}

TEST_F(ScrollRectTest, NormalisedPositionRunsFromLeftAndBottomToRightAndTop) {
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-5);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-5) << "showing the top";
    // This is half of the 800 and half of the 600 available, so both positions become 0.5, the
    // vertical one coming down from 1.
    ui.Drag({400, 300}, {-400, 300});
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5, 1e-5);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5, 1e-5);
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back().x, 0.5, 1e-5);

    scroll->SetNormalizedPosition({1, 0});
    // The view's left edge is at 400 - 200 = 200 and its top edge at 300 + 150 = 450; the full
    // travel is added to these.
    EXPECT_NEAR(ContentTopLeft().x, 200 - 800, 0.01);
    EXPECT_NEAR(ContentTopLeft().y, 450 + 600, 0.01);
    scroll->SetHorizontalNormalizedPosition(7);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 1e-5) << "clamped";
}

TEST_F(ScrollRectTest, ReleasedContentCoastsThenComesToRest) {
    scroll->inertia = true;
    scroll->vertical = false;
    ui.Drag({400, 300}, {-100, 0}, 5);
    const float released = ContentTopLeft().x;
    EXPECT_LT(scroll->Velocity().x, 0);
    ui.Frame(600);
    EXPECT_LT(ContentTopLeft().x, released) << "it went on moving";
    // The comparison is exact: the velocity must end at zero and not just become very small, or
    // the content would go on creeping.
    EXPECT_EQ(scroll->Velocity(), Vector2{});
    const float rested = ContentTopLeft().x;
    ui.Frame(10);
    EXPECT_EQ(ContentTopLeft().x, rested);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewStaysOnItsPivotSide) {
    // Now 100 smaller than the view in both directions, so there is nothing to scroll.
    scroll->content->Rect()->sizeDelta = {300, 200};
    ui.Frame();
    const Vector2 start = ContentTopLeft();
    ui.Drag({400, 300}, {-50, -50});
    EXPECT_EQ(ContentTopLeft(), start);
    // With no travel to divide by, the position must still be a plain number, here 0.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-5);
}

} // namespace
