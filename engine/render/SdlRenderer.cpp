#include "engine/render/SdlRenderer.h"

#include "engine/render/ChannelByte.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Our screen space has y up; SDL's has y down. Drawing flips here and nowhere else.
SDL_Rect ToSdlRect(const FloatRect& area, int outputHeight) {
    const int left = static_cast<int>(std::floor(area.x));
    const int right = static_cast<int>(std::ceil(area.x + area.width));
    const int bottom = static_cast<int>(std::floor(area.y));
    const int top = static_cast<int>(std::ceil(area.y + area.height));
    return {left, outputHeight - top, right - left, top - bottom};
}

SDL_Vertex ToSdlVertex(const DrawVertex& v, int outputHeight) {
    return {{v.position.x, static_cast<float>(outputHeight) - v.position.y},
            {ChannelByte(v.color.r), ChannelByte(v.color.g), ChannelByte(v.color.b), ChannelByte(v.color.a)},
            {v.uv.x, 1 - v.uv.y}};
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* sdlRenderer, SDL_Window* sdlWindow)
    : renderer(sdlRenderer), window(sdlWindow),
      holdsVideo(sdlWindow != nullptr && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, upload] : uploads) {
        if (upload.texture != nullptr) {
            SDL_DestroyTexture(upload.texture);
        }
    }
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    if (holdsVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForSurface(SDL_Surface* target) {
    SDL_Renderer* software = target != nullptr ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (software == nullptr) {
        spdlog::error("No software renderer: {}", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(software, nullptr);
}

Vector2 SdlRenderer::OutputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::string SdlRenderer::Name() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr ? info.name : "unknown";
}

void SdlRenderer::DrawFrame(const DrawList& list, Color background) {
    Draw(list, background);
    SDL_RenderPresent(renderer);
}

void SdlRenderer::Draw(const DrawList& list, Color background) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ChannelByte(background.r), ChannelByte(background.g),
                           ChannelByte(background.b), ChannelByte(background.a));
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    const auto& vertices = list.Vertices();
    converted.resize(vertices.size());
    std::transform(vertices.begin(), vertices.end(), converted.begin(),
                   [height](const DrawVertex& v) { return ToSdlVertex(v, height); });
    const auto& runs = culling.Cull(list, {static_cast<float>(width), static_cast<float>(height)});
    for (const OcclusionCulling::Run& run : runs) {
        const DrawList::Command& command = list.Commands()[run.command];
        if (command.clip) {
            const SDL_Rect area = ToSdlRect(*command.clip, height);
            SDL_RenderSetClipRect(renderer, &area);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        SDL_Texture* texture = command.texture ? TextureFor(command.texture) : nullptr;
        if (command.texture && texture == nullptr) {
            continue;
        }
        const int drawn = SDL_RenderGeometry(
            renderer, texture, converted.data() + command.firstVertex, static_cast<int>(command.vertexCount),
            list.Indices().data() + run.firstIndex, static_cast<int>(run.indexCount));
        if (drawn != 0 && !reportedDrawError) {
            spdlog::warn("Triangles could not be drawn: {}", SDL_GetError());
            reportedDrawError = true;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    DropUnusedUploads();
}

SDL_Texture* SdlRenderer::TextureFor(const std::shared_ptr<const Texture>& texture) {
    if (const auto it = uploads.find(texture->Id()); it != uploads.end()) {
        return it->second.texture;
    }
    SDL_Texture* uploaded = SDL_CreateTextureFromSurface(renderer, texture->Surface());
    if (uploaded == nullptr) {
        spdlog::warn("A {}x{} texture could not be uploaded: {}", texture->Width(), texture->Height(),
                     SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    }
    uploads.emplace(texture->Id(), Upload{texture, uploaded});
    return uploaded;
}

void SdlRenderer::DropUnusedUploads() {
    std::erase_if(uploads, [](const auto& entry) {
        if (!entry.second.source.expired()) {
            return false;
        }
        if (entry.second.texture != nullptr) {
            SDL_DestroyTexture(entry.second.texture);
        }
        return true;
    });
}

} // namespace engine
