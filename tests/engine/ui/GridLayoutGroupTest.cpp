#include "engine/ui/GridLayoutGroup.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

TEST(GridLayoutGroup, FillsRowsOfCellsFromTheTopLeft) {
    struct Case {
        const char* name;
        GridConstraint constraint;
        int count;
        TextAnchor alignment;
        std::vector<Vector2> expectedTopLeft; // of children 0, 1, 2 and 4, from the group's top left
        Vector2 expectedPreferred;
    };
    // Group 350 wide, padding 5 all round, cells 100 x 50, spacing 10 x 4, five children.
    const Case cases[] = {
        {"flexible: three columns fit",
         GridConstraint::Flexible,
         0,
         TextAnchor::UpperLeft,
         {{5, 5}, {115, 5}, {225, 5}, {115, 59}},
         {330, 114}},
        {"two columns",
         GridConstraint::FixedColumnCount,
         2,
         TextAnchor::UpperLeft,
         {{5, 5}, {115, 5}, {5, 59}, {5, 113}},
         {220, 168}},
        {"two rows",
         GridConstraint::FixedRowCount,
         2,
         TextAnchor::UpperLeft,
         {{5, 5}, {115, 5}, {225, 5}, {115, 59}},
         {330, 114}},
        {"two columns centred",
         GridConstraint::FixedColumnCount,
         2,
         TextAnchor::UpperCenter,
         {{70, 5}, {180, 5}, {70, 59}, {70, 113}},
         {220, 168}},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        Object* object = MakeRect(engine.scene(), MakeCanvas(engine.scene()), "Grid", {350, 400});
        std::vector<Object*> children;
        for (int i = 0; i < 5; ++i) {
            children.push_back(MakeRect(engine.scene(), object, "Cell" + std::to_string(i), {1, 1}));
        }
        auto* grid = object->AddComponent<GridLayoutGroup>();
        grid->padding = {5, 5, 5, 5};
        grid->cellSize = {100, 50};
        grid->spacing = {10, 4};
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->childAlignment = c.alignment;
        grid->ApplyLayout();
        const Vector2 groupTopLeft = object->TransformPoint(object->RectMin() + Vector2{0, 400});
        const int checked[] = {0, 1, 2, 4};
        for (std::size_t k = 0; k < 4; ++k) {
            const Object* child = children[static_cast<std::size_t>(checked[k])];
            EXPECT_EQ(child->RectSize(), (Vector2{100, 50}));
            const Vector2 topLeft = child->TransformPoint(child->RectMin() + Vector2{0, 50});
            EXPECT_EQ((Vector2{topLeft.x - groupTopLeft.x, groupTopLeft.y - topLeft.y}), c.expectedTopLeft[k])
                << c.name << " child " << checked[k];
        }
        EXPECT_EQ(grid->PreferredSize(), c.expectedPreferred) << c.name;
    }
}

TEST(GridLayoutGroup, ACountBelowOneMeansOne) {
    TestEngine engine;
    Object* object = MakeRect(engine.scene(), MakeCanvas(engine.scene()), "Grid", {300, 300});
    MakeRect(engine.scene(), object, "A", {1, 1});
    MakeRect(engine.scene(), object, "B", {1, 1});
    auto* grid = object->AddComponent<GridLayoutGroup>();
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 0;
    grid->ApplyLayout();
    EXPECT_EQ(grid->PreferredSize(), (Vector2{100, 200}));
}
