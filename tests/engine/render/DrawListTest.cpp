/*
 * Builds small draw lists and reads back what was recorded: how meshes batch into commands, where
 * vertices land, which triangles are refused and when two lists count as equal. Square supplies
 * the geometry and AddMesh appends it under the clip set at that moment, so the order of SetClip
 * and AddMesh calls decides which command a mesh falls into. The checks then look at the commands,
 * and through their first index and counts at the shared index and vertex arrays. No renderer
 * takes part.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

// Corners go round the square from `at`: up, across, then back down, with uv following the same
// path. AddQuad is given only the first index, so the four vertices must be added one after
// another in this order.
Mesh Square(Vector2 at, float size, Color color = Color::White()) {
    Mesh mesh;
    const int first = mesh.AddVertex(at, color, {0, 0});
    mesh.AddVertex(at + Vector2{0, size}, color, {0, 1});
    mesh.AddVertex(at + Vector2{size, size}, color, {1, 1});
    mesh.AddVertex(at + Vector2{size, 0}, color, {1, 0});
    mesh.AddQuad(first);
    return mesh;
}

// Two calls give equal pixels in separate Texture objects. The tests depend on that, because they
// treat textures as different by identity and not by content.
std::shared_ptr<const Texture> SomeTexture() {
    return std::make_shared<Texture>(FilledSurface(2, 2, {255, 255, 255, 255}));
}

} // namespace

TEST(DrawList, MeshesShareACommandWhileTextureAndClipStayTheSame) {
    const auto cards = SomeTexture();
    const auto text = SomeTexture();
    DrawList list;
    list.AddMesh(cards, Square({0, 0}, 10), {}, Color::White());
    list.AddMesh(cards, Square({20, 0}, 10), {}, Color::White());
    list.AddMesh(text, Square({40, 0}, 10), {}, Color::White());
    // The clip applies to meshes added from here on. The last two squares share the text texture,
    // yet this line splits them, giving three commands: two card squares, one text square, one
    // clipped text square.
    list.SetClip(FloatRect{0, 0, 30, 30});
    list.AddMesh(text, Square({60, 0}, 10), {}, Color::White());

    ASSERT_EQ(list.Commands().size(), 3u);
    const auto& first = list.Commands()[0];
    EXPECT_EQ(first.texture, cards);
    // Two squares of 4 vertices and 6 indices each went into this command, hence 8 and 12.
    EXPECT_EQ(first.vertexCount, 8u);
    EXPECT_EQ(first.indexCount, 12u);
    EXPECT_FALSE(first.clip);
    EXPECT_EQ(list.Commands()[2].clip, (FloatRect{0, 0, 30, 30}));
    // Indices count from their command's first vertex: the second square of the batch starts at 4.
    EXPECT_EQ(list.Indices()[first.firstIndex + 6], 4);
    // Twelve vertices precede this command in the shared array, but its indices start again from
    // 0.
    EXPECT_EQ(list.Indices()[list.Commands()[2].firstIndex], 0);
}

TEST(DrawList, MeshIsPlacedAndTinted) {
    DrawList list;
    // The far corner shows both effects: (10, 10) scaled by 2 and moved by (100, 50) lands on
    // (120, 70), and the mesh colour times the tint gives green 1 x 0.5 and alpha 1 x 0.5.
    list.AddMesh(nullptr, Square({0, 0}, 10, {1, 0.5f, 1, 1}), Affine2::FromTRS({100, 50}, 0, {2, 2}),
                 {1, 1, 1, 0.5f});
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_EQ(list.Vertices()[2].position, (Vector2{120, 70}));
    EXPECT_EQ(list.Vertices()[2].color, (Color{1, 0.5f, 1, 0.5f}));
    // Placing the mesh must leave uv alone, or the texture would slide or stretch with the
    // transform.
    EXPECT_EQ(list.Vertices()[2].uv, (Vector2{1, 1}));
}

TEST(DrawList, TrianglesNamingMissingVerticesAreDropped) {
    Mesh mesh = Square({0, 0}, 10);
    // The square has vertices 0 to 3, so 7 lies past the end and -1 before the start. Only the two
    // triangles of the quad may be counted below.
    mesh.AddTriangle(0, 2, 7);
    mesh.AddTriangle(-1, 0, 1);
    mesh.triangles.push_back(1); // a partial triangle
    mesh.colors.pop_back();      // a colour short: drawn white
    DrawList list;
    list.AddMesh(nullptr, mesh, {}, Color::White());
    EXPECT_EQ(list.TriangleCount(), 2u);
    // Vertex 3 is the one whose colour was popped, so this reads the fallback.
    EXPECT_EQ(list.Vertices()[3].color, Color::White());
}

TEST(DrawList, ListsAreEqualOnlyWhenTheyDrawTheSamePicture) {
    const auto cards = SomeTexture();
    const auto samePixels = SomeTexture();
    // The base picture: a card square, then a clipped plain square.
    const auto build = [&](const std::function<void(DrawList&)>& change = {}) {
        DrawList list;
        list.AddMesh(cards, Square({0, 0}, 10), {}, Color::White());
        list.SetClip(FloatRect{0, 0, 30, 30});
        list.AddMesh(nullptr, Square({20, 0}, 10), {}, Color::White());
        if (change) {
            change(list);
        }
        return list;
    };
    EXPECT_TRUE(build() == build()) << "two builds of one scene";
    EXPECT_TRUE(build() == build([](DrawList& l) {
                    // No mesh follows this clip, so it belongs to no command and must not make the
                    // lists unequal.
                    l.SetClip(FloatRect{1, 1, 1, 1});
                }))
        << "a clip set after the last triangle draws nothing";

    // The variants that clear the list repeat the base calls with one value altered, so a list
    // found equal points at the property that the comparison overlooked.
    const struct {
        const char* name;
        std::function<void(DrawList&)> change;
    } differences[] = {
        {"another texture with the same pixels",
         [&](DrawList& l) {
             l.Clear();
             l.AddMesh(samePixels, Square({0, 0}, 10), {}, Color::White());
             l.SetClip(FloatRect{0, 0, 30, 30});
             l.AddMesh(nullptr, Square({20, 0}, 10), {}, Color::White());
         }},
        {"another clip",
         [&](DrawList& l) {
             l.Clear();
             l.AddMesh(cards, Square({0, 0}, 10), {}, Color::White());
             // Only the width of the clip differs, 31 against 30, while vertices and indices match
             // the base.
             l.SetClip(FloatRect{0, 0, 31, 30});
             l.AddMesh(nullptr, Square({20, 0}, 10), {}, Color::White());
         }},
        {"a moved square",
         [&](DrawList& l) {
             l.Clear();
             l.AddMesh(cards, Square({0, 0.5f}, 10), {}, Color::White());
             l.SetClip(FloatRect{0, 0, 30, 30});
             l.AddMesh(nullptr, Square({20, 0}, 10), {}, Color::White());
         }},
        {"another colour",
         [&](DrawList& l) {
             l.Clear();
             l.AddMesh(cards, Square({0, 0}, 10), {}, {1, 1, 1, 0.99f});
             l.SetClip(FloatRect{0, 0, 30, 30});
             l.AddMesh(nullptr, Square({20, 0}, 10), {}, Color::White());
         }},
        {"one more square",
         [&](DrawList& l) {
             // The clip of the base is still set, and this square at x 40 lies wholly outside its
             // 0 to 30. The lists must differ all the same: the comparison looks at what was
             // recorded, not at which pixels would change.
             l.AddMesh(nullptr, Square({40, 0}, 10), {}, Color::White());
         }},
        {"nothing at all", [](DrawList& l) { l.Clear(); }},
    };
    for (const auto& d : differences) {
        EXPECT_FALSE(build() == build(d.change)) << d.name;
    }

    // Same vertices, other triangles: the index lists alone tell them apart.
    const DrawVertex corners[] = {
        {{0, 0}, Color::White(), {}}, {{0, 5}, Color::White(), {}}, {{5, 5}, Color::White(), {}}};
    // Both lists get the same three corners in the same order, so vertices, texture and counts
    // agree and only the order of the indices is left to differ.
    DrawList forwards;
    DrawList backwards;
    forwards.AddTriangles(nullptr, corners, std::vector<int>{0, 1, 2});
    backwards.AddTriangles(nullptr, corners, std::vector<int>{2, 1, 0});
    EXPECT_FALSE(forwards == backwards) << "the same corners in another winding";
}
