/*
 * Checks the triangle fan that FillEllipse writes into a mesh for an ellipse inscribed in a
 * rectangle. Four segments give corners simple enough to compare vertex by vertex, and a second
 * table covers other segment counts by checking sizes, the ellipse equation and index bounds.
 */
#include "app/widgets/CricleImage.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Vector2;

namespace {

TEST(CricleImage, FourSegmentsMakeARhombusTouchingEachSide) {
    engine::Mesh mesh;
    CricleImage::FillEllipse(mesh, {200, 100}, {0, 0, 1, 1}, engine::Color::White(), 4);
    // Vertex 0 is the centre; the rim follows counter-clockwise from the right. A 200 x 100
    // rectangle has half axes 100 and 50, hence (100, 0), (0, 50), (-100, 0), (0, -50).
    const std::vector<Vector2> corners{{0, 0}, {100, 0}, {0, 50}, {-100, 0}, {0, -50}};
    ASSERT_EQ(mesh.VertexCount(), corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(mesh.vertices[i].x, corners[i].x, 1e-4) << i;
        EXPECT_NEAR(mesh.vertices[i].y, corners[i].y, 1e-4) << i;
    }
    // Each triangle is a rim point, the centre and the next rim point. The last one wraps from 4
    // to 1, which closes the fan without a duplicate rim vertex.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{1, 0, 2, 2, 0, 3, 3, 0, 4, 4, 0, 1}));
    // The texture is mapped as the ellipse inscribed in its rectangle.
    EXPECT_NEAR(mesh.uvs[0].x, 0.5f, 1e-5);
    EXPECT_NEAR(mesh.uvs[1].x, 1, 1e-5);
    EXPECT_NEAR(mesh.uvs[2].y, 1, 1e-5);
    EXPECT_NEAR(mesh.uvs[4].y, 0, 1e-5);
}

TEST(CricleImage, RimPointsLieOnTheInscribedEllipse) {
    const struct {
        int segements;
        std::size_t vertices;
        std::size_t triangles;
    } cases[] = {{30, 31, 30}, {3, 4, 3}, {1, 2, 1}, {0, 1, 0}, {-5, 1, 0}};
    for (const auto& c : cases) {
        engine::Mesh mesh;
        CricleImage::FillEllipse(mesh, {80, 40}, {}, engine::Color::White(), c.segements);
        EXPECT_EQ(mesh.VertexCount(), c.vertices) << c.segements;
        EXPECT_EQ(mesh.triangles.size(), c.triangles * 3) << c.segements;
        // Starts at 1 to skip the centre, which is not on the ellipse.
        for (std::size_t i = 1; i < mesh.VertexCount(); ++i) {
            const Vector2 p = mesh.vertices[i];
            EXPECT_NEAR((p.x / 40) * (p.x / 40) + (p.y / 20) * (p.y / 20), 1, 1e-4);
        }
        for (const int index : mesh.triangles) {
            EXPECT_LT(static_cast<std::size_t>(index), mesh.VertexCount());
        }
    }
}

} // namespace
