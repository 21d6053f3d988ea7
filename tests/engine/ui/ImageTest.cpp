/*
 * Checks the meshes an image builds for its simple, sliced and filled types, and how they are
 * drawn. Most tests make an image of a given size and pivot, set its fields and read CurrentMesh,
 * which rebuilds when something it depends on has changed. Two helpers reduce a mesh to its
 * covered area and its bounds, so cases can state shapes without listing vertices. The later tests
 * cover colour and alpha in the draw list, native size and hit testing.
 */
#include "engine/ui/Image.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace engine;
using namespace engine::testing;

namespace {

// The area the mesh's triangles cover, in local units.
float MeshArea(const Mesh& mesh) {
    // Sums half the absolute cross product of two sides per triangle, so winding doesn't matter.
    // Overlapping triangles count twice, which makes an overlap show up as too much area.
    float area = 0;
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const Vector2 a = mesh.vertices[mesh.triangles[t]];
        const Vector2 b = mesh.vertices[mesh.triangles[t + 1]];
        const Vector2 c = mesh.vertices[mesh.triangles[t + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

FloatRect Bounds(const Mesh& mesh) {
    // Needs at least one vertex, so an empty mesh has to be checked by its vertex count instead.
    Vector2 low = mesh.vertices.front();
    Vector2 high = low;
    for (const Vector2& v : mesh.vertices) {
        low = {std::min(low.x, v.x), std::min(low.y, v.y)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y)};
    }
    return FloatRect::FromCorners(low, high);
}

class ImageTest : public ::testing::Test {
protected:
    // Makes a new canvas per call, so one test can create several images. Mesh coordinates are
    // relative to the pivot; with {0, 0} they start at the lower-left corner.
    Image* MakeImage(Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        Object* object = MakeRect(engine.scene(), MakeCanvas(engine.scene()), "Image", size);
        object->Rect()->pivot = pivot;
        return object->AddComponent<Image>();
    }
    TestEngine engine;
};

// Counts its mesh builds and draws a triangle instead of the quad.
class TriangleImage final : public Image {
public:
    // Mutable because OnPopulateMesh is const and still has to count.
    mutable int builds = 0;

protected:
    void OnPopulateMesh(Mesh& mesh) const override {
        ++builds;
        mesh.AddVertex({0, 0}, color, {});
        mesh.AddVertex({0, 10}, color, {});
        mesh.AddVertex({10, 0}, color, {});
        mesh.AddTriangle(0, 1, 2);
    }
};

} // namespace

TEST_F(ImageTest, SimpleImageCoversItsRectangleAroundThePivot) {
    Image* image = MakeImage({100, 40}, {0, 1});
    image->sprite = MakeSprite(10, 10, {255, 255, 255, 255});
    const Mesh& mesh = image->CurrentMesh();
    EXPECT_EQ(mesh.VertexCount(), 4u);
    // A pivot at the top left puts the rectangle to the right of and below the origin: x from 0 to
    // 100, y from -40 to 0.
    EXPECT_EQ(Bounds(mesh), (FloatRect{0, -40, 100, 40}));
    EXPECT_EQ(mesh.uvs[2], (Vector2{1, 1}));
}

TEST_F(ImageTest, PreserveAspectShrinksToTheSpriteAndSplitsTheRestByThePivot) {
    struct Case {
        Vector2 rect;
        Vector2 pivot;
        FloatRect expected;
    };
    // The 10 x 20 sprite grows by the smaller ratio: 5 in a 100 x 100 rectangle, giving 50 x 100,
    // and 4 in 40 x 200, giving 40 x 80. The pivot decides where the unused part goes, so at pivot
    // height 1 the image hangs from the top, from -80 to 0.
    const Case cases[] = {
        {{100, 100}, {0.5f, 0.5f}, {-25, -50, 50, 100}}, // a sprite twice as tall as wide
        {{100, 100}, {0, 0}, {0, 0, 50, 100}},
        {{40, 200}, {0.5f, 0.5f}, {-20, -40, 40, 80}},
        {{40, 200}, {0.5f, 1}, {-20, -80, 40, 80}},
    };
    for (const Case& c : cases) {
        Image* image = MakeImage(c.rect, c.pivot);
        image->sprite = MakeSprite(10, 20, {255, 255, 255, 255});
        image->preserveAspect = true;
        EXPECT_EQ(Bounds(image->CurrentMesh()), c.expected) << c.rect.x << "x" << c.rect.y;
    }
}

TEST_F(ImageTest, SlicedImageKeepsItsBordersAndShrinksThemWhenTooSmall) {
    auto sprite = MakeSprite(40, 40, {255, 255, 255, 255});
    sprite->border = {10, 5, 10, 5};
    struct Case {
        Vector2 rect;
        float innerLeft;   // x of the second column of vertices, from the left edge
        float innerBottom; // y of the second row, from the bottom edge
    };
    // The side borders need 10 + 10 units. A rectangle 10 wide has half of that, so both shrink to
    // 5; one 5 high likewise shrinks its two borders of 5 to 2.5.
    const Case cases[] = {{{200, 100}, 10, 5}, {{10, 100}, 5, 5}, {{200, 5}, 10, 2.5f}};
    for (const Case& c : cases) {
        Image* image = MakeImage(c.rect, {0, 0});
        image->sprite = sprite;
        image->type = ImageType::Sliced;
        const Mesh& mesh = image->CurrentMesh();
        // Four columns by four rows of vertices, numbered along the rows, so 1 is the next column
        // and 4 the next row. They bound nine quads of two triangles.
        ASSERT_EQ(mesh.VertexCount(), 16u);
        EXPECT_EQ(mesh.triangles.size(), 9u * 6);
        EXPECT_FLOAT_EQ(mesh.vertices[1].x, c.innerLeft);
        EXPECT_FLOAT_EQ(mesh.vertices[4].y, c.innerBottom);
        // The texture side is still cut at the border's pixels, 10 / 40 and 5 / 40, even where the
        // border on screen has shrunk.
        EXPECT_FLOAT_EQ(mesh.uvs[1].x, 0.25f);
        EXPECT_FLOAT_EQ(mesh.uvs[4].y, 0.125f);
        EXPECT_NEAR(MeshArea(mesh), c.rect.x * c.rect.y, 0.01f);
    }
    Image* plain = MakeImage({50, 50});
    plain->sprite = MakeSprite(40, 40, {255, 255, 255, 255});
    plain->type = ImageType::Sliced;
    EXPECT_EQ(plain->CurrentMesh().VertexCount(), 4u) << "no border: drawn simple";
}

TEST_F(ImageTest, FilledImageCoversItsFillAmount) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        float expectedArea;
        FloatRect expectedBounds;
    };
    // The full area is 200 * 40 = 8000, and a fill covers its share of that. The radial sweep
    // follows the rectangle's proportions and not true angles: an eighth from the bottom ends at
    // the corner and covers 100 * 20 / 2 = 1000, where a true 45 degrees would cover 20 * 20 / 2 =
    // 200.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, 2000, {0, 0, 50, 40}},
        {FillMethod::Horizontal, 1, 0.25f, 2000, {150, 0, 50, 40}},
        {FillMethod::Vertical, 0, 0.5f, 4000, {0, 0, 200, 20}},
        {FillMethod::Vertical, 1, 0.5f, 4000, {0, 20, 200, 20}},
        {FillMethod::Radial360, 0, 0.25f, 2000, {0, 0, 100, 20}}, // clockwise from the bottom: the lower left
        {FillMethod::Radial360, 2, 0.5f, 4000, {100, 0, 100, 40}}, // clockwise from the top: the right half
        {FillMethod::Radial360, 1, 1, 8000, {0, 0, 200, 40}},
        {FillMethod::Radial360, 0, 0.125f, 1000, {0, 0, 100, 20}}, // an eighth reaches the corner
        {FillMethod::Radial360, 3, 0.625f, 5000, {}},
    };
    for (const Case& c : cases) {
        Image* image = MakeImage({200, 40}, {0, 0});
        image->sprite = MakeSprite(8, 8, {255, 255, 255, 255});
        image->type = ImageType::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        const Mesh& mesh = image->CurrentMesh();
        EXPECT_NEAR(MeshArea(mesh), c.expectedArea, 1) << static_cast<int>(c.method) << " " << c.amount;
        // An empty rectangle in the table means that the row checks the area alone.
        if (!c.expectedBounds.IsEmpty()) {
            const FloatRect bounds = Bounds(mesh);
            EXPECT_NEAR(bounds.x, c.expectedBounds.x, 1e-3);
            EXPECT_NEAR(bounds.width, c.expectedBounds.width, 1e-3);
            EXPECT_NEAR(bounds.height, c.expectedBounds.height, 1e-3);
        }
        for (const Vector2& uv : mesh.uvs) {
            EXPECT_GE(uv.x, 0);
            EXPECT_LE(uv.x, 1);
        }
    }
    Image* empty = MakeImage({200, 40});
    empty->type = ImageType::Filled;
    empty->fillAmount = 0;
    // Nothing filled means no vertices at all, not a quad of zero width.
    EXPECT_EQ(empty->CurrentMesh().VertexCount(), 0u);
}

TEST_F(ImageTest, DerivedImageReplacesTheMeshAndRebuildsOnlyOnChange) {
    Object* object = MakeRect(engine.scene(), MakeCanvas(engine.scene()), "Circle", {50, 50});
    auto* image = object->AddComponent<TriangleImage>();
    EXPECT_EQ(image->CurrentMesh().VertexCount(), 3u);
    image->CurrentMesh();
    EXPECT_EQ(image->builds, 1);
    // Colour and size are assigned without telling the image, so CurrentMesh has to notice the
    // change itself. With the first build, the colour, the size and the explicit SetVerticesDirty
    // make four.
    image->color = {1, 0, 0, 1};
    image->CurrentMesh();
    object->Rect()->sizeDelta = {60, 50};
    image->CurrentMesh();
    image->SetVerticesDirty();
    image->CurrentMesh();
    EXPECT_EQ(image->builds, 4);

    DrawList list;
    image->Draw(list);
    // Draw must use the replaced mesh: one triangle, where the usual quad would add two.
    EXPECT_EQ(list.TriangleCount(), 1u);
}

TEST_F(ImageTest, DrawsWithTheTintAndCanvasGroupAlphaOnTopOfItsColour) {
    Image* image = MakeImage({10, 10});
    image->color = {1, 0.5f, 0.5f, 0.8f};
    image->tint = {0.5f, 1, 1, 1};
    image->Owner().AddComponent<CanvasGroup>()->alpha = 0.5f;
    DrawList list;
    image->Draw(list);
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_FALSE(list.Commands()[0].texture) << "no sprite: a plain colour";
    // Channels are multiplied: red 1 * 0.5, green and blue 0.5 * 1, and alpha 0.8 * 1 * 0.5 for
    // the group = 0.4.
    EXPECT_EQ(list.Vertices()[0].color, (Color{0.5f, 0.5f, 0.5f, 0.4f}));

    image->Owner().GetComponent<CanvasGroup>()->alpha = 0;
    // Drops the first quad, so vertices found below could only come from the second draw.
    list.Clear();
    image->Draw(list);
    EXPECT_TRUE(list.Vertices().empty());
}

// The renderer rounds alpha to a byte, so an image whose alpha rounds to zero adds nothing.
TEST_F(ImageTest, ImageWhoseAlphaRoundsToNothingIsNotDrawn) {
    // The limit is half a byte step, 0.5 / 255 or about 0.00196, so 0.0019 rounds to 0 and 0.0021
    // to 1. A negative alpha counts as nothing too.
    const struct {
        float alpha;
        bool drawn;
    } cases[] = {{0.001f, false}, {0.0019f, false}, {-0.5f, false}, {0.0021f, true}, {1, true}};
    Image* image = MakeImage({10, 10});
    for (const auto& c : cases) {
        image->color = Color::White().WithAlpha(c.alpha);
        DrawList list;
        image->Draw(list);
        EXPECT_EQ(!list.Vertices().empty(), c.drawn) << "alpha " << c.alpha;
    }
}

TEST_F(ImageTest, NativeSizeIsTheSpritePixelSize) {
    Image* image = MakeImage({10, 10});
    // Moves one anchor to the corner, so the parent's size can enter into the rectangle's. The
    // native size has to come out as the sprite's pixels all the same.
    image->Owner().Rect()->anchorMax = {1, 1};
    image->sprite = MakeSprite(150, 210, {255, 255, 255, 255}, "1_b");
    image->SetNativeSize();
    EXPECT_EQ(image->Owner().RectSize(), (Vector2{150, 210}));
    EXPECT_EQ(image->SpriteName(), "1_b");
}

TEST_F(ImageTest, RaycastTargetDecidesWhetherItIsHit) {
    Image* image = MakeImage({100, 100});
    engine.Frame();
    const Vector2 centre = image->Owner().WorldPosition();
    EXPECT_TRUE(image->HitTest(centre));
    // The image reaches 50 units from its centre, so 60 to the side is outside.
    EXPECT_FALSE(image->HitTest(centre + Vector2{60, 0}));
    image->raycastTarget = false;
    EXPECT_FALSE(image->HitTest(centre));
}
