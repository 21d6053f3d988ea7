/*
 * Checks a vertical scroller with elastic edges whose children scale by their place in the view.
 * The fixture builds a view, its content and eight rows, then lets a frame run so the list has its
 * children. Drag steps go in through OtherMoveVert, or through real pointer events, and
 * StopOtherMove hands control to the list. From then on each frame either brings the content back
 * to an edge or slows it down until IsMovingBySelf turns false.
 */
#include "app/widgets/FixPointSroll.h"

#include "engine/core/Object.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Vector2;
using engine::testing::UiFixture;

namespace {

// A view 200 x 300 whose content holds eight rows of 60, the first row's top on the view's top.
class FixPointSrollTest : public ::testing::Test {
protected:
    FixPointSrollTest() {
        view = ui.Box("View", {667, 375}, {200, 300});
        content = ui.Box("Content", {0, 0}, {200, 480}, view, false);
        // With both anchors in the middle, local y is measured from the centre: the view spans
        // -150 to 150, and the first row at 120 with half height 30 touches the top.
        content->Rect()->anchorMin = content->Rect()->anchorMax = {0.5f, 0.5f};
        for (int i = 0; i < 8; ++i) {
            engine::Object* row =
                ui.Box("Row" + std::to_string(i), {0, 120.0f - 60.0f * i}, {200, 60}, content);
            row->Rect()->anchorMin = row->Rect()->anchorMax = {0.5f, 0.5f};
        }
        list = view->AddComponent<FixPointSroll>();
        list->childParent = engine::Ref<engine::Object>(content);
        // The horizontal axis is the place in the view, 0 at the bottom and 1 at the top, so rows
        // are full size in the middle and half size at both edges.
        list->scaleCurve = engine::AnimationCurve({{0, 0.5f}, {0.5f, 1}, {1, 0.5f}});
        ui.Frame();
    }
    // Adds half of the 60-unit row height to get the top edge; 150 means resting exactly on the
    // view's top.
    float FirstTop() const { return list->ChildLocalPos(0).y + 30; }

    UiFixture ui;
    engine::Object* view = nullptr;
    engine::Object* content = nullptr;
    FixPointSroll* list = nullptr;
};

TEST_F(FixPointSrollTest, DragPastTheTopEdgeGivesLessAndReleaseReturnsOntoTheEdge) {
    ASSERT_EQ(list->childCount(), 8);
    EXPECT_FLOAT_EQ(FirstTop(), 150);
    std::vector<float> steps;
    for (int i = 0; i < 6; ++i) {
        const float before = FirstTop();
        // The list starts on its top edge, so each downward step widens a gap there and meets more
        // resistance than the last.
        list->OtherMoveVert({0, -20});
        steps.push_back(before - FirstTop());
    }
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_LT(steps[i], steps[i - 1]) << "each drag step past the edge moves the content less";
    }
    list->StopOtherMove();
    ui.Frame(120);
    EXPECT_FALSE(list->IsMovingBySelf());
    EXPECT_NEAR(FirstTop(), 150, 1e-3);
}

TEST_F(FixPointSrollTest, ReleaseWithinTheEdgesHalvesTheSpeedEachFrameUntilItRests) {
    // Shifting the content up by 60 hides the first row's top (210) and leaves the last row's
    // bottom (-270) below the view. With both edges covered, nothing pulls the content back and
    // only the slowdown is seen.
    content->SetLocalPosition({0, 60});
    list->OtherMoveVert({0, 4});
    list->StopOtherMove();
    std::vector<float> speeds;
    // A speed of 4 halved nine times is about 0.008, under the 0.01 limit checked below, so twelve
    // frames are enough for it to stop.
    for (int frame = 0; frame < 12 && list->IsMovingBySelf(); ++frame) {
        ui.Frame();
        speeds.push_back(list->speed().y);
    }
    ASSERT_GE(speeds.size(), 8u);
    // Stops at a zero speed, because the final value may be set to rest instead of being half of
    // the one before.
    for (std::size_t i = 0; i + 1 < speeds.size() && speeds[i + 1] != 0; ++i) {
        EXPECT_FLOAT_EQ(speeds[i + 1], speeds[i] * 0.5f);
    }
    EXPECT_FALSE(list->IsMovingBySelf());
    EXPECT_LT(std::abs(speeds.back()), 0.01f + 1e-6f);
}

TEST_F(FixPointSrollTest, ChildrenScaleByTheirPlaceInTheView) {
    const struct {
        float y;
        float viewHeight;
        // The fraction is y / height + 0.5, limited to 0..1: -75 / 300 + 0.5 = 0.25, while 400
        // would give 1.83 and becomes 1. A view without height yields the middle, 0.5, instead of
        // dividing by zero.
        float fraction;
    } cases[] = {{0, 300, 0.5f}, {150, 300, 1},     {-150, 300, 0},
                 {400, 300, 1},  {-75, 300, 0.25f}, {10, 0, 0.5f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(FixPointSroll::ViewFraction(c.y, c.viewHeight), c.fraction)
            << c.y << " in " << c.viewHeight;
    }
    // Row 2 sits at the centre (y 0): full size; row 0 at 120 of 150 above it is smaller.
    EXPECT_NEAR(content->Child(2)->LocalScale().x, 1, 1e-4);
    // (120 + 150) / 300 = 0.9 of the way up, where the curve has fallen from 1 to 0.6.
    EXPECT_NEAR(content->Child(0)->LocalScale().x, 0.6f, 1e-4);
    EXPECT_NEAR(content->Child(7)->LocalScale().y, 0.5f, 1e-4) << "below the view clamps to the bottom";
}

TEST_F(FixPointSrollTest, DragEventsOfThePointerMoveTheContent) {
    engine::Object* row = content->Child(3);
    const float before = row->WorldPosition().y;
    ui.Drag(row->WorldPosition(), {0, 40}, 4);
    ui.Frame(60);
    // Only half of the 40-unit drag is demanded, leaving room for movement that is not passed on
    // one to one.
    EXPECT_GT(row->WorldPosition().y, before + 20) << "the content went up";
    EXPECT_FALSE(list->IsMovingBySelf());
}

TEST_F(FixPointSrollTest, DestroyedChildLeavesTheList) {
    ui.engine.scene().Destroy(content->Child(7));
    ui.Frame();
    EXPECT_EQ(list->childCount(), 7);
    // After the removal, index 7 is past the end and reads as a zero vector. A row can sit at zero
    // too, so check childCount to tell the two apart.
    EXPECT_EQ(list->ChildLocalPos(7), Vector2{});
}

} // namespace
