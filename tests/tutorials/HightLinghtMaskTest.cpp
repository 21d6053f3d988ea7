/*
 * Tests the mesh that dims a rectangle but leaves a hole in it. The first two tests call static
 * helpers with fixed numbers, while the others build a canvas, an overlay and a hole object,
 * change them and read back what the overlay has built. In a mesh with a hole, vertices 0 to 3 are
 * the outer corners and 4 to 7 the inner ones, each set going from lower left through upper left.
 * Without a visible hole the mesh has four vertices.
 */
#include "tutorials/HightLinghtMask.h"

#include "engine/core/Object.h"
#include "support/TestEngine.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using engine::Vector2;

TEST(HoledMesh, IsTheFrameBetweenTheOuterAndTheInnerRectangle) {
    engine::Mesh mesh;
    mesh.AddVertex({9, 9}, engine::Color::White(), {0, 0}); // cleared first
    HightLinghtMask::FillHoledMesh(mesh, {10, 20}, {200, 100}, {30, 40}, {20, 10},
                                   engine::Color{0.5F, 0, 1, 0.7F}, {0.5F, 0.5F});
    // Both rectangles are passed as centre and size. The outer one reaches 100 and 50 from (10,
    // 20), so x runs from -90 to 110 and y from -30 to 70; the inner one reaches 10 and 5 from
    // (30, 40).
    const std::array<Vector2, 8> corners{
        {{-90, -30}, {-90, 70}, {110, 70}, {110, -30}, {20, 35}, {20, 45}, {40, 45}, {40, 35}}};
    ASSERT_EQ(mesh.VertexCount(), corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(mesh.vertices[i], corners[i]) << i;
        EXPECT_EQ(mesh.uvs[i], (Vector2{0.5F, 0.5F})) << i;
        EXPECT_EQ(mesh.colors[i], engine::Color::FromBytes(128, 0, 255, 179)) << "whole 8-bit steps, " << i;
    }
    // Each side of the frame is two triangles between an outer edge and the inner edge beside it:
    // 0, 1, 4 and 4, 1, 5 make the left side. The last pair wraps round to corners 0 and 4.
    EXPECT_EQ(mesh.triangles,
              (std::vector<int>{0, 1, 4, 4, 1, 5, 1, 2, 5, 5, 2, 6, 2, 3, 6, 6, 3, 7, 3, 0, 7, 7, 0, 4}));
}

TEST(HoledMesh, PlacesCloserThanOneHundredThousandthCountAsTheSame) {
    struct Case {
        Vector2 a;
        Vector2 b;
        bool same;
    };
    // The 0.001 case would catch a squared distance compared with 0.00001, since 0.001 squared is
    // only 0.000001.
    for (const Case& c :
         {Case{{0, 0}, {0, 0}, true}, Case{{5, 5}, {5.000009F, 5}, true}, Case{{5, 5}, {5.00002F, 5}, false},
          Case{{0, 0}, {0, 0.001F}, false}, Case{{-3, 4}, {-3, 4}, true}}) {
        EXPECT_EQ(HightLinghtMask::SameVector(c.a, c.b), c.same) << c.b.x << "," << c.b.y;
    }
}

// An overlay of 400 x 300 at the canvas centre with a hole child.
class MaskChanges : public ::testing::Test {
protected:
    MaskChanges() {
        engine::Object* canvas = game.scene().CreateObject("Canvas");
        canvas->EnsureRect().sizeDelta = {1334, 750};
        overlayObject = game.scene().CreateObject("Overlay", canvas);
        overlayObject->EnsureRect().sizeDelta = {400, 300};
        hole = game.scene().CreateObject("Hole", overlayObject);
        hole->EnsureRect().sizeDelta = {40, 30};
        hole->Rect()->anchoredPosition = {50, 60};
        overlay = overlayObject->AddComponent<HightLinghtMask>();
        overlay->mask = engine::Ref<engine::Object>(hole);
        game.Frame();
    }
    // Index 4 exists only while the mesh has a hole, so this must not be called on the plain
    // overlay.
    Vector2 InnerLowerLeft() const { return overlay->CurrentMesh().vertices.at(4); }

    engine::testing::TestEngine game;
    engine::Object* overlayObject = nullptr;
    engine::Object* hole = nullptr;
    HightLinghtMask* overlay = nullptr;
};

TEST_F(MaskChanges, TheHoleFollowsItsObjectFromTheNextFrame) {
    EXPECT_EQ(InnerLowerLeft(), (Vector2{30, 45}));
    EXPECT_EQ(overlay->CurrentMesh().vertices.at(2), (Vector2{200, 150}));
    hole->Rect()->anchoredPosition = {-100, 0};
    game.Frame();
    EXPECT_EQ(InnerLowerLeft(), (Vector2{-120, -15}));
    // The centre stays at (-100, 0), so a size of 10 puts the corner 5 below it on both axes.
    hole->Rect()->sizeDelta = {10, 10};
    game.Frame();
    EXPECT_EQ(InnerLowerLeft(), (Vector2{-105, -5}));
}

// The overlay's stored center must keep its old value too, not just the mesh.
TEST_F(MaskChanges, AMoveBelowTheToleranceRebuildsNothing) {
    hole->Rect()->anchoredPosition = {50.000005F, 60};
    game.Frame();
    EXPECT_EQ(InnerLowerLeft(), (Vector2{30, 45}));
    EXPECT_EQ(overlay->center, (Vector2{50, 60}));
}

TEST_F(MaskChanges, AnInactiveHoleDimsEverythingUntilItIsShownAgain) {
    hole->SetActive(false);
    game.Frame();
    EXPECT_EQ(overlay->CurrentMesh().VertexCount(), 4U) << "the plain overlay";
    EXPECT_FALSE(overlay->maskIsAcitive);
    hole->SetActive(true);
    hole->Rect()->anchoredPosition = {0, 0};
    game.Frame();
    EXPECT_EQ(InnerLowerLeft(), (Vector2{-20, -15}));
}

TEST_F(MaskChanges, TheOverlaysOwnRectangleIsTheOuterOne) {
    overlayObject->Rect()->sizeDelta = {1334, 750};
    game.Frame();
    EXPECT_EQ(overlay->CurrentMesh().vertices.at(0), (Vector2{-667, -375}));
    EXPECT_EQ(overlay->thisSize, (Vector2{1334, 750}));
}

TEST_F(MaskChanges, NoHoleDrawsThePlainImageAndTheRaycastCanBeSwitched) {
    overlay->mask.Reset();
    // No frame is stepped in this test, so hiding and showing the overlay must be enough to drop
    // the hole.
    overlayObject->SetActive(false);
    overlayObject->SetActive(true); // shown again, the overlay draws what it has now
    EXPECT_EQ(overlay->CurrentMesh().VertexCount(), 4U);
    overlay->SetRaycast(false);
    EXPECT_FALSE(overlay->raycastTarget);
    overlay->SetRaycast(true);
    EXPECT_TRUE(overlay->raycastTarget);
}

} // namespace
