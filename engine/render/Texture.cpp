/*
 * Decodes image files into 32-bit ARGB surfaces and wraps them in textures, each with its own id
 * and a flag telling whether all its pixels are opaque. Both loaders share Decode and differ in
 * how they report failure: LoadFile logs a warning and returns null, while LoadFromAddress hands
 * the message back to its caller.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view fileScheme = "file://";

std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    // The increment is atomic, so textures created on different threads get different ids.
    return next++;
}

} // namespace

Texture::Texture(SurfacePtr pixels) : surface(std::move(pixels)), id(NextTextureId()) {
    if (!surface) {
        throw std::invalid_argument("a texture needs pixels");
    }
    opaque = EveryPixelOpaque(surface.get());
}

bool Texture::EveryPixelOpaque(SDL_Surface* pixels) {
    Uint8 alphaMod = 255;
    SDL_GetSurfaceAlphaMod(pixels, &alphaMod);
    // Either setting can make pixels see-through whatever their own alpha says.
    if (alphaMod != 255 || SDL_HasColorKey(pixels) == SDL_TRUE) {
        return false;
    }
    if (!SDL_ISPIXELFORMAT_ALPHA(pixels->format->format) || pixels->format->Amask == 0) {
        return true;
    }
    // Pixels that cannot be read count as not opaque, so the flag is set only when opacity is
    // established.
    if (SDL_LockSurface(pixels) != 0) {
        return false;
    }
    const int bytesPerPixel = pixels->format->BytesPerPixel;
    const Uint32 alphaMask = pixels->format->Amask;
    bool opaque = true;
    for (int y = 0; y < pixels->h && opaque; ++y) {
        // Rows are stepped by pitch, since they may be padded beyond width times pixel size.
        const Uint8* row =
            static_cast<const Uint8*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
        for (int x = 0; x < pixels->w && opaque; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * bytesPerPixel,
                        std::min(bytesPerPixel, 4));
            // One pixel short of full alpha ends both loops: with mask 0xff000000, 0xfe102030
            // fails.
            opaque = (pixel & alphaMask) == alphaMask;
        }
    }
    SDL_UnlockSurface(pixels);
    return opaque;
}

SurfacePtr Texture::Decode(const std::filesystem::path& file, std::string& error) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) {
        // The null surface is still returned below, with the reason in `error`.
        error = SDL_GetError();
    }
    return converted;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    std::string error;
    SurfacePtr pixels = Decode(file, error);
    if (!pixels) {
        spdlog::warn("Image {} could not be read: {}", file.string(), error);
        return nullptr;
    }
    return std::make_shared<Texture>(std::move(pixels));
}

Texture::Fetch Texture::LoadFromAddress(std::string_view address) {
    if (!address.starts_with(fileScheme)) {
        return {nullptr, "unsupported address " + std::string(address) + " (only file:// is served)"};
    }
    const std::filesystem::path file(address.substr(fileScheme.size()));
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        return {nullptr, "no file at " + file.string()};
    }
    std::string error;
    SurfacePtr pixels = Decode(file, error);
    if (!pixels) {
        return {nullptr, "cannot decode " + file.string() + ": " + error};
    }
    return {std::make_shared<Texture>(std::move(pixels)), {}};
}

} // namespace engine
