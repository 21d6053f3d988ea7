#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/OcclusionCulling.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScaledTextureCache.h"

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;
struct Letterbox;

// Draws through an SDL renderer (accelerated or software) with SDL_RenderGeometry. It owns the
// renderer and the window it draws to, if any, and uploads each texture the first time it is
// drawn, dropping the upload once the texture is gone. On a software renderer it blits
// stretched pictures from copies kept at their drawn size and copies opaque rectangles
// without blending, for the same pixels.
class SdlRenderer final : public Renderer {
public:
    // Takes ownership of both; the window may be null (a renderer on a surface).
    SdlRenderer(SDL_Renderer* renderer, SDL_Window* window);
    ~SdlRenderer() override;

    // A software renderer drawing into `target`, which must outlive it.
    static std::unique_ptr<SdlRenderer> ForSurface(SDL_Surface* target);

    Vector2 OutputSize() const override;
    void DrawFrame(const DrawList& list, Color background) override;
    // Clears and draws without showing; SDL_RenderFlush or a present makes it final. What
    // cannot be seen (see OcclusionCulling) is not drawn.
    void Draw(const DrawList& list, Color background);
    // How many of the last frame's triangles were not drawn because nothing of them shows.
    std::size_t CulledTriangles() const { return culling.DroppedTriangles(); }

    // The SDL driver's name ("software", "opengl", ...).
    std::string Name() const;
    SDL_Renderer* Handle() const { return renderer; }
    const ScaledTextureCache& ScaledCopies() const { return scaledCopies; }
    SDL_Window* Window() const { return window; }

private:
    struct Upload {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture;
    };

    Letterbox GameArea() const;
    // A rectangle of one colour as the software renderer fills or blits it.
    struct Blit {
        SDL_Rect source; // in the texture's pixels; empty for a plain colour
        SDL_FRect target;
        SDL_Color color;

        int Width() const { return static_cast<int>(target.w); }
        int Height() const { return static_cast<int>(target.h); }
        bool Stretches() const {
            return source.w > 0 && source.h > 0 && Width() > 0 && Height() > 0 &&
                   (source.w != Width() || source.h != Height());
        }
    };

    SDL_Texture* TextureFor(const std::shared_ptr<const Texture>& texture);
    void DropUnusedUploads();
    void DrawRun(const DrawList::Command& command, std::span<const int> indices, SDL_Texture* texture);
    bool DrawRectangle(const DrawList::Command& command, const Blit& blit, SDL_Texture* texture);
    void DrawTriangles(const DrawList::Command& command, std::span<const int> indices, SDL_Texture* texture);
    std::optional<Blit> BlitFor(const DrawList::Command& command, std::span<const int> six) const;

    SDL_Renderer* renderer;
    SDL_Window* window;
    bool holdsVideo;
    bool software;
    bool reportedDrawError = false;
    std::unordered_map<std::uint64_t, Upload> uploads;
    std::vector<SDL_Vertex> converted;
    OcclusionCulling culling;
    ScaledTextureCache scaledCopies;
    std::vector<int> pending;
};

} // namespace engine
