/*
 * Checks the cache of stretched texture copies: when a copy is reused, which one is given up under
 * a pixel budget, and that copies go once their texture is gone. The fixture supplies a software
 * renderer and small 4 x 4 pictures, and the tests compare returned pointers and the cache's
 * counters. A last test drives the same behaviour through SdlRenderer and looks at the drawn
 * pixels.
 */
#include "engine/render/ScaledTextureCache.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SdlRenderer.h"

#include <array>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

// The target must stay declared before the renderer: members are initialised in that order, and
// the renderer is created from the target.
class ScaledTextureCacheTest : public ::testing::Test {
protected:
    ScaledTextureCacheTest()
        : target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(target.get())) {}
    // The body runs before members are destroyed, so the renderer goes while its surface still
    // exists.
    ~ScaledTextureCacheTest() override { SDL_DestroyRenderer(renderer); }

    static std::shared_ptr<const Texture> Picture(SDL_Color fill = {200, 10, 10, 255}) {
        return std::make_shared<Texture>(FilledSurface(4, 4, fill));
    }
    // Asks for the whole 4 x 4 picture, stretched to a square of the given size.
    SDL_Texture* Get(ScaledTextureCache& cache, const std::shared_ptr<const Texture>& texture, int size) {
        return cache.Get(renderer, texture, {0, 0, 4, 4}, size, size);
    }

    SurfacePtr target;
    SDL_Renderer* renderer;
};

TEST_F(ScaledTextureCacheTest, StretchesEachTextureAndSizeOnce) {
    ScaledTextureCache cache;
    const auto card = Picture();
    SDL_Texture* first = Get(cache, card, 10);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Get(cache, card, 10), first);
    EXPECT_NE(Get(cache, card, 12), first) << "another size is another copy";
    EXPECT_NE(cache.Get(renderer, card, {0, 0, 2, 2}, 10, 10), first) << "another part is another copy";
    // Four requests made three copies, as the repeated one at size 10 was answered from the cache.
    // The budget counts stretched pixels: 10 x 10, 12 x 12 and 10 x 10 make 344.
    EXPECT_EQ(cache.CopiesMade(), 3u);
    EXPECT_EQ(cache.Pixels(), 100u + 144u + 100u);
}

TEST_F(ScaledTextureCacheTest, TheLeastRecentlyDrawnCopyGoesWhenTheBudgetIsFull) {
    ScaledTextureCache cache(200); // two 10 x 10 copies
    const auto a = Picture();
    const auto b = Picture();
    const auto c = Picture();
    Get(cache, a, 10);
    Get(cache, b, 10);
    Get(cache, a, 10); // a is drawn again, so b is the oldest
    // The budget is already full with a and b, so c's 100 pixels fit only once one of them goes.
    Get(cache, c, 10);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Pixels(), 200u);
    // The count tells a reused copy from one made again, which the returned pointer alone would
    // not prove.
    const std::size_t made = cache.CopiesMade();
    Get(cache, a, 10);
    EXPECT_EQ(cache.CopiesMade(), made) << "a was kept";
    Get(cache, b, 10);
    EXPECT_EQ(cache.CopiesMade(), made + 1) << "b was let go";
    // 15 x 15 is 225 pixels, over the budget of 200 even with the cache empty, so the caller must
    // be ready for null.
    EXPECT_EQ(Get(cache, a, 15), nullptr) << "a copy larger than the budget is not kept";
    EXPECT_LE(cache.Pixels(), 200u);
}

TEST_F(ScaledTextureCacheTest, CopiesGoWithTheirTexture) {
    ScaledTextureCache cache;
    auto card = Picture();
    Get(cache, card, 10);
    // This was the last owner. The cache must not hold the texture itself, or DropUnused would
    // find it still in use.
    card.reset();
    cache.DropUnused();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Pixels(), 0u);
}

// A picture drawn stretched, then its texture replaced by one of another colour, as a text
// that changes: the frame shows the new colour, and the old copy is gone.
TEST(SdlRendererScaledCopies, AReplacedTextureIsDrawnAfresh) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888));
    auto renderer = SdlRenderer::ForSurface(target.get());
    // The list is local, so its hold on the texture ends with the call.
    const auto drawStretched = [&](const std::shared_ptr<const Texture>& texture) {
        DrawList list;
        const Color white = Color::White();
        const std::array<DrawVertex, 4> corners{{{{0, 0}, white, {0, 0}},
                                                 {{0, 30}, white, {0, 1}},
                                                 {{30, 30}, white, {1, 1}},
                                                 {{30, 0}, white, {1, 0}}}};
        list.AddTriangles(texture, corners, std::array{0, 1, 3, 1, 2, 3});
        renderer->Draw(list, Color::Black());
        // Drawing may still be queued in SDL, and the pixels are read from the surface right
        // afterwards.
        SDL_RenderFlush(renderer->Handle());
    };
    auto red = std::make_shared<Texture>(FilledSurface(4, 4, {255, 0, 0, 255}));
    drawStretched(red);
    EXPECT_TRUE(Near(PixelAt(target.get(), 15, 15), {255, 0, 0, 255}));
    EXPECT_EQ(renderer->ScaledCopies().Size(), 1u);
    // Released before the blue texture is made, which may then land at the same address. A copy
    // looked up by address alone could show red again.
    red.reset();
    drawStretched(std::make_shared<Texture>(FilledSurface(4, 4, {0, 0, 255, 255})));
    EXPECT_TRUE(Near(PixelAt(target.get(), 15, 15), {0, 0, 255, 255}));
    EXPECT_EQ(renderer->ScaledCopies().Size(), 1u) << "the red copy went with its texture";
}

} // namespace
