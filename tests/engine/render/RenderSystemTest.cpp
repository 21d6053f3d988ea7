/*
 * Runs whole engine frames and checks what the render system hands to its renderer: nothing to a
 * headless one, the scene in sibling order to a real one, and only changed pictures to a counting
 * one. Each test gives a renderer to a RenderSystem, builds a canvas with images, then alternates
 * scene changes with calls to Frame. Changes take effect in the next frame, so the checks come
 * after that call.
 */
#include "engine/render/RenderSystem.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "support/CountingRenderer.h"

#include <functional>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

// The image is far larger than the test outputs, so it still covers the centre pixel when moved a
// few units.
Image* AddImage(Scene& scene, Object* parent, const char* name, Vector2 position) {
    return MakeRect(scene, parent, name, {2000, 2000}, position)->AddComponent<Image>();
}

} // namespace

TEST(RenderSystem, HeadlessBuildsNoFrameButStillLaysOut) {
    TestEngine engine;
    engine->AddSystem<RenderSystem>(*engine, std::make_unique<HeadlessRenderer>(Vector2{800, 600}));
    Object* canvas = MakeCanvas(engine.scene());
    AddImage(engine.scene(), canvas, "A", {});
    engine.Frame();
    // The canvas holds an image, so an empty list means that building was skipped and not that
    // there was nothing to draw. The canvas centre at half of 800 x 600 shows that layout ran
    // regardless.
    EXPECT_TRUE(engine->GetSystem<RenderSystem>()->LastFrame().Vertices().empty());
    EXPECT_EQ(Screen::Size(), (Vector2{800, 600}));
    EXPECT_EQ(canvas->WorldPosition(), (Vector2{400, 300}));
}

TEST(RenderSystem, DrawsEveryFrameInDrawOrderAndLetsGoOfVanishedTextures) {
    TestEngine engine;
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888));
    auto& system = engine->AddSystem<RenderSystem>(*engine, SdlRenderer::ForSurface(target.get()));
    Object* canvas = MakeCanvas(engine.scene());
    Image* back = AddImage(engine.scene(), canvas, "Back", {});
    Image* front = AddImage(engine.scene(), canvas, "Front", {});
    back->sprite = MakeSprite(4, 4, {255, 0, 0, 255});
    front->sprite = MakeSprite(4, 4, {0, 0, 255, 255});
    // A weak pointer, so that the test itself does not keep the texture alive.
    std::weak_ptr<const Texture> frontTexture = front->sprite->texture;
    engine.Frame();
    // The sprites have separate textures, so their images cannot share a command.
    EXPECT_EQ(system.LastFrame().Commands().size(), 2u);
    EXPECT_EQ(system.LastFrame().Commands()[1].texture, front->sprite->texture);
    EXPECT_TRUE(Near(PixelAt(target.get(), 32, 16), {0, 0, 255, 255})) << "the later sibling is on top";

    // First sibling means drawn first, so the red image now covers the blue one.
    front->Owner().SetAsFirstSibling();
    engine.Frame();
    EXPECT_TRUE(Near(PixelAt(target.get(), 32, 16), {255, 0, 0, 255}));

    engine.scene().Destroy(&front->Owner());
    // The previous list still holds the texture in its command. Another frame has to replace that
    // list before the pointer can expire.
    engine.Frame();
    EXPECT_TRUE(frontTexture.expired()) << "the renderer keeps no texture alive";
}

TEST(RenderSystem, UnchangedFrameReachesNoRendererAndAnyChangeDoes) {
    TestEngine engine;
    auto counting = std::make_unique<CountingRenderer>();
    // Taken before the move: ownership passes to the system, but the renderer stays at the same
    // address.
    CountingRenderer& output = *counting;
    auto& system = engine->AddSystem<RenderSystem>(*engine, std::move(counting));
    Object* canvas = MakeCanvas(engine.scene());
    Image* image = AddImage(engine.scene(), canvas, "A", {});
    image->sprite = MakeSprite(4, 4, {255, 0, 0, 255});
    engine.Frame();
    ASSERT_EQ(output.Frames(), 1u);

    // The steps build on one another in a single scene, so their order matters. A copied sprite
    // shares its texture and leaves the picture unchanged, whereas a newly made one brings another
    // texture object and counts as a change.
    const struct {
        const char* name;
        std::function<void()> change; // none: nothing changes
        bool draws;
    } steps[] = {
        {"nothing changed", {}, false},
        {"moved",
         [&] {
             image->Owner().Rect()->anchoredPosition = {3, 0};
         },
         true},
        {"still", {}, false},
        {"recoloured",
         [&] {
             image->color = {1, 1, 1, 0.5f};
         },
         true},
        {"same sprite again", [&] { image->sprite = std::make_shared<Sprite>(*image->sprite); }, false},
        {"other texture, same pixels",
         [&] {
             image->sprite = MakeSprite(4, 4, {255, 0, 0, 255});
         },
         true},
        {"hidden", [&] { image->Owner().SetActive(false); }, true},
        {"still hidden", {}, false},
        {"shown", [&] { image->Owner().SetActive(true); }, true},
        {"background", [&] { system.background = Color::White(); }, true},
        {"picture lost", [&] { system.RequestRedraw(); }, true},
        {"output resized",
         [&] {
             output.SetOutputSize({1000, 500});
         },
         true},
        {"held",
         [&] {
             // The colour changes while drawing is held, so this frame must present nothing, and
             // the release in the next step must bring the waiting change out.
             system.HoldDrawing(true);
             image->color = Color::White();
         },
         false},
        {"released", [&] { system.HoldDrawing(false); }, true},
        {"created", [&] { AddImage(engine.scene(), canvas, "B", {}); }, true},
        {"destroyed", [&] { engine.scene().Destroy(canvas->Children().back().get()); }, true},
        {"idle at last", {}, false},
    };
    for (const auto& step : steps) {
        // Read before the change, so a draw made by the change itself would be counted as well.
        const std::size_t before = output.Frames();
        if (step.change) {
            step.change();
        }
        engine.Frame();
        EXPECT_EQ(output.Frames() - before, step.draws ? 1u : 0u) << step.name;
        EXPECT_EQ(system.PresentedLastFrame(), step.draws) << step.name;
        // Checked for the steps without a draw too: while drawing is held, LastFrame must stay at
        // the list that was shown and not move on to the waiting one.
        EXPECT_TRUE(output.Last() == system.LastFrame()) << step.name << ": the shown list is the last one";
    }
}
