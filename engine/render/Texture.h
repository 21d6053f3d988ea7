#pragma once

#include "engine/render/SdlPointers.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Decoded pixels in memory (32-bit ARGB with straight alpha), never changed once made: a new
// picture is a new texture. Loading needs no window: a renderer uploads its own copy the first
// time it draws the texture.
class Texture final {
public:
    struct Fetch {
        std::shared_ptr<Texture> texture; // none on failure
        std::string error;
    };

    explicit Texture(SurfacePtr pixels);

    // Decodes an image file (PNG, JPEG); none, with a log line, when it cannot be read.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);
    // Reads a picture from an address; only local "file://" addresses are served.
    static Fetch LoadFromAddress(std::string_view address);

    int Width() const { return surface->w; }
    int Height() const { return surface->h; }
    SDL_Surface* Surface() const { return surface.get(); }
    // Never reused within a run, so renderers can key their uploads by it.
    std::uint64_t Id() const { return id; }
    // Every pixel at full alpha, so whatever the texture covers at full tint is hidden.
    bool IsOpaque() const { return opaque; }

private:
    static SurfacePtr Decode(const std::filesystem::path& file, std::string& error);
    static bool EveryPixelOpaque(SDL_Surface* pixels);

    SurfacePtr surface;
    std::uint64_t id;
    bool opaque;
};

} // namespace engine
