/*
 * Checks where a grid layout puts its cells and what size it asks for. Each case builds a group
 * with five small children, sets the constraint, applies the layout directly and compares the
 * children's top-left corners with positions worked out by hand. Further cases use extreme or zero
 * counts, which must not overflow or leave the grid without a column.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;
using namespace engine::testing;

namespace {

struct Grid {
    Object* group;
    std::vector<Object*> children;
    GridLayoutGroup* layout;
};

// A group 350 x 400 with five children, padding 5 all round, cells 100 x 50 and spacing 10 x 4.
Grid MakeGrid(TestEngine& engine) {
    Grid grid{MakeRect(engine.scene(), MakeCanvas(engine.scene()), "Grid", {350, 400}), {}, nullptr};
    for (int i = 0; i < 5; ++i) {
        // Starts at 1 x 1, so a child found at the cell size was resized by the layout.
        grid.children.push_back(MakeRect(engine.scene(), grid.group, "Cell" + std::to_string(i), {1, 1}));
    }
    grid.layout = grid.group->AddComponent<GridLayoutGroup>();
    grid.layout->padding = {5, 5, 5, 5};
    grid.layout->cellSize = {100, 50};
    grid.layout->spacing = {10, 4};
    return grid;
}

// Left and top edges of a child, from the group's top-left corner (x right, y down).
Vector2 TopLeftOf(const Object& child, const Object& group) {
    // RectMin is the lower-left corner; adding the height before the transform gives the
    // upper-left one.
    const Vector2 groupTopLeft = group.TransformPoint(group.RectMin() + Vector2{0, group.RectSize().y});
    const Vector2 topLeft = child.TransformPoint(child.RectMin() + Vector2{0, child.RectSize().y});
    // The y difference is turned round because world y grows upwards while the expected values
    // count down from the top.
    return {topLeft.x - groupTopLeft.x, groupTopLeft.y - topLeft.y};
}

} // namespace

TEST(GridLayoutGroup, FillsRowsOfCellsFromTheTopLeft) {
    // Padding leaves 340 units of width. Three columns need 3 * 100 + 2 * 10 = 320 and four need
    // 430, so the flexible grid has three. Child 4 then sits in column 1 of row 1, at 5 + 110 =
    // 115 and 5 + 54 = 59. Two fixed rows also make three columns, five children over two rows
    // rounded up. Centred, two columns use 210 of 340, and half of the spare 130 plus the padding
    // gives 70.
    struct Case {
        const char* name;
        GridConstraint constraint;
        int count;
        TextAnchor alignment;
        std::vector<Vector2> expectedTopLeft; // of children 0, 1, 2 and 4, from the group's top left
        // Cells, gaps and padding together: three columns and two rows give 320 + 10 = 330 by 104
        // + 10 = 114, two columns and three rows 210 + 10 = 220 by 158 + 10 = 168.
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
        const Grid grid = MakeGrid(engine);
        grid.layout->constraint = c.constraint;
        grid.layout->constraintCount = c.count;
        grid.layout->childAlignment = c.alignment;
        grid.layout->ApplyLayout();
        const int checked[] = {0, 1, 2, 4};
        for (std::size_t k = 0; k < 4; ++k) {
            // Maps the position in the expected list to the child's index; child 3 is not in the
            // list.
            const Object* child = grid.children[static_cast<std::size_t>(checked[k])];
            EXPECT_EQ(child->RectSize(), (Vector2{100, 50}));
            EXPECT_EQ(TopLeftOf(*child, *grid.group), c.expectedTopLeft[k])
                << c.name << " child " << checked[k];
        }
        EXPECT_EQ(grid.layout->PreferredSize(), c.expectedPreferred) << c.name;
    }
}

TEST(GridLayoutGroup, AHugeCountOrColumnRoomDoesNotOverflow) {
    // The largest int, so adding to it or multiplying by it in int arithmetic would overflow.
    // Sizes must follow the five children: one row of five ends at 5 + 4 * 110 = 445 and asks for
    // 550, one column ends at 5 + 4 * 54 = 221 and asks for 276.
    constexpr int huge = std::numeric_limits<int>::max();
    const struct {
        const char* name;
        GridConstraint constraint;
        int count;
        Vector2 cellSize;
        Vector2 lastTopLeft; // of the fifth child
        Vector2 preferred;
    } cases[] = {
        {"columns", GridConstraint::FixedColumnCount, huge, {100, 50}, {445, 5}, {550, 60}},
        {"rows", GridConstraint::FixedRowCount, huge, {100, 50}, {5, 221}, {110, 276}},
        // Room for more columns than an int holds: as many as there are children.
        {"flexible, tiny cells", GridConstraint::Flexible, 0, {1e-9f, 50}, {5, 5}, {10, 60}},
    };
    for (const auto& c : cases) {
        TestEngine engine;
        const Grid grid = MakeGrid(engine);
        grid.layout->constraint = c.constraint;
        grid.layout->constraintCount = c.count;
        grid.layout->cellSize = c.cellSize;
        // The flexible case needs a gap of 0. With gaps of 10, about 35 columns would fill the
        // width and the count would stay far below the int limit.
        grid.layout->spacing = {c.constraint == GridConstraint::Flexible ? 0.0f : 10.0f, 4};
        grid.layout->ApplyLayout();
        EXPECT_EQ(TopLeftOf(*grid.children[4], *grid.group), c.lastTopLeft) << c.name;
        EXPECT_EQ(grid.layout->PreferredSize(), c.preferred) << c.name;
    }
}

TEST(GridLayoutGroup, ACountBelowOneMeansOne) {
    TestEngine engine;
    Object* object = MakeRect(engine.scene(), MakeCanvas(engine.scene()), "Grid", {300, 300});
    MakeRect(engine.scene(), object, "A", {1, 1});
    MakeRect(engine.scene(), object, "B", {1, 1});
    auto* grid = object->AddComponent<GridLayoutGroup>();
    grid->constraint = GridConstraint::FixedColumnCount;
    // Zero columns can't hold a child or divide the children into rows, so it counts as one: two
    // default cells stacked make 100 x 200.
    grid->constraintCount = 0;
    grid->ApplyLayout();
    EXPECT_EQ(grid->PreferredSize(), (Vector2{100, 200}));
}
