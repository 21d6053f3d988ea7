/*
 * Draws small sets of rectangles into a list, runs the occlusion culling over a 100 x 100 frame
 * and checks which of them survive. The table cases go through Kept, which notes where each quad's
 * indices begin in the list and then looks for that position in the runs that Cull returns. Later
 * quads lie on top of earlier ones, so the order within a case matters. A separate test checks
 * that neighbouring visible quads come back as a single run.
 */
#include "engine/render/OcclusionCulling.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderTestSupport.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

constexpr Vector2 frame{100, 100};

// A rectangle to draw, in frame units with y pointing up. The helpers below fill it by position,
// so the order of the fields matters to them.
struct Quad {
    FloatRect area;
    float alpha = 1;
    std::shared_ptr<const Texture> texture; // none: a plain colour
    std::optional<FloatRect> clip;
    bool asTriangle = false; // only the lower left half
};

// The alpha goes to the frame argument of FilledSurface, so it colours only the one-pixel border.
// With 254, the twelve edge pixels are translucent and the inner 2 x 2 stays opaque, which is
// still enough to stop the texture from covering anything.
std::shared_ptr<const Texture> SolidTexture(Uint8 alpha = 255) {
    return std::make_shared<Texture>(FilledSurface(4, 4, {10, 20, 30, 255}, SDL_Color{10, 20, 30, alpha}, 1));
}

Quad Plain(FloatRect area, float alpha = 1) {
    return {area, alpha, nullptr, std::nullopt, false};
}
Quad Textured(FloatRect area, std::shared_ptr<const Texture> texture) {
    return {area, 1, std::move(texture), std::nullopt, false};
}
Quad Clipped(FloatRect area, FloatRect clip) {
    return {area, 1, nullptr, clip, false};
}
Quad HalfTriangle(FloatRect area) {
    return {area, 1, nullptr, std::nullopt, true};
}

// Which of the quads, in drawing order, the culling keeps.
std::vector<bool> Kept(const std::vector<Quad>& quads) {
    // Quads are traced by index position, which works because AddTriangles appends each quad's
    // indices in order behind those already there.
    DrawList list;
    std::vector<std::size_t> firstIndex;
    for (const Quad& q : quads) {
        const Color color = Color::White().WithAlpha(q.alpha);
        const std::array<DrawVertex, 4> corners{{{q.area.Min(), color, {0, 0}},
                                                 {{q.area.x, q.area.y + q.area.height}, color, {0, 1}},
                                                 {q.area.Max(), color, {1, 1}},
                                                 {{q.area.x + q.area.width, q.area.y}, color, {1, 0}}}};
        // Corners 1 and 3 are the ends of the shared diagonal: 0, 1, 3 is the lower left half, and
        // 1, 2, 3 completes the rectangle.
        const std::vector<int> triangles =
            q.asTriangle ? std::vector<int>{0, 1, 3} : std::vector<int>{0, 1, 3, 1, 2, 3};
        // Taken before the quad is added, so it is the position of that quad's first index.
        firstIndex.push_back(list.Indices().size());
        // Set for each quad, also when it has no clip, because otherwise the clip of the quad
        // before it would stay in force.
        list.SetClip(q.clip);
        list.AddTriangles(q.texture, corners, triangles);
    }
    OcclusionCulling culling;
    std::vector<bool> kept(quads.size(), false);
    // A run may span several quads, so each quad is tested against each run. For a run from 0 with
    // 12 indices, quads starting at 0 and 6 are kept and one starting at 12 is not.
    for (const OcclusionCulling::Run& run : culling.Cull(list, frame)) {
        for (std::size_t i = 0; i < quads.size(); ++i) {
            kept[i] = kept[i] ||
                      (firstIndex[i] >= run.firstIndex && firstIndex[i] < run.firstIndex + run.indexCount);
        }
    }
    return kept;
}

struct CullCase {
    std::string name;
    std::vector<Quad> quads; // drawn first to last
    std::vector<bool> kept;
};

// GoogleTest finds this function by the type of the parameter and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const CullCase& c, std::ostream* out) {
    *out << c.name;
}

class OcclusionCullingTest : public ::testing::TestWithParam<CullCase> {};

// The whole vector is compared, so a hidden quad that is kept fails just as a visible quad that is
// dropped does.
TEST_P(OcclusionCullingTest, KeepsExactlyWhatShows) {
    EXPECT_EQ(Kept(GetParam().quads), GetParam().kept);
}

const FloatRect whole{0, 0, 100, 100};
// Spans 20 to 60 on both axes, which the other areas in the table are chosen against.
const FloatRect middle{20, 20, 40, 40};

INSTANTIATE_TEST_SUITE_P(
    DrawLists, OcclusionCullingTest,
    ::testing::Values(
        CullCase{"CoveredByAFullScreenColour", {Plain(middle), Plain(whole)}, {false, true}},
        CullCase{"TwoIdenticalFullScreenPicturesKeepTheTopOne",
                 {Textured(whole, SolidTexture()), Textured(whole, SolidTexture())},
                 {false, true}},
        CullCase{"CoveredByASmallerOpaqueRectangle", {Plain({25, 25, 10, 10}), Plain(middle)}, {false, true}},
        CullCase{"PartlyCoveredStays", {Plain({10, 10, 40, 40}), Plain(middle)}, {true, true}},
        CullCase{"ACoverDrawnBelowHidesNothing", {Plain(whole), Plain(middle)}, {true, true}},
        CullCase{"TranslucentCoverHidesNothing", {Plain(middle), Plain(whole, 0.99f)}, {true, true}},
        CullCase{"CoverWithATranslucentTextureHidesNothing",
                 {Plain(middle), Textured(whole, SolidTexture(254))},
                 {true, true}},
        CullCase{"ClippedCoverHidesOnlyInsideItsClip",
                 {Plain(middle), Plain({30, 30, 10, 10}), Clipped(whole, {25, 25, 20, 20})},
                 {true, false, true}},
        CullCase{"QuadOutsideItsClipOrTheFrameIsDropped",
                 {Clipped(middle, {70, 70, 10, 10}), Plain({120, 0, 30, 30}), Plain({-5, 0, 10, 10})},
                 {false, false, true}},
        CullCase{"AlphaThatRoundsToZeroIsDropped",
                 {Plain(middle, 0.0019f), Plain(middle, 0.0021f)},
                 {false, true}},
        CullCase{"CoverOffThePixelGridMayLoseAnEdgePixel",
                 {Plain({1, 1, 10, 10}), Plain({2, 2, 7, 7}), Plain({0.5f, 0.5f, 10.6f, 10.6f})},
                 {true, false, true}},
        CullCase{"ALoneTriangleHidesNothing", {Plain(middle), HalfTriangle(whole)}, {true, true}}),
    [](const auto& info) { return info.param.name; });

TEST(OcclusionCulling, KeepsTheDrawingOrderAndJoinsNeighbours) {
    DrawList list;
    const Color white = Color::White();
    const std::array<DrawVertex, 8> corners{{{{0, 0}, white, {}},
                                             {{0, 10}, white, {}},
                                             {{10, 10}, white, {}},
                                             {{10, 0}, white, {}},
                                             {{20, 0}, white, {}},
                                             {{20, 10}, white, {}},
                                             {{30, 10}, white, {}},
                                             {{30, 0}, white, {}}}};
    // Two quads in one call, at x 0 to 10 and 20 to 30. They don't overlap, so both are visible.
    list.AddTriangles(nullptr, corners, std::array{0, 1, 3, 1, 2, 3, 4, 5, 7, 5, 6, 7});
    OcclusionCulling culling;
    const auto& runs = culling.Cull(list, frame);
    // The quads have a gap between them on screen. They join because their indices are adjacent:
    // the first ends at index 6, where the second begins.
    ASSERT_EQ(runs.size(), 1u) << "two visible quads of one command draw in one call";
    EXPECT_EQ(runs[0], (OcclusionCulling::Run{0, 0, 12}));
    EXPECT_EQ(culling.DroppedTriangles(), 0u);
}

} // namespace
