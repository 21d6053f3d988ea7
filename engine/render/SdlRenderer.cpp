/*
 * Draws a frame's list through SDL: it converts the vertices, asks the culling which runs still
 * show, and draws each under its command's clip. A software renderer gets rectangles as direct
 * blits where possible; the other triangles wait in a pending list that is flushed before each
 * blit, so drawing order holds. Other renderers get plain triangles. Uploaded textures are cached
 * by id and stretched copies in a second cache, and both are pruned after drawing.
 */
#include "engine/render/SdlRenderer.h"

#include "engine/input/Letterbox.h"
#include "engine/render/ChannelByte.h"
#include "engine/render/DrawList.h"
#include "engine/render/QuadShape.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Our screen space has y up; SDL's has y down. Drawing flips here and nowhere else.
SDL_Rect ToSdlRect(const FloatRect& area, int outputHeight) {
    // Rounds outwards so that a partly covered pixel stays inside. With an output height of 100,
    // an area at y 10.5 and 20 high spans rows 10 to 31 and becomes y 69, height 21.
    const int left = static_cast<int>(std::floor(area.x));
    const int right = static_cast<int>(std::ceil(area.x + area.width));
    const int bottom = static_cast<int>(std::floor(area.y));
    const int top = static_cast<int>(std::ceil(area.y + area.height));
    return {left, outputHeight - top, right - left, top - bottom};
}

SDL_Vertex ToSdlVertex(const DrawVertex& v, int outputHeight) {
    // Both y and v are flipped, since texture rows also run downwards in SDL; flipping one alone
    // would turn pictures upside down.
    return {{v.position.x, static_cast<float>(outputHeight) - v.position.y},
            {ChannelByte(v.color.r), ChannelByte(v.color.g), ChannelByte(v.color.b), ChannelByte(v.color.a)},
            {v.uv.x, 1 - v.uv.y}};
}

bool DrawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

// Takes ownership of the renderer and the window. SDL counts the starts of a subsystem, so the
// extra start here keeps video running until the destructor's matching quit, even if another
// holder quits its own.
SdlRenderer::SdlRenderer(SDL_Renderer* sdlRenderer, SDL_Window* sdlWindow)
    : renderer(sdlRenderer), window(sdlWindow),
      holdsVideo(sdlWindow != nullptr && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0),
      software(DrawsInSoftware(sdlRenderer)) {}

SdlRenderer::~SdlRenderer() {
    scaledCopies.Clear(); // before the renderer that owns them
    // Textures go before their renderer, the renderer before its window, and the window before the
    // video subsystem it needs.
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

// The surface stays the caller's and must outlive the returned renderer, which draws straight into
// it.
std::unique_ptr<SdlRenderer> SdlRenderer::ForSurface(SDL_Surface* target) {
    SDL_Renderer* software = target != nullptr ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (software == nullptr) {
        spdlog::error("No software renderer: {}", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(software, nullptr);
}

// The game's letterboxed area of the window; all of a surface, which its owner sized.
Vector2 SdlRenderer::OutputSize() const {
    const Letterbox area = GameArea();
    return {static_cast<float>(area.width), static_cast<float>(area.height)};
}

Letterbox SdlRenderer::GameArea() const {
    int w = 0;
    int h = 0;
    // If this query fails, both sizes stay zero.
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (window == nullptr) {
        return {0, 0, std::max(w, 0), std::max(h, 0)};
    }
    return Letterbox::Fit(w, h);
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
    // Clearing ignores the viewport, so the bars beside the game's area are cleared too.
    const Letterbox area = GameArea();
    const SDL_Rect viewport{area.x, area.y, area.width, area.height};
    SDL_RenderSetViewport(renderer, &viewport);
    const int height = area.height;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ChannelByte(background.r), ChannelByte(background.g),
                           ChannelByte(background.b), ChannelByte(background.a));
    SDL_RenderClear(renderer);
    if (area.width == 0) {
        return; // a window with no pixels to draw in
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    const auto& vertices = list.Vertices();
    // The whole list is converted, including vertices that culling will drop, so that the
    // commands' vertex offsets and indices fit this array unchanged.
    converted.resize(vertices.size());
    std::transform(vertices.begin(), vertices.end(), converted.begin(),
                   [height](const DrawVertex& v) { return ToSdlVertex(v, height); });
    // Culling works on the unconverted list, with y up, and on the same size as the viewport, so
    // its frame edge matches what can be seen.
    const auto& runs = culling.Cull(list, {static_cast<float>(area.width), static_cast<float>(height)});
    for (const OcclusionCulling::Run& run : runs) {
        const DrawList::Command& command = list.Commands()[run.command];
        if (command.clip) {
            const SDL_Rect clipArea = ToSdlRect(*command.clip, height);
            SDL_RenderSetClipRect(renderer, &clipArea);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        SDL_Texture* texture = command.texture ? TextureFor(command.texture) : nullptr;
        // SDL takes a null texture as plain colour, so a picture that failed to upload is left out
        // instead of showing as a filled block.
        if (command.texture && texture == nullptr) {
            continue;
        }
        DrawRun(command, std::span(list.Indices()).subspan(run.firstIndex, run.indexCount), texture);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    // The list still holds its textures here, so what is dropped now belongs to none of the
    // commands just drawn.
    DropUnusedUploads();
    scaledCopies.DropUnused();
}

void SdlRenderer::DrawTriangles(const DrawList::Command& command, std::span<const int> indices,
                                SDL_Texture* texture) {
    if (indices.empty()) {
        return;
    }
    // The indices count from the command's first vertex, so SDL gets the array from that point on.
    const int drawn = SDL_RenderGeometry(renderer, texture, converted.data() + command.firstVertex,
                                         static_cast<int>(command.vertexCount), indices.data(),
                                         static_cast<int>(indices.size()));
    // Warned about once per renderer, as a lasting failure would otherwise fill the log on each
    // frame.
    if (drawn != 0 && !reportedDrawError) {
        spdlog::warn("Triangles could not be drawn: {}", SDL_GetError());
        reportedDrawError = true;
    }
}

// The software renderer stretches a textured rectangle on every blit, and blends even what is
// opaque. Rectangles it would stretch come from copies kept at the drawn size, and opaque ones
// are copied without blending, which gives the same pixels. The rest goes through as
// triangles, in order.
void SdlRenderer::DrawRun(const DrawList::Command& command, std::span<const int> indices,
                          SDL_Texture* texture) {
    if (!software) {
        DrawTriangles(command, indices, texture);
        return;
    }
    pending.clear();
    for (std::size_t i = 0; i + 3 <= indices.size();) {
        const std::optional<Blit> blit =
            i + 6 <= indices.size() ? BlitFor(command, indices.subspan(i, 6)) : std::nullopt;
        if (blit && DrawRectangle(command, *blit, texture)) {
            i += 6;
            continue;
        }
        // A rectangle that could not be blitted goes to pending with both its triangles, so the
        // next step cannot pair its second half with a stranger. If no rectangle was found, only
        // one triangle is passed over: a lone triangle followed by a quad is matched again from
        // index 3.
        const std::size_t count = blit ? 6 : 3;
        pending.insert(pending.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                       indices.begin() + static_cast<std::ptrdiff_t>(i + count));
        i += count;
    }
    DrawTriangles(command, pending, texture);
}

// Returns false before drawing anything or touching pending, so the caller can still queue the
// same triangles in their place.
bool SdlRenderer::DrawRectangle(const DrawList::Command& command, const Blit& blit, SDL_Texture* texture) {
    const bool opaque = blit.color.a == 255 && (!command.texture || command.texture->IsOpaque());
    if (!command.texture) {
        if (!opaque) {
            return false;
        }
        // What was queued lies under this rectangle and has to be drawn first.
        DrawTriangles(command, pending, texture);
        pending.clear();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, blit.color.r, blit.color.g, blit.color.b, blit.color.a);
        SDL_RenderFillRectF(renderer, &blit.target);
        // The rest of the frame expects blending to be on.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return true;
    }
    const bool stretches = blit.Stretches();
    // A stretched rectangle uses a cached copy, and an unstretched opaque one uses the upload
    // itself. An unstretched one that needs blending gets null and stays with the triangles, as
    // does one whose copy could not be had.
    SDL_Texture* source =
        stretches ? scaledCopies.Get(renderer, command.texture, blit.source, blit.Width(), blit.Height())
                  : (opaque ? texture : nullptr);
    if (source == nullptr) {
        return false;
    }
    DrawTriangles(command, pending, texture);
    pending.clear();
    // This texture is shared with other draws, so blending is put back after the copy. The colour
    // and alpha set below remain on it, which is harmless to triangles: SDL_RenderGeometry takes
    // both from the vertices.
    SDL_SetTextureBlendMode(source, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(source, blit.color.r, blit.color.g, blit.color.b);
    SDL_SetTextureAlphaMod(source, blit.color.a);
    // A cached copy holds just the source area already, so it is drawn whole.
    SDL_RenderCopyF(renderer, source, stretches ? nullptr : &blit.source, &blit.target);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    return true;
}

// Two triangles that the software renderer draws as one textured rectangle, with the areas it
// takes them for: it truncates the texture area and the target's corner and size to whole pixels.
std::optional<SdlRenderer::Blit> SdlRenderer::BlitFor(const DrawList::Command& command,
                                                      std::span<const int> six) const {
    std::array<int, 4> corners{};
    if (!ShareAnEdge(six.first(3), six.last(3), corners)) {
        return std::nullopt;
    }
    std::array<const SDL_Vertex*, 4> v{};
    std::array<Vector2, 4> points{};
    for (std::size_t k = 0; k < 4; ++k) {
        // The converted vertices are used, so positions are in SDL's space with y down and colours
        // are already bytes.
        v[k] = &converted[command.firstVertex + static_cast<std::size_t>(corners[k])];
        points[k] = {v[k]->position.x, v[k]->position.y};
    }
    if (!IsAxisAlignedRectangle(points)) {
        return std::nullopt;
    }
    const SDL_Color color = v[0]->color;
    const auto sameColor = [&](const SDL_Vertex* x) {
        return x->color.r == color.r && x->color.g == color.g && x->color.b == color.b &&
               x->color.a == color.a;
    };
    // A blit can carry a single colour, so a gradient has to be drawn as triangles.
    if (!std::all_of(v.begin(), v.end(), sameColor)) {
        return std::nullopt;
    }
    // With y down, the top left corner has the smallest x + y and the bottom right the largest.
    // For a rectangle from (10, 20) to (110, 70) the sums are 30, 130, 80 and 180. This works for
    // whatever order the corners came in.
    const auto byCorner = [](const SDL_Vertex* x, const SDL_Vertex* y) {
        return x->position.x + x->position.y < y->position.x + y->position.y;
    };
    const SDL_Vertex& topLeft = **std::min_element(v.begin(), v.end(), byCorner);
    const SDL_Vertex& bottomRight = **std::max_element(v.begin(), v.end(), byCorner);
    Blit blit{};
    blit.target = {topLeft.position.x, topLeft.position.y, bottomRight.position.x - topLeft.position.x,
                   bottomRight.position.y - topLeft.position.y};
    blit.color = color;
    if (!command.texture) {
        return blit;
    }
    const auto inRange = [](const SDL_FPoint& uv) {
        return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
    };
    if (!inRange(topLeft.tex_coord) || !inRange(bottomRight.tex_coord) ||
        !(topLeft.tex_coord.x < bottomRight.tex_coord.x && topLeft.tex_coord.y < bottomRight.tex_coord.y)) {
        return std::nullopt; // mirrored pictures take another path
    }
    const float textureWidth = static_cast<float>(command.texture->Width());
    const float textureHeight = static_cast<float>(command.texture->Height());
    // The size is measured from the truncated corner, not from the exact one. On a texture 100
    // pixels wide, u from 0.125 to 0.5 is 12.5 to 50, which gives x 12 and a width of 38.
    blit.source.x = static_cast<int>(topLeft.tex_coord.x * textureWidth);
    blit.source.y = static_cast<int>(topLeft.tex_coord.y * textureHeight);
    blit.source.w =
        static_cast<int>(bottomRight.tex_coord.x * textureWidth - static_cast<float>(blit.source.x));
    blit.source.h =
        static_cast<int>(bottomRight.tex_coord.y * textureHeight - static_cast<float>(blit.source.y));
    return blit;
}

// Uploads on first use and keeps the result by texture id. A failed upload is kept as null, so it
// is not tried and warned about again on each frame while the texture lives.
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

// An upload holds its source weakly, so the picture can be freed elsewhere and its SDL texture
// follows here. Failed uploads have nothing to destroy, but their entries are removed too.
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
