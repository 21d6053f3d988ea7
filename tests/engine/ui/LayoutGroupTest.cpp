/*
 * Checks where row and column layout groups put their children, against positions worked out by
 * hand. MakeLine builds a canvas, a group and children of the given sizes, and adds the layout
 * component last. A test then sets the component's fields and either calls ApplyLayout itself or
 * runs frames that must do the layout. TopLeftOf turns the result into offsets from the group's
 * top-left corner, so the expected values do not depend on pivots or on where the group sits on
 * the screen.
 */
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

// Left and top edges of a child, measured from the group's top-left corner (x right, y down).
Vector2 TopLeftOf(const Object& child, const Object& group) {
    // The rect's minimum is its lower-left corner with y up, so adding the height gives the
    // top-left one. The y difference below is taken the other way round to make down positive.
    const Vector2 groupTopLeft = group.TransformPoint(group.RectMin() + Vector2{0, group.RectSize().y});
    const Vector2 childTopLeft = child.TransformPoint(child.RectMin() + Vector2{0, child.RectSize().y});
    return {childTopLeft.x - groupTopLeft.x, groupTopLeft.y - childTopLeft.y};
}

struct Row {
    Object* group;
    std::vector<Object*> children;
};

// The component keeps its default settings here, so a test has to set whatever its expected values
// rely on before the layout runs.
template <class Group> Row MakeLine(TestEngine& engine, Vector2 groupSize, std::vector<Vector2> sizes) {
    Row row{MakeRect(engine.scene(), MakeCanvas(engine.scene()), "Group", groupSize), {}};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        row.children.push_back(MakeRect(engine.scene(), row.group, "Child" + std::to_string(i), sizes[i]));
    }
    row.group->AddComponent<Group>();
    return row;
}

} // namespace

TEST(LayoutGroup, RowPlacesChildrenByAlignmentSpacingPaddingAndExpansion) {
    struct Case {
        const char* name;
        TextAnchor alignment;
        bool expand;
        bool control;
        std::vector<Vector2> expectedTopLeft;
        std::vector<float> expectedWidth;
    };
    // Group 300 x 100, padding 10 left, 20 right, 5 top, 15 bottom, spacing 10, children 50 and 70 wide.
    const Case cases[] = {
        {"packed left", TextAnchor::UpperLeft, false, false, {{10, 5}, {70, 5}}, {50, 70}},
        {"packed centre", TextAnchor::MiddleCenter, false, false, {{80, 25}, {140, 20}}, {50, 70}},
        {"packed right", TextAnchor::LowerRight, false, false, {{150, 45}, {210, 35}}, {50, 70}},
        {"spread", TextAnchor::UpperLeft, true, false, {{10, 5}, {140, 5}}, {50, 70}},
        {"spread, centred in slots", TextAnchor::UpperCenter, true, false, {{45, 5}, {175, 5}}, {50, 70}},
        {"stretched", TextAnchor::UpperLeft, true, true, {{10, 5}, {140, 5}}, {120, 140}},
    };
    // The padding leaves 270 x 80. The children and the gap take 50 + 10 + 70 = 130, so 140 is
    // left over: centring starts the row at 10 + 70 = 80, right alignment at 150. Expansion gives
    // each child half of the rest, making slots of 120 and 140 that start at 10 and 140; centring
    // in them adds 35. Vertically, the 40 high child sits at 5 + (80 - 40) / 2 = 25 when centred
    // and at 85 - 40 = 45 when at the bottom.
    for (const Case& c : cases) {
        // A new engine for each case keeps positions and sizes from the previous case out of this
        // one.
        TestEngine engine;
        Row row = MakeLine<HorizontalLayoutGroup>(engine, {300, 100}, {{50, 40}, {70, 50}});
        auto* group = row.group->GetComponent<HorizontalLayoutGroup>();
        group->padding = {10, 20, 5, 15};
        group->spacing = 10;
        group->childAlignment = c.alignment;
        group->childForceExpandWidth = group->childForceExpandHeight = c.expand;
        group->childControlWidth = c.control;
        group->ApplyLayout();
        for (std::size_t i = 0; i < row.children.size(); ++i) {
            const Vector2 at = TopLeftOf(*row.children[i], *row.group);
            EXPECT_NEAR(at.x, c.expectedTopLeft[i].x, 1e-3) << c.name << " child " << i;
            EXPECT_NEAR(at.y, c.expectedTopLeft[i].y, 1e-3) << c.name << " child " << i;
            EXPECT_FLOAT_EQ(row.children[i]->RectSize().x, c.expectedWidth[i]) << c.name;
        }
    }
}

TEST(LayoutGroup, ColumnStacksDownwardsAndSkipsInactiveChildren) {
    TestEngine engine;
    Row column = MakeLine<VerticalLayoutGroup>(engine, {100, 300}, {{100, 40}, {100, 60}, {100, 30}});
    auto* group = column.group->GetComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    group->childControlWidth = true;
    group->spacing = 5;
    column.children[1]->SetActive(false);
    group->ApplyLayout();
    EXPECT_EQ(TopLeftOf(*column.children[0], *column.group), (Vector2{0, 0}));
    // The inactive child takes neither height nor spacing: the third one starts at 40 + 5 = 45.
    EXPECT_EQ(TopLeftOf(*column.children[2], *column.group), (Vector2{0, 45}));
    // The height is 40 + 5 + 30, again without the inactive child, and the width is that of the
    // widest child.
    EXPECT_EQ(group->PreferredSize(), (Vector2{100, 75}));
}

TEST(LayoutGroup, RunsEveryFrameBeforeDrawingWithoutBeingAsked) {
    TestEngine engine;
    engine->AddSystem<RenderSystem>(*engine);
    Row row = MakeLine<HorizontalLayoutGroup>(engine, {300, 100}, {{50, 40}});
    row.group->GetComponent<HorizontalLayoutGroup>()->childForceExpandWidth = false;
    // Moved far off on purpose: only a layout pass can bring the child back to (0, 0). This test
    // never calls ApplyLayout, so the frame has to do it.
    row.children[0]->Rect()->anchoredPosition = {500, 500};
    engine.Frame();
    EXPECT_EQ(TopLeftOf(*row.children[0], *row.group), (Vector2{0, 0}));
    Object* added = MakeRect(engine.scene(), row.group, "Added", {20, 20});
    engine.Frame();
    // The new child follows the 50 wide first one directly, as the spacing is left at its default.
    EXPECT_EQ(TopLeftOf(*added, *row.group), (Vector2{50, 0}));
}
