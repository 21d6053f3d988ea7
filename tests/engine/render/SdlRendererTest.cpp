/*
 * Compares the pixels SdlRenderer produces with a reference that DrawPlainly makes. Rectangles are
 * described as data, ListOf turns them into triangles, and both ways draw them into 64 x 64
 * surfaces. The parameterised suite wants identical frames for the same list; the clip test takes
 * an unclipped drawing as its reference and compares inside the clip.
 */
#include "engine/render/SdlRenderer.h"

#include "engine/render/PlainDrawing.h"
#include "engine/render/RenderTestSupport.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

constexpr int size = 64;

struct Rectangle {
    FloatRect area;
    Color tint;
    std::shared_ptr<const Texture> texture;
    std::optional<FloatRect> clip;
    bool mirrored = false;
};

std::shared_ptr<const Texture> Picture(Uint8 alpha) {
    // A frame of another colour, so a stretch that samples the wrong texels shows.
    return std::make_shared<Texture>(
        FilledSurface(9, 7, {30, 140, 220, alpha}, SDL_Color{250, 200, 20, alpha}, 2));
}

DrawList ListOf(const std::vector<Rectangle>& rectangles) {
    DrawList list;
    for (const Rectangle& r : rectangles) {
        // Mirroring swaps the two u values, so the left edge samples the picture's right side
        // while the positions stay as they are.
        const float u0 = r.mirrored ? 1.0f : 0.0f;
        const float u1 = 1 - u0;
        const std::array<DrawVertex, 4> corners{{{r.area.Min(), r.tint, {u0, 0}},
                                                 {{r.area.x, r.area.y + r.area.height}, r.tint, {u0, 1}},
                                                 {r.area.Max(), r.tint, {u1, 1}},
                                                 {{r.area.x + r.area.width, r.area.y}, r.tint, {u1, 0}}}};
        list.SetClip(r.clip);
        // Triangles 0-1-3 and 1-2-3 share the diagonal between corners 1 and 3, so they cover the
        // rectangle once; an overlap would blend a translucent one twice.
        list.AddTriangles(r.texture, corners, std::array{0, 1, 3, 1, 2, 3});
    }
    return list;
}

struct PictureCase {
    std::string name;
    std::vector<Rectangle> rectangles; // over a grey square, so blending shows
};

// GoogleTest finds this by its parameter type; without it a failing case would be printed as raw
// bytes.
void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.name;
}

class SdlRendererPictureTest : public ::testing::TestWithParam<PictureCase> {};

// The renderer's shortcuts (culling, stretched copies, opaque copies) give the pixels that SDL
// gives for the same triangles.
TEST_P(SdlRendererPictureTest, DrawsWhatSdlDrawsForTheSameTriangles) {
    // The grey square fills the frame beneath each case, so translucent rectangles have something
    // other than black to blend with.
    std::vector<Rectangle> rectangles{{{0, 0, size, size}, {0.5f, 0.5f, 0.5f, 1}, nullptr, std::nullopt}};
    rectangles.insert(rectangles.end(), GetParam().rectangles.begin(), GetParam().rectangles.end());
    const DrawList list = ListOf(rectangles);
    const SurfacePtr plain = DrawPlainly(list, size, size);
    const SurfacePtr frame = NewFrame(size, size);
    // The renderer draws into the surface that frame owns, so frame is declared first and outlives
    // it.
    auto renderer = SdlRenderer::ForSurface(frame.get());
    for (int drawing = 0; drawing < 2; ++drawing) { // the second from the kept copies
        renderer->Draw(list, Color::Black());
        // SDL may hold drawing commands back in a batch; the flush makes them reach the surface
        // before its pixels are compared.
        SDL_RenderFlush(renderer->Handle());
        EXPECT_EQ(CompareFrames(plain.get(), frame.get()).differing, 0) << "drawing " << drawing;
    }
}

const Color white = Color::White();
const Color tinted{0.8f, 0.4f, 1, 1};

// The cases steer the renderer to different choices. 9 x 7 is the picture's own size, so nothing
// is stretched; an alpha of 128 in the picture or 0.4 in the tint rules out an opaque copy; an
// area from x = -10 and up to y = 80 leaves the 64-pixel frame on two sides; the last picture
// fills the frame and hides the one before it. Case names become test names, so they may hold
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, SdlRendererPictureTest,
    ::testing::Values(
        PictureCase{"OpaqueColourOffThePixelGrid",
                    {{{3.3f, 4.6f, 20.2f, 30.7f}, {1, 0, 0, 1}, nullptr, std::nullopt}}},
        PictureCase{"TranslucentColour", {{{3, 4, 20, 30}, {1, 0, 0, 0.5f}, nullptr, std::nullopt}}},
        PictureCase{"OpaquePictureAtItsSize", {{{5, 6, 9, 7}, white, Picture(255), std::nullopt}}},
        PictureCase{"OpaquePictureStretchedAndTinted",
                    {{{2.5f, 3.2f, 40.4f, 31.1f}, tinted, Picture(255), std::nullopt}}},
        PictureCase{"TranslucentPictureStretched", {{{2, 3, 40, 31}, white, Picture(128), std::nullopt}}},
        PictureCase{"FadedPictureStretched",
                    {{{2, 3, 40, 31}, white.WithAlpha(0.4f), Picture(255), std::nullopt}}},
        PictureCase{"PictureStretchedPartlyOffTheFrame",
                    {{{-10, 40, 50, 40}, white, Picture(255), std::nullopt}}},
        PictureCase{"MirroredPictureStretched", {{{2, 3, 40, 31}, white, Picture(255), std::nullopt, true}}},
        PictureCase{"TwoPicturesCoveringEachOther",
                    {{{2, 3, 40, 31}, white, Picture(255), std::nullopt},
                     {{0, 0, 64, 64}, white, Picture(255), std::nullopt}}}),
    [](const auto& info) { return info.param.name; });

// Drawn plainly, SDL stretches only the clipped part of a picture, so its texels shift by up to
// a pixel against the unclipped stretch. The renderer cuts the whole stretch instead: inside the
// clip the picture is the unclipped one.
TEST(SdlRenderer, AStretchedPictureCutByAClipShowsThatPartOfTheWholeStretch) {
    const auto picture = Picture(255);
    const FloatRect area{2, 3, 40, 31};
    const SDL_Rect clip{10, 10, 20, 20}; // y up, as the list's clip
    const SurfacePtr whole = DrawPlainly(ListOf({{area, white, picture, std::nullopt}}), size, size);
    const SurfacePtr frame = NewFrame(size, size);
    auto renderer = SdlRenderer::ForSurface(frame.get());
    renderer->Draw(ListOf({{area, white, picture, FloatRect{10, 10, 20, 20}}}), Color::Black());
    SDL_RenderFlush(renderer->Handle());
    int differing = 0;
    // The comparison stays within the 20 x 20 pixels of the clip, as beyond it the reference still
    // shows the picture and the clipped frame does not.
    for (int y = clip.y; y < clip.y + clip.h; ++y) {
        for (int x = clip.x; x < clip.x + clip.w; ++x) {
            differing += Near(PixelAt(frame.get(), x, y), PixelAt(whole.get(), x, y), 0) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(Near(PixelAt(frame.get(), 5, 20), {0, 0, 0, 255}, 0)) << "nothing outside the clip";
}

} // namespace
