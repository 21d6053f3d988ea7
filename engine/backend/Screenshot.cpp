/*
 * Draws the scene into a surface in memory and, if asked, writes that as a PNG. Layout is state
 * held by the scene and shared with the window, so the scene is laid out for the picture's size,
 * drawn, then laid out again for the window. Failures come back as null or false.
 */
#include "engine/backend/Screenshot.h"

#include "engine/host/Engine.h"
#include "engine/log/LogExcerpt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

SurfacePtr RenderScreenshot(Engine& engine) {
    const Vector2 size = Screen::referenceResolution;
    // Rounded to whole pixels, and at least 1 so that the surface never has an empty side.
    const int width = std::max(1, static_cast<int>(std::lround(size.x)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y)));
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) {
        spdlog::error("No {}x{} picture for a screenshot: {}", width, height, SDL_GetError());
        return nullptr;
    }
    // Declared after the surface it draws into, so it is destroyed first, while the pixels still
    // exist.
    const auto renderer = SdlRenderer::ForSurface(target.get());
    if (!renderer) {
        return nullptr;
    }
    const RenderSystem* system = engine.GetSystem<RenderSystem>();
    DrawList list;
    RenderSystem::UpdateLayout(engine.GetScene(), size);
    RenderSystem::BuildDrawList(engine.GetScene(), list);
    renderer->Draw(list, system != nullptr ? system->background : Color::Black());
    // SDL may queue drawing commands; without the flush the surface could be handed on before they
    // reach its pixels.
    SDL_RenderFlush(renderer->Handle());
    RenderSystem::UpdateLayout(engine.GetScene(), Screen::Size()); // back to the window's
    return target;
}

bool SaveScreenshot(Engine& engine, const std::filesystem::path& file) {
    const SurfacePtr picture = RenderScreenshot(engine);
    if (!picture) {
        return false;
    }
    if (IMG_SavePNG(picture.get(), file.string().c_str()) != 0) {
        spdlog::error("The screenshot {} could not be written: {}", LogExcerpt(file.string()),
                      IMG_GetError());
        return false;
    }
    spdlog::info("Screenshot written to {}", LogExcerpt(file.string()));
    return true;
}

} // namespace engine
