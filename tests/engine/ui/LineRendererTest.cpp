/*
 * Checks the mesh built from a line's points, the space those points are in, and input too small
 * or out of range to use. Each test gets a renderer on a 100 x 100 rect inside a canvas, sets its
 * positions and reads the result from BuildMesh or Draw.
 */
#include "engine/ui/LineRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

LineRenderer* MakeLine(TestEngine& engine) {
    return MakeRect(engine.scene(), MakeCanvas(engine.scene()), "Chart", {100, 100})
        ->AddComponent<LineRenderer>();
}

} // namespace

TEST(LineRenderer, StraightSegmentsBecomeQuadsOfTheLineWidth) {
    TestEngine engine;
    LineRenderer* line = MakeLine(engine);
    line->width = 4;
    line->SetPositions({{10, 10}, {110, 10}, {110, 60}});
    const Mesh mesh = line->BuildMesh();
    // Each of the three points gives two vertices, and each of the two segments gives two
    // triangles, hence 12 indices.
    ASSERT_EQ(mesh.VertexCount(), 6u);
    EXPECT_EQ(mesh.triangles.size(), 12u);
    // Even vertices lie left of the direction of travel and odd ones right, each half the width
    // away: 10 + 2 and 10 - 2.
    EXPECT_EQ(mesh.vertices[0], (Vector2{10, 12}));
    EXPECT_EQ(mesh.vertices[1], (Vector2{10, 8}));
    // The corner is mitred: its outer vertex lies at the corner of both edges.
    EXPECT_NEAR(mesh.vertices[3].x, 112, 1e-4);
    EXPECT_NEAR(mesh.vertices[3].y, 8, 1e-4);
    EXPECT_EQ(mesh.vertices[5], (Vector2{112, 60}));
}

TEST(LineRenderer, LocalPointsFollowTheObjectUnlessInWorldSpace) {
    TestEngine engine;
    LineRenderer* line = MakeLine(engine);
    line->SetPositions({{0, 0}, {10, 0}});
    EXPECT_EQ(line->BuildMesh().vertices[0], (Vector2{0, 1}));
    line->useWorldSpace = false;
    // The screen's centre is (667, 375); half of the default width adds the 1 in y.
    EXPECT_EQ(line->BuildMesh().vertices[0], (Vector2{667, 376})) << "the object sits at the screen's centre";
}

TEST(LineRenderer, TooFewDistinctPointsDrawNothingAndBadIndicesAreRefused) {
    TestEngine engine;
    LineRenderer* line = MakeLine(engine);
    const std::vector<std::vector<Vector2>> cases{{}, {{5, 5}}, {{5, 5}, {5, 5}}};
    for (const auto& points : cases) {
        line->SetPositions(points);
        DrawList list;
        line->Draw(list);
        EXPECT_EQ(list.TriangleCount(), 0u) << points.size();
    }
    // The loop leaves two points at (5, 5). Emptying the list first makes both points new, and new
    // points start at (0, 0).
    line->SetPositionCount(0);
    line->SetPositionCount(2);
    line->SetPosition(1, {50, 50});
    // With two points the last index is 1, so 2 is just past the end; it and -1 must leave the
    // list as it is.
    line->SetPosition(2, {99, 99});
    line->SetPosition(-1, {99, 99});
    EXPECT_EQ(line->positions, (std::vector<Vector2>{{0, 0}, {50, 50}}));
    // This point lies exactly on the line, yet a line never takes a hit here.
    EXPECT_FALSE(line->HitTest({25, 25}));
}
